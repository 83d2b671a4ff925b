#pragma once
// Sends an event to the handlers of one object, or of the first object up the hierarchy that
// has one. Only enabled components on active objects receive events.
#include <cstddef>

#include "engine/core/game_object.h"

namespace engine::ui::events {

template <class Handler>
bool CanHandle(const GameObject& go) {
  if (!go.activeInHierarchy()) return false;
  for (auto& c : go.components())
    if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
  return false;
}

// Calls fn(handler) for every handler on `go`; true when there was one.
template <class Handler, class F>
bool Execute(GameObject* go, F&& fn) {
  if (!go || !go->activeInHierarchy()) return false;
  bool any = false;
  // By index: a handler may add components.
  for (size_t i = 0; i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<Handler*>(c)) {
      fn(*h);
      any = true;
    }
  }
  return any;
}

template <class Handler>
GameObject* GetEventHandler(GameObject* go) {
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
    if (CanHandle<Handler>(t->gameObject())) return &t->gameObject();
  return nullptr;
}

// The object that handled it, or nullptr.
template <class Handler, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
  GameObject* target = GetEventHandler<Handler>(go);
  if (target) Execute<Handler>(target, fn);
  return target;
}

}  // namespace engine::ui::events
