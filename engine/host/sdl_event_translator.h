#pragma once
// Turns SDL events into engine input and application events. Positions are drawable pixels
// with the origin at the bottom-left and y up, as the UI canvas lays out; SDL gives window
// units from the top-left, and fingers as 0..1 of the window.
//   keyboard   -> Input::KeyDown / KeyUp (repeats ignored)
//   mouse      -> Input::MouseMove / MouseButton (0 left, 1 right, 2 middle); with the left
//                 button held it is also finger -1
//   fingers    -> Input::TouchDown / TouchMove / TouchUp, ids 0, 1, ... in the order they land,
//                 the lowest free id reused
//   focus      -> the Application's focusChanged; minimised or sent to the background ->
//                 its pauseChanged, each raised once per change
#include <SDL_events.h>

#include <array>

#include "engine/core/application.h"
#include "engine/input/input.h"

namespace engine {

class SdlEventTranslator {
 public:
  static constexpr int kMouseFinger = -1;
  static constexpr size_t kMaxFingers = 10;

  enum class Action { None, Quit, Resized };

  // Mouse events come in window units, the drawable may be larger (high-density screens).
  void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  // What the host must do beyond feeding input.
  Action Handle(const SDL_Event& event, Input& input, Application& app);

 private:
  glm::vec2 FromWindow(int x, int y) const;
  glm::vec2 FromFinger(float x, float y) const;
  int FingerId(SDL_FingerID finger, bool claim);
  void SetPaused(bool paused, Application& app);

  int windowWidth_ = 1, windowHeight_ = 1;
  int pixelWidth_ = 1, pixelHeight_ = 1;
  std::array<SDL_FingerID, kMaxFingers> fingers_{};
  std::array<bool, kMaxFingers> fingerUsed_{};
  bool leftHeld_ = false;
  bool focused_ = true;
  bool paused_ = false;
};

}  // namespace engine
