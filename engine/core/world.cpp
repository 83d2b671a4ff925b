/*
 * Keeps the game objects in one vector and carries their components from Awake to OnDestroy. A
 * component enters through Attach; once its object is active, Activate wakes it and Enable puts it
 * in its phase lists and in the queue that RunStarts works off. The phase loops call only started
 * components. Hooks may re-enter this code at nearly any point, so flags are set before a hook is
 * called, and removed entries become null rather than shifting their neighbours. Destroy only
 * queues; FlushDestroys does the tearing down and then closes the gaps.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// These index lists_, each component's listIndex_ and kListBits alike, so the order of kListBits
// must match them.
constexpr int kListUpdate = 0, kListLate = 1, kListFixed = 2;
constexpr uint8_t kListBits[3] = {kPhaseUpdate, kPhaseLateUpdate, kPhaseFixedUpdate};
}  // namespace

World::World(Engine& engine) : engine_(engine) {}

World::~World() { DestroyAll(); }

void World::DestroyAll() {
  // An OnDestroy may create objects (a self-creating manager); those go in the next round.
  for (int round = 0; round < 8 && liveObjects_ > 0; ++round) {
    // The count is taken once, so what hooks create in this pass waits for the next round. Only
    // roots are picked, because Teardown takes the children along.
    const size_t n = objects_.size();
    for (size_t i = 0; i < n; ++i)
      if (objects_[i] && !objects_[i]->transform_.parent()) Teardown(objects_[i].get());
    FlushDestroys();
  }
  if (liveObjects_ > 0) {
    Log::Error("objects were still being created while the world shut down");
    // Call returns at once from here on, so the loop below ends.
    hooksOff_ = true;  // the rest go without hooks, so nothing can add more
    for (size_t i = 0; i < objects_.size(); ++i)
      if (objects_[i] && !objects_[i]->transform_.parent()) Teardown(objects_[i].get());
  }
  objects_.clear();
}

// Runs one hook. An ordinary exception is logged with the object's name and dropped, so one
// failing component doesn't keep the others from their turn.
template <class Fn>
void World::Call(Component* c, Fn fn) {
  if (hooksOff_) return;
  try {
    fn(c);
  } catch (const FatalError&) {
    // A FatalError is passed on and ends the whole pass, leaving the loops above it unfinished.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("exception in ") + c->gameObject().name() + ": " + e.what());
  }
}

GameObject* World::Create(std::string name, Transform* parent, Scene* scene, bool placed) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* go = owned.get();
  go->id_ = engine_.handles().Allocate(go);
  go->instanceId_ = nextInstanceId_++;
  // Taken before the push_back, so it equals the slot the object is about to get.
  go->worldIndex_ = objects_.size();
  // With a parent the scene argument is ignored: a child belongs to its parent's scene.
  go->scene_ = parent ? parent->gameObject().scene_ : scene;
  // A child of a dormant parent stays dormant too, even when placed is true, and wakes with the
  // tree in Place.
  go->placed_ = placed && (!parent || parent->gameObject().placed_);
  objects_.push_back(std::move(owned));
  ++liveObjects_;
  ++hierarchyVersion_;
  if (parent) {
    // Straight into the parent's space: a new object sits at the parent's origin.
    go->transform_.parent_ = parent;
    parent->children_.push_back(&go->transform_);
    go->transform_.MarkDirty();
  }
  if (go->placed_) Refresh(go, !parent || parent->gameObject().activeInHierarchy_);
  return go;
}

void World::Place(GameObject* root) {
  if (root->placed_ || root->destroying_) return;
  struct Walk {
    static void Mark(GameObject* g) {
      g->placed_ = true;
      for (Transform* c : g->transform_.children()) Mark(&c->gameObject());
    }
  };
  // The whole tree is marked before the first hook runs, since Refresh turns back at an object
  // that isn't placed.
  Walk::Mark(root);
  Transform* parent = root->transform_.parent();
  Refresh(root, !parent || parent->gameObject().activeInHierarchy_);
}

// Takes ownership of the component. On an active object Awake and OnEnable run before this
// returns, so owner, phases and ids are filled in first; on an inactive one they wait for Refresh.
void World::Attach(GameObject* go, std::unique_ptr<Component> c, uint8_t phases) {
  Component* raw = c.get();
  raw->owner_ = go;
  raw->phases_ = phases;
  raw->id_ = engine_.handles().Allocate(raw);
  raw->instanceId_ = nextInstanceId_++;
  go->components_.push_back(std::move(c));
  ++hierarchyVersion_;
  if (go->activeInHierarchy_) Activate(raw);
}

// Awake runs once, on first activation, even for a component that is disabled; OnEnable also needs
// enabled_. If Awake switches its object off and on again, the nested call has already enabled the
// component, and the live_ test below prevents a second OnEnable.
void World::Activate(Component* c) {
  if (!c->awoken_) {
    c->awoken_ = true;
    Call(c, [](Component* x) { x->Awake(); });
  }
  // Awake may have disabled it, deactivated the object or destroyed it.
  if (c->enabled_ && !c->destroyed_ && c->owner_->activeInHierarchy_ && !c->live_) Enable(c);
}

// live_ and the lists are settled before OnEnable, so a hook that disables its own component finds
// something to undo.
void World::Enable(Component* c) {
  c->live_ = true;
  ++hierarchyVersion_;
  AddToLists(c);
  // Off and on again before its Start, a component keeps its one place in the queue.
  if (!c->started_ && !c->pendingStart_) {
    c->pendingStart_ = true;
    pendingStarts_.push_back(c);
  }
  Call(c, [](Component* x) { x->OnEnable(); });
}

// A waiting Start stays queued here; RunStarts drops it if the component is still off by then.
void World::Disable(Component* c) {
  c->live_ = false;
  ++hierarchyVersion_;
  RemoveFromLists(c);
  Call(c, [](Component* x) { x->OnDisable(); });
}

// Appends, so a component that is enabled again runs after those already listed. One with both the
// update and late bits gets a place in lists 0 and 1, and listIndex_[2] stays untouched.
void World::AddToLists(Component* c) {
  for (int k = 0; k < 3; ++k)
    if (c->phases_ & kListBits[k]) {
      c->listIndex_[k] = static_cast<int32_t>(lists_[k].size());
      lists_[k].push_back(c);
    }
}

void World::RemoveFromLists(Component* c) {
  for (int k = 0; k < 3; ++k)
    if (c->listIndex_[k] >= 0) {
      // Nulling keeps the other positions fixed while a phase loop walks the list: if B removes
      // itself from [A, B, C], the loop still finds C at index 2.
      lists_[k][static_cast<size_t>(c->listIndex_[k])] = nullptr;
      c->listIndex_[k] = -1;
      listsDirty_ = true;
    }
}

// Closes the gaps and keeps the order: [A, null, C] becomes [A, C], and C's listIndex_ goes from 2
// to 1.
void World::CompactLists() {
  if (!listsDirty_) return;
  for (int k = 0; k < 3; ++k) {
    auto& l = lists_[k];
    size_t w = 0;
    for (size_t r = 0; r < l.size(); ++r)
      if (l[r]) {
        l[r]->listIndex_[k] = static_cast<int32_t>(w);
        l[w++] = l[r];
      }
    l.resize(w);
  }
  listsDirty_ = false;
}

// Works out activeInHierarchy_ again for an object and its subtree, and wakes or disables
// components where it changed. An object is active only if its parent is, its own activeSelf_ is
// set and it isn't being destroyed.
void World::Refresh(GameObject* go, bool parentActive) {
  if (!go->placed_) return;
  const bool active = parentActive && go->activeSelf_ && !go->destroying_;
  if (active != go->activeInHierarchy_) {
    go->activeInHierarchy_ = active;
    ++hierarchyVersion_;
    // Index loops: hooks may add components or children.
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->destroyed_) continue;
      if (active) {
        Activate(c);
      } else {
        // Deactivating the object stops its components' tasks; SetEnabled(false) goes straight to
        // Disable and leaves them alone.
        engine_.tasks().StopAllOf(c);
        if (c->live_) Disable(c);
      }
      if (go->activeInHierarchy_ != active)
        return;  // a hook flipped it again; that call finished the job
    }
  }
  for (size_t i = 0; i < go->transform_.children().size(); ++i)
    Refresh(&go->transform_.children()[i]->gameObject(), go->activeInHierarchy_);
}

// activeSelf_ is the object's own switch. Under an inactive parent it is only stored, and takes
// effect when a Refresh comes down from above.
void World::SetActive(GameObject* go, bool on) {
  if (go->activeSelf_ == on) return;
  go->activeSelf_ = on;
  Transform* parent = go->transform_.parent();
  Refresh(go, !parent || parent->gameObject().activeInHierarchy_);
}

void World::SetEnabled(Component* c, bool on) {
  if (c->enabled_ == on || c->destroyed_) return;
  c->enabled_ = on;
  // The flag is enough on an inactive object: Activate reads enabled_ when the object wakes.
  if (!c->owner_->activeInHierarchy_) return;
  if (on && !c->live_)
    Activate(c);
  else if (!on && c->live_)
    Disable(c);
}

void World::ReparentedOrPlaced(GameObject* go) {
  Transform* parent = go->transform_.parent();
  if (parent) {
    Scene* s = parent->gameObject().scene_;
    // A reparented tree moves to its new parent's scene as a whole; an object without a parent
    // keeps the scene it had.
    if (go->scene_ != s) SetSceneOfTree(go, s);
  }
  Refresh(go, !parent || parent->gameObject().activeInHierarchy_);
}

void World::MoveToScene(GameObject* root, Scene* scene) {
  // Detached first, because a child shares its parent's scene.
  if (root->transform_.parent()) root->transform_.SetParent(nullptr, true);
  SetSceneOfTree(root, scene);
}

void World::SetSceneOfTree(GameObject* go, Scene* scene) {
  go->scene_ = scene;
  for (Transform* c : go->transform_.children()) SetSceneOfTree(&c->gameObject(), scene);
}

// The object stays fully alive until FlushDestroys. The queue holds a Ref, not a pointer, so a
// target that is gone by then is skipped.
void World::Destroy(GameObject* go) {
  if (!go || go->destroying_) return;
  destroyQueue_.push_back(Ref<GameObject>(go));
}

void World::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  componentDestroyQueue_.push_back(Ref<Component>(c));
}

// Ends a component's life but doesn't free it: FlushDestroys erases it afterwards, or it goes with
// its object in Teardown. destroyed_ is set first, so a hook that comes back here does nothing.
void World::RemoveComponentNow(Component* c) {
  if (c->destroyed_) return;
  c->destroyed_ = true;
  ++hierarchyVersion_;
  engine_.tasks().StopAllOf(c);
  if (c->live_) Disable(c);
  // A component that never woke gets no OnDestroy.
  if (c->awoken_) Call(c, [](Component* x) { x->OnDestroy(); });
  if (c->pendingStart_) {
    // Nulled, not erased, since RunStarts may be walking this queue.
    std::replace(pendingStarts_.begin(), pendingStarts_.end(), c, static_cast<Component*>(nullptr));
    c->pendingStart_ = false;
  }
  engine_.handles().Release(c->id_);
}

void World::Teardown(GameObject* go) {
  if (!go || go->destroying_) return;
  go->destroying_ = true;
  ++hierarchyVersion_;
  // Children first, so a child's OnDestroy still finds its parent.
  while (!go->transform_.children().empty()) {
    GameObject* child = &go->transform_.children().back()->gameObject();
    // The child erases itself from this children list, which moves the loop on.
    Teardown(child);
  }
  for (size_t i = 0; i < go->components_.size(); ++i) RemoveComponentNow(go->components_[i].get());
  go->activeInHierarchy_ = false;
  if (Transform* p = go->transform_.parent()) std::erase(p->children_, &go->transform_);
  go->transform_.parent_ = nullptr;
  engine_.handles().Release(go->id_);
  const size_t index = go->worldIndex_;
  --liveObjects_;
  objectsDirty_ = true;
  // This frees the object, so go is dead from here. The empty slot stays until FlushDestroys,
  // which keeps the other worldIndex_ values right.
  objects_[index].reset();
}

void World::DestroyImmediate(GameObject* go) {
  Teardown(go);
  CompactLists();
}

void World::DestroyScene(const Scene* scene) {
  // The size is read on each pass, so roots that hooks add to this scene are reached as well.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (o && o->scene_ == scene && !o->transform_.parent()) Teardown(o);
  }
}

void World::RunStarts() {
  // The queue may grow while it is walked: a component enabled by another's Start gets its own
  // Start in the same call.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i];
    if (!c) continue;
    // Cleared even when Start is skipped, so the next Enable can queue the component again.
    c->pendingStart_ = false;
    if (c->live_ && !c->started_) {
      c->started_ = true;
      Call(c, [](Component* x) { x->Start(); });
    }
  }
  pendingStarts_.clear();
}

void World::RunFixedUpdate() {
  auto& l = lists_[kListFixed];
  // Components enabled during the pass land beyond n and wait for the next one. The started_ test
  // holds back those whose Start hasn't run.
  const size_t n = l.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = l[i]; c && c->started_) Call(c, [](Component* x) { x->FixedUpdate(); });
}

void World::RunUpdate() {
  auto& l = lists_[kListUpdate];
  const size_t n = l.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = l[i]; c && c->started_) Call(c, [](Component* x) { x->Update(); });
}

void World::RunLateUpdate() {
  auto& l = lists_[kListLate];
  // A component enabled during RunUpdate may already be within n here, but is still skipped until
  // RunStarts has reached it.
  const size_t n = l.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = l[i]; c && c->started_) Call(c, [](Component* x) { x->LateUpdate(); });
}

void World::FlushDestroys() {
  // Destroys requested from OnDestroy run in the same flush.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // The queue is moved out first, so hooks can add to it without disturbing this loop.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : components)
      if (Component* c = ref.Get()) {
        GameObject* go = c->owner_;
        RemoveComponentNow(c);
        // Looked up only after the hooks, which may have changed components_.
        auto it = std::find_if(go->components_.begin(), go->components_.end(),
                               [c](auto& p) { return p.get() == c; });
        if (it != go->components_.end()) go->components_.erase(it);
      }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : objects)
      if (GameObject* go = ref.Get()) Teardown(go);
  }
  CompactLists();
  if (objectsDirty_) {
    size_t w = 0;
    for (size_t r = 0; r < objects_.size(); ++r)
      if (objects_[r]) {
        // Survivors slide down in order, so creation order holds and each worldIndex_ matches its
        // slot again.
        objects_[r]->worldIndex_ = w;
        if (w != r) objects_[w] = std::move(objects_[r]);
        ++w;
      }
    objects_.resize(w);
    objectsDirty_ = false;
  }
}

// Inactive objects aren't found. Of several with the name, the one created first wins.
GameObject* World::Find(std::string_view name) const {
  for (auto& o : objects_)
    if (o && !o->destroying_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o && !o->destroying_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
  return nullptr;
}

// Matches are appended; what out already holds stays.
void World::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  for (auto& o : objects_)
    if (o && !o->destroying_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
}

}  // namespace engine
