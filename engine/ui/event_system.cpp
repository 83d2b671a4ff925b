/*
 * Links the component to its engine's UiSystem: enabling registers it there, disabling withdraws
 * it, and both queries are forwarded to that system.
 */
#include "engine/ui/event_system.h"

#include "engine/content/reflector.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void EventSystem::Reflect(Reflector<EventSystem>& r) {
  r.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

EventSystem* EventSystem::current() {
  if (!Engine::HasCurrent()) return nullptr;
  const UiSystem* ui = Engine::Current().Find<UiSystem>();
  return ui ? ui->currentEventSystem() : nullptr;
}

// Asks the engine that owns this object's world, whereas current() asks Engine::Current(). Without
// a UI system the answer is false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const UiSystem* ui = gameObject().world().engine().Find<UiSystem>();
  return ui && ui->IsPointerOverGameObject(pointerId);
}

void EventSystem::OnEnable() {
  gameObject().world().engine().Get<UiSystem>().AddEventSystem(*this);
}

void EventSystem::OnDisable() {
  if (UiSystem* ui = gameObject().world().engine().Find<UiSystem>()) ui->RemoveEventSystem(*this);
}

}  // namespace engine::ui
