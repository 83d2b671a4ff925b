#pragma once
// Base of every behaviour. The engine calls the hooks:
//   Awake      once, when the component first exists on an active object
//   OnEnable   each time it becomes enabled on an active object
//   Start      once, before its first Update
//   Update / LateUpdate every frame, FixedUpdate every fixed step, while enabled and active
//   OnDisable  each time it stops being enabled and active (also before destruction)
//   OnDestroy  once, when it is destroyed (only if it was awoken)
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class World;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const { return live_; }
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  HandleId handleId() const { return id_; }
  // A number no other object or component of this world has had; names tweens and tags.
  int32_t instanceId() const { return instanceId_; }

  template <class T>
  T* GetComponent() const;

  // Tasks owned by this component: they stop when its object is deactivated or destroyed.
  // Starting one on an inactive object does nothing and returns an empty handle.
  TaskHandle StartTask(Task task);
  void StopTask(TaskHandle& handle);
  void StopAllTasks();
  bool IsTaskRunning(TaskHandle handle) const;

  // Subscribes for as long as this component lives.
  template <class... A, class F>
  void Listen(Event<A...>& event, F&& callback) {
    subscriptions_.push_back(event.Subscribe(std::forward<F>(callback)));
  }

 private:
  friend class World;
  friend class Scheduler;
  friend class GameObject;

  GameObject* owner_ = nullptr;
  HandleId id_;
  int32_t instanceId_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // enabled and active in hierarchy, OnEnable delivered
  bool destroyed_ = false;
  bool pendingStart_ = false;
  uint8_t phases_ = 0;  // which per-frame hooks the concrete type overrides
  int32_t listIndex_[3] = {-1, -1, -1};
  uint32_t firstTask_ = UINT32_MAX;
  std::vector<Subscription> subscriptions_;
};

// Phase bits, computed from the static type at AddComponent so that the frame loop only visits
// components that do something in that phase.
enum PhaseBit : uint8_t { kPhaseUpdate = 1, kPhaseLateUpdate = 2, kPhaseFixedUpdate = 4 };

template <class T>
constexpr uint8_t PhasesOf() {
  uint8_t m = 0;
  if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kPhaseUpdate;
  if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kPhaseLateUpdate;
  if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kPhaseFixedUpdate;
  return m;
}

}  // namespace engine
