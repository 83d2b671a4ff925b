/*
 * Builds SDL events by hand and passes them through SdlEventTranslator to check what arrives in
 * Input and Application. Small factory functions fill in the event fields, and the fixture holds
 * one translator, one Input and one Application whose state carries over from one Send to the next
 * within a test. Press edges and touch phases last until Input::EndFrame, so a test calls it
 * wherever a new frame should begin. What the host itself must act on comes back as an Action. The
 * scancode table is checked apart, without the fixture.
 */
#include "engine/host/sdl_event_translator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/host/sdl_keys.h"

namespace engine::test {
namespace {

using Action = SdlEventTranslator::Action;

SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}
// SDL_Event is a union, so the coordinates go in through the member that matches the type. A
// motion event ignores the button argument.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}
// SDL gives finger positions as fractions of the window from its top left, so x and y run from 0
// to 1 and not in pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

class TranslatorTest : public testing::Test {
 protected:
  // A 640x360 window on a screen of twice the density.
  TranslatorTest() { translator.SetSizes(640, 360, 1280, 720); }
  Action Send(const SDL_Event& e) { return translator.Handle(e, input, app); }

  SdlEventTranslator translator;
  Input input;
  Application app;
};

TEST(SdlKeysTest, ScancodesMapToEngineKeys) {
  const struct {
    SDL_Scancode code;
    // The qualifier is needed because the helper function Key hides the type here. The Key::
    // prefixes below still work, as lookup before :: skips functions.
    engine::Key key;
  } cases[] = {
      {SDL_SCANCODE_A, Key::A},
      {SDL_SCANCODE_W, Key::W},
      {SDL_SCANCODE_Z, Key::Z},
      {SDL_SCANCODE_1, Key::Alpha1},
      {SDL_SCANCODE_9, Key::Alpha9},
      {SDL_SCANCODE_0, Key::Alpha0},
      {SDL_SCANCODE_F1, Key::F1},
      {SDL_SCANCODE_F12, Key::F12},
      {SDL_SCANCODE_SPACE, Key::Space},
      {SDL_SCANCODE_KP_ENTER, Key::Return},
      {SDL_SCANCODE_LSHIFT, Key::LeftShift},
      {SDL_SCANCODE_RALT, Key::RightAlt},
      {SDL_SCANCODE_UP, Key::UpArrow},
      {SDL_SCANCODE_LEFT, Key::LeftArrow},
      {SDL_SCANCODE_MINUS, Key::Minus},
      {SDL_SCANCODE_PERIOD, Key::Period},
      {SDL_SCANCODE_CAPSLOCK, Key::None},
      {SDL_SCANCODE_KP_1, Key::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KeyFromScancode(c.code), c.key) << SDL_GetScancodeName(c.code);
}

TEST_F(TranslatorTest, KeysGoDownOnceAndUp) {
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  EXPECT_TRUE(input.GetKeyDown(engine::Key::Space));
  // Ends the frame so that the first press no longer counts as new. Without this the repeat could
  // not be told from the press before it.
  input.EndFrame();
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, /*repeat=*/true));
  EXPECT_FALSE(input.GetKeyDown(engine::Key::Space)) << "auto-repeat is not a new press";
  EXPECT_TRUE(input.GetKey(engine::Key::Space));
  Send(Key(SDL_KEYUP, SDL_SCANCODE_SPACE));
  EXPECT_TRUE(input.GetKeyUp(engine::Key::Space));
  EXPECT_FALSE(input.GetKey(engine::Key::Space));
}

