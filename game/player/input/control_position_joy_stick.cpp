/*
 * Provides a touch zone that moves a joystick to where the finger lands, forwards the pointer
 * events to it and broadcasts one move direction per frame. The joystick's pointerId decides which
 * finger owns it: presses are refused while it is held, and releases from other fingers are
 * ignored. Losing focus, pausing and disabling all go through Release, which ends the touch
 * without a real pointer event.
 */
#include "game/player/input/control_position_joy_stick.h"

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/player/input/joystick.h"

using engine::Vector2;
using engine::ui::PointerEventData;
using engine::ui::RectTransform;

void ControlPositionJoyStick::Reflect(engine::Reflector<ControlPositionJoyStick>& r) {
  r.Field("_mJoyStick", &ControlPositionJoyStick::_mJoyStick)
      .Field("disableWhenNotUse", &ControlPositionJoyStick::disableWhenNotUse)
      .Field("tutorial", &ControlPositionJoyStick::tutorial);
}

void ControlPositionJoyStick::Awake() {
  JoyStickParent = GetComponent<RectTransform>();
  SetMainJoyStick(_mJoyStick.Get());
  // A finger lifted while the app was away never reports its release.
  engine::Application& app = engine::Application::Current();
  // The flag is ignored, so both leaving and coming back release the stick.
  Listen(app.focusChanged, [this](bool) { Release(); });
  Listen(app.pauseChanged, [this](bool) { Release(); });
}

void ControlPositionJoyStick::SetMainJoyStick(Joystick* joystick) {
  // The outgoing stick gets a release carrying its own pointer id, so it is not left held once
  // events go to the new one. Awake passes the stick already set, which skips this.
  if (Joystick* old = _mJoyStick.Get(); old && old != joystick) {
    PointerEventData up;
    up.pointerId = old->pointerId();
    old->OnPointerUp(up);
  }
  _mJoyStick = joystick;
  JoyStickRect = joystick ? joystick->GetComponent<RectTransform>() : nullptr;
  _mCamera = engine::Camera::main();
  eventSystem = engine::ui::EventSystem::current();
  _mCanvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
  _mCanvasRect = _mCanvas ? _mCanvas->GetComponent<RectTransform>() : nullptr;
  if (joystick) joystick->SetUp();
  ShowJoystick(!disableWhenNotUse);
}

Vector2 ControlPositionJoyStick::GetAnchorPos(const RectTransform& parent,
                                              Vector2 screenPos) const {
  Vector2 local{0, 0};
  engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screenPos, local);
  return local;
}

Vector2 ControlPositionJoyStick::MoveInput() const {
  const engine::Input& input = gameObject().world().engine().input();
  Vector2 keys{input.GetAxis("Horizontal"), input.GetAxis("Vertical")};
  const float length = glm::length(keys);
  // Diagonal keys (1, 1) become about (0.71, 0.71), so they are no faster than a single direction.
  // The length check avoids dividing by zero.
  keys = length > 0.00001f ? keys / length : Vector2{0, 0};
  // After normalising, the squared length is about 1 or exactly 0, so this only asks whether a key
  // is in use. Keys win over both sticks.
  if (glm::dot(keys, keys) >= 0.1f) return keys;
  // A scripted stick stands in for the finger on the joystick.
  if (const Vector2 scripted = input.virtualStick(); scripted != Vector2{0, 0}) return scripted;
  if (const Joystick* joystick = _mJoyStick.Get()) return joystick->Direction();
  return {0, 0};
}

// Sent every frame, zero included, so listeners also learn that movement has stopped.
void ControlPositionJoyStick::Update() { OnChangeMoveInput.Invoke(MoveInput()); }

void ControlPositionJoyStick::OnDisable() { Release(); }

void ControlPositionJoyStick::OnPointerDown(PointerEventData& data) {
  Joystick* joystick = _mJoyStick.Get();
  // A second finger on the zone does not steal the stick.
  if (joystick && joystick->pointerId() != Joystick::kNoPointer) return;
  OnStartTouch.Invoke();
  // Moves the stick under the finger before the press is forwarded below, and keeps its z.
  if (RectTransform* rect = JoyStickRect.Get(); rect && JoyStickParent) {
    const Vector2 at = GetAnchorPos(*JoyStickParent, data.position);
    rect->transform().SetLocalPosition({at.x, at.y, rect->transform().localPosition().z});
  }
  ShowJoystick(true);
  if (joystick) joystick->OnPointerDown(data);
  if (engine::GameObject* hint = tutorial.Get()) hint->SetActive(false);
}

void ControlPositionJoyStick::OnInitializePotentialDrag(PointerEventData& data) {
  // Without the threshold, small finger movements already count as a drag.
  data.useDragThreshold = false;
}

void ControlPositionJoyStick::OnDrag(PointerEventData& data) {
  if (Joystick* joystick = _mJoyStick.Get()) joystick->OnDrag(data);
}

void ControlPositionJoyStick::OnPointerUp(PointerEventData& data) {
  Joystick* joystick = _mJoyStick.Get();
  // Only the finger that owns the stick may release it.
  if (joystick && joystick->pointerId() != data.pointerId) return;
  if (joystick) joystick->OnPointerUp(data);
  ShowJoystick(!disableWhenNotUse);
}

void ControlPositionJoyStick::Release() {
  if (Joystick* joystick = _mJoyStick.Get()) {
    PointerEventData up;
    // The made-up event carries the stick's own id, as a real release by its finger would.
    up.pointerId = joystick->pointerId();
    joystick->OnPointerUp(up);
  }
  ShowJoystick(!disableWhenNotUse);
}

void ControlPositionJoyStick::ShowJoystick(bool show) {
  if (RectTransform* rect = JoyStickRect.Get()) rect->gameObject().SetActive(show);
}
