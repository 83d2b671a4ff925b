/*
 * Builds the touch controls on a canvas and records the input they raise. The constructor
 * subscribes to the move and look events and appends their values to two vectors; a test then
 * makes a joystick or a panel, sends touches, steps frames and reads what was recorded.
 * MakeJoystick has to run before zone or zoneRect is used, as both are null until then.
 */
#pragma once
// The play screen's controls in code on an 800 x 600 screen: the joystick zone on the left
// half (a 200 x 200 stick with an 80 x 80 handle) and the camera panel on the right half.
#include <vector>

#include "engine/ui/image.h"
#include "game/player/input/control_position_joy_stick.h"
#include "game/player/input/custom_dynamic_joystick.h"
#include "game/player/input/joystick.h"
#include "game/player/input/ui_touch_panel_z.h"
#include "tests/engine/ui/ui_fixture.h"

namespace input_test {

using engine::Vector2;

class ControlsTest : public engine::ui::test::UiTest {
 protected:
  // The canvas centre is (400, 300), so a zone placed at -200 from it is centred on (200, 300).
  static constexpr Vector2 kZoneCentre{200, 300};
  static constexpr Vector2 kPanelCentre{600, 300};

  ControlsTest() {
    canvas = MakeCanvas();
    moves = ControlPositionJoyStick::OnChangeMoveInput.Subscribe(
        [this](Vector2 v) { moveInputs.push_back(v); });
    looks = UITouchPanelZ::OnChangeInput.Subscribe([this](Vector2 v) { lookInputs.push_back(v); });
  }

  template <class Stick = FixedJoystick>
  Stick* MakeJoystick(bool disableWhenNotUse = true) {
    zoneRect = MakeRect(*canvas, "Zone", {.position = {-200, 0}, .size = {400, 600}});
    zoneRect->gameObject().AddComponent<engine::ui::Image>();
    engine::ui::RectTransform* stickRect = MakeRect(*zoneRect, "Stick", {.size = {200, 200}});
    auto* ring = MakeRect(*stickRect, "Background", {.size = {200, 200}});
    // The ring and the handle let touches through, so a press on the stick still lands on the
    // zone's image behind it.
    ring->gameObject().AddComponent<engine::ui::Image>()->raycastTarget = false;
    auto* knob = MakeRect(*ring, "Handle", {.size = {80, 80}});
    knob->gameObject().AddComponent<engine::ui::Image>()->raycastTarget = false;
    Stick* stick = stickRect->gameObject().AddComponent<Stick>();
    stick->background = ring;
    stick->handle = knob;
    zone = zoneRect->gameObject().AddComponent<ControlPositionJoyStick>();
    zone->disableWhenNotUse = disableWhenNotUse;
    zone->SetMainJoyStick(stick);
    return stick;
  }

  UITouchPanelZ* MakePanel() {
    auto* rect = MakeRect(*canvas, "Panel", {.position = {200, 0}, .size = {400, 600}});
    rect->gameObject().AddComponent<engine::ui::Image>();
    return rect->gameObject().AddComponent<UITouchPanelZ>();
  }

  // (-9, -9) lies far outside the input range, so a test that got no input can't match an expected
  // one by chance.
  Vector2 LastMove() const { return moveInputs.empty() ? Vector2{-9, -9} : moveInputs.back(); }

  engine::ui::Canvas* canvas = nullptr;
  engine::ui::RectTransform* zoneRect = nullptr;
  ControlPositionJoyStick* zone = nullptr;
  std::vector<Vector2> moveInputs, lookInputs;
  // Members are destroyed in reverse order, so the subscriptions go before the vectors their
  // handlers write to.
  engine::Subscription moves, looks;
};

}  // namespace input_test
