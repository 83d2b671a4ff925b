#pragma once
// Helpers over lists of component pointers. Identity is the component's handle, so a list can be
// searched by the id another system handed out.
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace KeltoExtension::ComponentExtension {

inline bool SameID(const engine::Component* a, const engine::Component* b) {
  return a && b && a->handleId() == b->handleId();
}

template <class T>
T* FindComponent(const std::vector<T*>& list, engine::HandleId id) {
  for (T* c : list)
    if (c && c->handleId() == id) return c;
  return nullptr;
}

template <class T>
bool ContainComponent(const std::vector<T*>& list, const T* item) {
  return item && FindComponent(list, item->handleId()) != nullptr;
}

// Removes and returns the member with that id; null when there is none.
template <class T>
T* PopComponent(std::vector<T*>& list, engine::HandleId id) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (*it && (*it)->handleId() == id) {
      T* found = *it;
      list.erase(it);
      return found;
    }
  return nullptr;
}

template <class T>
bool RemoveComponent(std::vector<T*>& list, engine::HandleId id) {
  return PopComponent(list, id) != nullptr;
}

template <class T>
bool RemoveComponent(std::vector<T*>& list, const T* item) {
  return item && RemoveComponent(list, item->handleId());
}

// Appends unless already there; returns whether it was added.
template <class T>
bool AddUniqueComponent(std::vector<T*>& list, T* item) {
  if (!item || ContainComponent(list, item)) return false;
  list.push_back(item);
  return true;
}

// The member whose distance to `point` wins under `better(candidate, best)`; null when empty.
template <class T, class Better>
T* GetBestByDistance(const std::vector<T*>& list, const engine::Vector3& point, Better&& better) {
  T* best = nullptr;
  float bestDistance = 0;
  for (T* c : list) {
    if (!c) continue;
    const float d = glm::distance(c->transform().position(), point);
    if (!best || better(d, bestDistance)) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}

template <class T>
T* GetNearest(const std::vector<T*>& list, const engine::Vector3& point) {
  return GetBestByDistance(list, point, [](float d, float best) { return d < best; });
}

template <class T>
T* GetFurthest(const std::vector<T*>& list, const engine::Vector3& point) {
  return GetBestByDistance(list, point, [](float d, float best) { return d > best; });
}

template <class T>
std::vector<engine::Transform*> ToTransforms(const std::vector<T*>& list) {
  std::vector<engine::Transform*> out;
  out.reserve(list.size());
  for (T* c : list) out.push_back(&c->transform());
  return out;
}

}  // namespace KeltoExtension::ComponentExtension