TEST_F(TranslatorTest, TheMouseIsInPixelsFromTheBottomLeftAndIsFingerMinusOneWhileLeftHeld) {
  Send(Mouse(SDL_MOUSEMOTION, 10, 20));
  // Twice the density makes (10, 20) into (20, 40), and measuring up from the bottom turns y into
  // 720 - 40 = 680.
  EXPECT_EQ(input.mousePosition(), glm::vec2(20, 680));
  EXPECT_EQ(input.touchCount(), 0) << "no finger without the button";

  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 0));
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  ASSERT_NE(input.FindTouch(-1), nullptr);
  EXPECT_EQ(input.FindTouch(-1)->phase, TouchPhase::Began);
  EXPECT_EQ(input.FindTouch(-1)->position, glm::vec2(200, 720));
  input.EndFrame();

  Send(Mouse(SDL_MOUSEMOTION, 110, 180));
  EXPECT_EQ(input.FindTouch(-1)->phase, TouchPhase::Moved);
  EXPECT_EQ(input.FindTouch(-1)->position, glm::vec2(220, 360));
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 110, 180, SDL_BUTTON_RIGHT));
  EXPECT_TRUE(input.GetMouseButtonDown(1)) << "the right button is button 1";
  EXPECT_EQ(input.touchCount(), 1) << "only the left button is a finger";
  // The button defaults to left here, so this lifts the finger while the right button stays down.
  Send(Mouse(SDL_MOUSEBUTTONUP, 110, 180));
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  input.EndFrame();
  EXPECT_EQ(input.touchCount(), 0);

  // Mouse events SDL makes up from touches are left out: the fingers come themselves.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(TranslatorTest, FingersTakeTheLowestFreeIdAndPixelPositions) {
  Send(Finger(SDL_FINGERDOWN, 901, 0.25f, 0.0f));
  Send(Finger(SDL_FINGERDOWN, 377, 0.5f, 0.75f));
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  // Fractions scale straight to pixels and y is flipped: 0.25 * 1280 = 320 and (1 - 0) * 720 =
  // 720. The second finger's 0.75 gives 0.25 * 720 = 180.
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(320, 720)) << "top of the window";
  EXPECT_EQ(input.GetTouch(1).fingerId, 1);
  EXPECT_EQ(input.GetTouch(1).position, glm::vec2(640, 180));
  input.EndFrame();

  Send(Finger(SDL_FINGERMOTION, 377, 0.5f, 0.5f));
  EXPECT_EQ(input.FindTouch(1)->position, glm::vec2(640, 360));
  EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Moved);
  Send(Finger(SDL_FINGERUP, 901, 0.25f, 0.0f));
  input.EndFrame();
  // SDL's id 55 is new, yet it takes engine id 0, which 901 gave up. Finger 1 keeps its id, so ids
  // do not shift when another finger lifts.
  Send(Finger(SDL_FINGERDOWN, 55, 1.0f, 1.0f));
  ASSERT_NE(input.FindTouch(0), nullptr) << "id 0 is free again";
  EXPECT_EQ(input.FindTouch(0)->position, glm::vec2(1280, 0));
  EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Stationary);

  Send(Finger(SDL_FINGERMOTION, 4242, 0.1f, 0.1f));
  Send(Finger(SDL_FINGERUP, 4242, 0.1f, 0.1f));
  EXPECT_EQ(input.touchCount(), 2) << "a finger never seen landing is ignored";
}

TEST_F(TranslatorTest, FocusAndPauseAreRaisedOncePerChange) {
  std::vector<bool> focus, pause;
  Subscription a = app.focusChanged.Subscribe([&](bool on) { focus.push_back(on); });
  Subscription b = app.pauseChanged.Subscribe([&](bool on) { pause.push_back(on); });
  // The doubled events must raise nothing the second time. Minimizing and restoring drive only the
  // pause signal, and losing or gaining focus drives only the focus signal.
  for (Uint8 what :
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
        SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED})
    EXPECT_EQ(Send(Window(what)), Action::None);
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  Send(background);
  background.type = SDL_APP_DIDENTERFOREGROUND;
  Send(background);
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  // The first pair comes from minimize and restore, the second from the app going to the
  // background and back.
  EXPECT_EQ(pause, (std::vector<bool>{true, false, true, false}));
}

TEST_F(TranslatorTest, QuitAndResizeAreTheHostsToHandle) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(Send(quit), Action::Quit);
  EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_CLOSE)), Action::Quit);
  EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_SIZE_CHANGED)), Action::Resized);
  translator.SetSizes(360, 640, 360, 640);  // turned to portrait
  Send(Mouse(SDL_MOUSEMOTION, 0, 0));
  // The top left corner now maps to y = 640. A height kept from the old sizes would give 720.
  EXPECT_EQ(input.mousePosition(), glm::vec2(0, 640));
}

}  // namespace
}  // namespace engine::test
