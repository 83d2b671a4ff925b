/*
 * Takes SDL events one at a time, feeds positions, keys and touches to Input, and raises focus and
 * pause changes on the Application. What the host must do itself, quitting or resizing, comes back
 * as an Action. Positions depend on the sizes last given to SetSizes, so the host must call it
 * again after a resize. Finger slots, the left button, focus and pause are remembered between
 * events, to keep touches paired and to drop repeated notices.
 */
#include "engine/host/sdl_event_translator.h"

#include <SDL_touch.h>

#include "engine/core/application.h"
#include "engine/host/sdl_keys.h"

namespace engine {

void SdlEventTranslator::SetSizes(int windowWidth, int windowHeight, int pixelWidth,
                                  int pixelHeight) {
  // At least 1, because FromWindow divides by the window size. An unknown drawable size falls back
  // to the window's, a scale of 1.
  windowWidth_ = windowWidth > 0 ? windowWidth : 1;
  windowHeight_ = windowHeight > 0 ? windowHeight : 1;
  pixelWidth_ = pixelWidth > 0 ? pixelWidth : windowWidth_;
  pixelHeight_ = pixelHeight > 0 ? pixelHeight : windowHeight_;
}

// In an 800x600 window with a 1600x1200 drawable, (100, 50) is scaled by 2 and flipped to (200,
// 1100).
glm::vec2 SdlEventTranslator::FromWindow(int x, int y) const {
  const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
  return {static_cast<float>(x) * sx,
          static_cast<float>(pixelHeight_) - static_cast<float>(y) * sy};
}

glm::vec2 SdlEventTranslator::FromFinger(float x, float y) const {
  // Finger y runs downwards, so 0.25 on a drawable 1200 high becomes 900.
  return {x * static_cast<float>(pixelWidth_), (1 - y) * static_cast<float>(pixelHeight_)};
}

// Finds the slot of a known finger, or takes the lowest free one if claim is set. The answer for
// none is -2, because -1 already means the mouse's finger.
int SdlEventTranslator::FingerId(SDL_FingerID finger, bool claim) {
  for (size_t i = 0; i < kMaxFingers; ++i)
    if (fingerUsed_[i] && fingers_[i] == finger) return static_cast<int>(i);
  if (!claim) return -2;
  for (size_t i = 0; i < kMaxFingers; ++i)
    if (!fingerUsed_[i]) {
      fingerUsed_[i] = true;
      fingers_[i] = finger;
      return static_cast<int>(i);
    }
  return -2;  // more fingers than anyone plays with: ignored
}

void SdlEventTranslator::SetPaused(bool paused, Application& app) {
  // Minimising and going to the background may both report the same pause; only the first gets
  // through.
  if (paused == paused_) return;
  paused_ = paused;
  app.pauseChanged.Invoke(paused);
}

SdlEventTranslator::Action SdlEventTranslator::Handle(const SDL_Event& e, Input& input,
                                                      Application& app) {
  switch (e.type) {
    case SDL_QUIT:
      return Action::Quit;
    case SDL_KEYDOWN:
      if (!e.key.repeat) input.KeyDown(KeyFromScancode(e.key.keysym.scancode));
      return Action::None;
    case SDL_KEYUP:
      input.KeyUp(KeyFromScancode(e.key.keysym.scancode));
      return Action::None;
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return Action::None;  // fingers come as fingers
      const glm::vec2 p = FromWindow(e.motion.x, e.motion.y);
      input.MouseMove(p);
      if (leftHeld_) input.TouchMove(kMouseFinger, p);
      return Action::None;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return Action::None;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                         : e.button.button == SDL_BUTTON_RIGHT  ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
      if (button < 0) return Action::None;
      const glm::vec2 p = FromWindow(e.button.x, e.button.y);
      // Moved first, so the press or release happens at the event's own position.
      input.MouseMove(p);
      input.MouseButton(button, down);
      // A repeated press, or a release with no press before it, sends no touch, so each TouchUp
      // follows a TouchDown.
      if (button == 0 && down != leftHeld_) {
        leftHeld_ = down;
        if (down)
          input.TouchDown(kMouseFinger, p);
        else
          input.TouchUp(kMouseFinger, p);
      }
      return Action::None;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only a landing finger may claim a slot. Moves and lifts of a finger that got none, such as
      // an eleventh, are dropped below.
      const int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return Action::None;
      const glm::vec2 p = FromFinger(e.tfinger.x, e.tfinger.y);
      if (e.type == SDL_FINGERDOWN) {
        input.TouchDown(id, p);
      } else if (e.type == SDL_FINGERMOTION) {
        input.TouchMove(id, p);
      } else {
        input.TouchUp(id, p);
        // Freed only after TouchUp has used the id; the next finger to land may get it.
        fingerUsed_[static_cast<size_t>(id)] = false;
      }
      return Action::None;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The new size isn't read from the event: the host asks the window for both its sizes.
          return Action::Resized;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
          const bool focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          // Stored before the callbacks run, and compared so that a repeated notice raises
          // nothing.
          if (focused != focused_) {
            focused_ = focused;
            app.focusChanged.Invoke(focused);
          }
          return Action::None;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
          SetPaused(true, app);
          return Action::None;
        case SDL_WINDOWEVENT_RESTORED:
          SetPaused(false, app);
          return Action::None;
        case SDL_WINDOWEVENT_CLOSE:
          return Action::Quit;
        default:
          return Action::None;
      }
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(true, app);
      return Action::None;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false, app);
      return Action::None;
    default:
      return Action::None;
  }
}

}  // namespace engine
