/*
 * Initialize fills the list, Collect hands out the first free copy and Release frees it again.
 * Copies stay listed while in use, and the flag on the object itself is the only record of its
 * state. The list holds them by Ref, so one destroyed elsewhere leaves an entry that reads as null
 * and is passed over. New copies are built from the template, parent and start position that
 * Initialize stores, so it comes before Collect.
 */
#pragma once
// The kit's second, list-based pool: a fixed list of copies of one template, each either in use
// or free. Kept for completeness; the game pools through PoolObjects.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/game_object.h"

namespace KeltoExtension::pooling {

// What Pooling needs from an object. OnCollect must leave isUsing() true and OnRelease must leave
// it false, because Pooling does not set the flag itself.
class IPooling {
 public:
  virtual ~IPooling() = default;
  virtual std::string objectName() const = 0;
  virtual bool isUsing() const = 0;
  virtual void SetIsUsing(bool using_) = 0;
  virtual void OnCollect() = 0;
  virtual void OnRelease() = 0;
};

class PoolingObject : public engine::Component, public IPooling {
 public:
  std::string objectName() const override { return "PoolingObject"; }
  bool isUsing() const override { return isUsing_; }
  // Changes the flag alone; the object stays shown or hidden as it was.
  void SetIsUsing(bool u) override { isUsing_ = u; }
  // The flag changes before the active state, so code that runs on activation already sees the
  // object as in use.
  void OnCollect() override {
    isUsing_ = true;
    gameObject().SetActive(true);
  }
  void OnRelease() override {
    isUsing_ = false;
    gameObject().SetActive(false);
  }

 private:
  bool isUsing_ = false;
};

// T: a component type that implements IPooling.
template <class T>
class Pooling {
 public:
  bool createMoreIfNeeded = true;
  engine::Ref<engine::Transform> parent;
  engine::Vector3 startPosition{0, 0, 0};
  engine::TemplateRef reference;
  std::function<void(T*)> onCreated;

  void Initialize(int amount, const engine::TemplateRef& tpl, engine::Transform* parentTransform,
                  const engine::Vector3& position, bool startState) {
    // Drops only the references; copies from an earlier call are not destroyed here.
    objects_.clear();
    reference = tpl;
    parent = parentTransform;
    startPosition = position;
    // With startState true the copies begin in use, so Collect skips them until they are released.
    for (int i = 0; i < amount; ++i)
      if (T* o = Create()) startState ? o->OnCollect() : o->OnRelease();
  }
  void Initialize(int amount, const engine::TemplateRef& tpl, engine::Transform* parentTransform,
                  bool startState) {
    Initialize(amount, tpl, parentTransform, {0, 0, 0}, startState);
  }
  void Initialize(const engine::TemplateRef& tpl, engine::Transform* parentTransform) {
    // Starts with an empty list; Collect then builds copies on demand while createMoreIfNeeded is
    // set.
    Initialize(0, tpl, parentTransform, false);
  }

  // The first free object (or a new one when allowed), re-parented, placed and collected.
  T* Collect(engine::Transform* newParent = nullptr,
             std::optional<engine::Vector3> position = std::nullopt, bool localPosition = false) {
    T* found = nullptr;
    for (auto& ref : objects_)
      if (T* o = ref.Get(); o && !o->isUsing()) {
        found = o;
        break;
      }
    if (!found && createMoreIfNeeded) found = Create();
    // Reached when creation is switched off or the template gives no T.
    if (!found) return nullptr;
    // The parent is set first, because a local position is measured from it.
    found->transform().SetParent(newParent ? newParent : parent.Get());
    const engine::Vector3 p = position.value_or(startPosition);
    if (localPosition)
      found->transform().SetLocalPosition(p);
    else
      found->transform().SetPosition(p);
    // Comes last, so the object is already in place when it is shown.
    found->OnCollect();
    return found;
  }
  // The object keeps its parent and position until the next Collect moves it.
  void Release(T* object) {
    if (object) object->OnRelease();
  }
  std::vector<T*> GetAllWithState(bool active) const {
    std::vector<T*> out;
    for (auto& ref : objects_)
      if (T* o = ref.Get(); o && o->isUsing() == active) out.push_back(o);
    return out;
  }
  // Includes used, free and destroyed copies, since entries leave the list only through
  // Initialize.
  size_t size() const { return objects_.size(); }
  // The index must be below size(); the result is null if that copy was destroyed.
  T* operator[](size_t i) const { return objects_[i].Get(); }

 private:
  T* Create() {
    T* o = engine::Content::Get().Instantiate<T>(reference, parent.Get());
    if (!o) return nullptr;
    o->transform().SetPositionAndRotation(startPosition, engine::Quaternion(1, 0, 0, 0));
    // Uses the size before the append, so the first copies are named PoolingObject0 and
    // PoolingObject1.
    o->gameObject().SetName(o->objectName() + std::to_string(objects_.size()));
    objects_.emplace_back(o);
    // Runs once for each copy, when it is listed but not yet collected or released.
    if (onCreated) onCreated(o);
    return o;
  }

  std::vector<engine::Ref<T>> objects_;
};

}  // namespace KeltoExtension::pooling
