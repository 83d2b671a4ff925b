#pragma once
// Owns every object and runs the component lifecycle: activation, enabling, the per-phase
// update lists, pending Starts and deferred destruction.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Engine;
class Scene;

class World {
 public:
  explicit World(Engine& engine);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Engine& engine() const { return engine_; }

  // `placed` false builds an object that stays dormant (no hooks, inactive in hierarchy) until
  // Place() is called on its root: loaders use it so a whole tree exists before any Awake.
  GameObject* Create(std::string name, Transform* parent, Scene* scene, bool placed = true);
  void Place(GameObject* root);

  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Tears down at once: hooks run now. For scene unloading and shutdown.
  void DestroyImmediate(GameObject* object);
  void DestroyScene(const Scene* scene);
  // Every object, at once (shutdown).
  void DestroyAll();
  void MoveToScene(GameObject* root, Scene* scene);

  void SetActive(GameObject* object, bool on);
  void SetEnabled(Component* component, bool on);

  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& o : objects_)
      if (o && !o->destroying_ && (includeInactive || o->activeInHierarchy_))
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto& o : objects_)
      if (o && !o->destroying_ && (includeInactive || o->activeInHierarchy_))
        o->GetComponents<T>(out);
  }
  size_t objectCount() const { return liveObjects_; }
  // Moves on whenever which objects and components are live, or how objects nest and in what
  // sibling order, may have changed: systems that flatten a hierarchy redo it only then.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  template <class F>
  void ForEachRoot(const Scene* scene, F&& f) const {
    for (auto& o : objects_)
      if (o && o->scene_ == scene && !o->transform_.parent()) f(*o);
  }

  // Frame phases, called by the engine.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroys();

 private:
  friend class GameObject;
  friend class Transform;
  void Attach(GameObject* go, std::unique_ptr<Component> c, uint8_t phases);
  void Refresh(GameObject* go, bool parentActive);
  void Activate(Component* c);
  void Enable(Component* c);
  void Disable(Component* c);
  void Teardown(GameObject* go);
  void RemoveComponentNow(Component* c);
  void ReparentedOrPlaced(GameObject* go);
  static void SetSceneOfTree(GameObject* go, Scene* scene);
  void AddToLists(Component* c);
  void RemoveFromLists(Component* c);
  void CompactLists();
  template <class Fn>
  void Call(Component* c, Fn fn);

  Engine& engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  size_t liveObjects_ = 0;
  bool objectsDirty_ = false;
  std::vector<Component*> lists_[3];
  bool listsDirty_ = false;
  bool hooksOff_ = false;
  uint64_t hierarchyVersion_ = 0;
  int32_t nextInstanceId_ = 1;
  std::vector<Component*> pendingStarts_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
};

}  // namespace engine
