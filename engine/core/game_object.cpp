/*
 * Forwards object and component operations to the world, scenes and task scheduler, which do the
 * work. Static creation and lookup start from the current engine, while calls on an existing
 * object use the world it was constructed with, so they still reach that world when another engine
 * is current.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  World& w = Engine::Current().world();
  return w.Create(std::move(name), parent, Engine::Current().scenes().activeScene());
}

void GameObject::Destroy(GameObject* object) {
  if (object) object->world_.Destroy(object);
}

void GameObject::Destroy(Component* component) {
  if (component) component->gameObject().world_.Destroy(component);
}

// Passing a child keeps its ancestors too, because the move starts at the topmost object.
void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject& root = object->transform_.root().gameObject();
  root.world_.MoveToScene(&root, &root.world_.engine().scenes().persistentScene());
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Current().world().Find(name); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return Engine::Current().world().FindWithTag(tag);
}

void GameObject::SetActive(bool on) { world_.SetActive(this, on); }

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t phases) {
  world_.Attach(this, std::move(c), phases);
}

void GameObject::OnParentChanged() { world_.ReparentedOrPlaced(this); }

// This and the accessors below read through owner_, so they need a component that is already
// attached to an object.
Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view t) const { return owner_->CompareTag(t); }
void Component::SetEnabled(bool on) { owner_->world().SetEnabled(this, on); }

TaskHandle Component::StartTask(Task task) {
  // With an inactive or destroyed owner the task is dropped without reaching the scheduler, and
  // the caller gets an empty handle.
  if (!owner_->activeInHierarchy() || destroyed_) return {};
  return owner_->world().engine().tasks().Start(this, std::move(task));
}

void Component::StopTask(TaskHandle& handle) {
  owner_->world().engine().tasks().Stop(handle);
  // Clears the caller's own handle through the reference, so it no longer names the stopped task.
  handle = {};
}

void Component::StopAllTasks() { owner_->world().engine().tasks().StopAllOf(this); }

bool Component::IsTaskRunning(TaskHandle handle) const {
  return owner_->world().engine().tasks().IsRunning(handle);
}

}  // namespace engine
