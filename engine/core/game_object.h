#pragma once
// A scene object: name, tag, layer, active flag, transform and components. Objects are owned by
// the world; hold them through Ref<GameObject>, which reads empty once destroyed.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
class World;

class GameObject {
 public:
  // Creates an active object in the current engine's active scene, or under `parent`.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // Destroys at the end of the frame, with its children and components.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // Moves the root of `object`'s hierarchy into the scene that survives scene loads.
  static void DontDestroyOnLoad(GameObject* object);
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  // Searches that leave out inactive objects and the start of component tasks test this flag, not
  // activeSelf.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  World& world() const { return world_; }
  HandleId handleId() const { return id_; }
  // A number no other object or component of this world has had; names tweens and tags.
  int32_t instanceId() const { return instanceId_; }
  // Static objects never move: navigation bakes them, and movers must clear the flag first.
  bool isStatic() const { return static_; }
  void SetStatic(bool on) { static_ = on; }
  bool destroying() const { return destroying_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    // The raw pointer is taken first because the move into Attach empties the unique_ptr.
    T* raw = c.get();
    Attach(std::move(c), PhasesOf<T>());
    return raw;
  }
  // For factories that already know the phase bits (the content registry).
  Component* AddComponent(std::unique_ptr<Component> c, uint8_t phases) {
    Component* raw = c.get();
    Attach(std::move(c), phases);
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    // The dynamic_cast also matches subclasses of T, and the first match in list order wins.
    // Destroyed components can still be in the list, hence the second test.
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    // Depth first, starting with this object. An inactive object is skipped but its children are
    // still visited, each testing its own flag.
    if (includeInactive || activeInHierarchy_)
      if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.children())
      if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
    if (includeInactive || activeInHierarchy_) GetComponents<T>(out);
    for (Transform* c : transform_.children())
      c->gameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() {
    // The walk begins at this object, so its own component wins over an ancestor's. Active state
    // is ignored.
    for (Transform* t = &transform_; t; t = t->parent())
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
  }
  template <class T>
  T* GetOrAddComponent() {
    // An existing subclass of T counts as found, so no plain T is added beside it.
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  // Unlike the searches, this exposes the raw list, including entries already marked destroyed.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string name);
  void Attach(std::unique_ptr<Component> c, uint8_t phases);
  void OnParentChanged();

  World& world_;
  HandleId id_;
  int32_t instanceId_ = 0;
  bool static_ = false;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the world places the object
  bool destroying_ = false;
  bool placed_ = true;
  size_t worldIndex_ = 0;
  Scene* scene_ = nullptr;
  // Declared before components_, so on destruction the components go first, while the transform
  // still exists.
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

template <class T>
Ref<T>::Ref(T* target) : id_(target ? HandleOf(target) : HandleId{}) {}

template <class T>
HandleId Ref<T>::HandleOf(T* target) {
  // A Transform is tracked by its object's handle, so it lives and dies with that object; Cast
  // does the reverse step.
  if constexpr (std::is_same_v<T, Transform>)
    return target->gameObject().handleId();
  else
    return target->handleId();
}

template <class T>
T* Ref<T>::Cast(void* p) {
  // The slot holds an untyped pointer, so each branch must cast back to the exact type that was
  // stored. Components go through Component* first, because a subclass with several bases may
  // start at a different address.
  if constexpr (std::is_same_v<T, GameObject>)
    return static_cast<GameObject*>(p);
  else if constexpr (std::is_same_v<T, Transform>)
    return &static_cast<GameObject*>(p)->transform();
  else
    return static_cast<T*>(static_cast<Component*>(p));
}

}  // namespace engine
