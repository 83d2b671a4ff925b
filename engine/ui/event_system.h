#pragma once
// The scene's face of pointer dispatch: settings and queries for game code. The UI system
// dispatches pointers whether or not one exists; the most recently enabled one is current.
#include "engine/core/handle.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {
class GameObject;
template <class T>
class Reflector;
}  // namespace engine

namespace engine::ui {

class EventSystem : public UiBehaviour {
 public:
  EventSystem() : UiBehaviour(kRoleNone) {}

  // The current engine's current event system, or nullptr.
  static EventSystem* current();

  int pixelDragThreshold = 10;

  // Whether the pointer (finger id, or -1 for the mouse) is over a UI object that catches
  // pointers: game code skips world input then.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* go) { selected_ = go; }

  void OnEnable() override;
  void OnDisable() override;
  static void Reflect(Reflector<EventSystem>& r);

 private:
  Ref<GameObject> selected_;
};

}  // namespace engine::ui
