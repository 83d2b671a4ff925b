#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"

namespace KeltoExtension::SceneObjectExtension {

// The object's T, added when it has none.
template <class T>
T* AddUniqueComponent(engine::GameObject& object) {
  return object.GetOrAddComponent<T>();
}

void SetActive(const std::vector<engine::GameObject*>& list, bool on);

// Shows or hides the objects of the components.
template <class T>
void SetActive(const std::vector<T*>& list, bool on) {
  for (T* c : list)
    if (c) c->gameObject().SetActive(on);
}

// A task for a component to start: after `time` seconds of game time, shows or hides the
// objects that still exist.
engine::Task IEActive(const std::vector<engine::GameObject*>& list, float time, bool on = true);

}  // namespace KeltoExtension::SceneObjectExtension
