/*
 * Contacts reported by the engine pass a filter on inside_ before they reach TriggerEnter or
 * TriggerExit, which call the level object's interfaces and add or drop its stay record. Teleports
 * and climbs skip that filter and query the capsule's overlap themselves: a CheckExitTrigger, then
 * the move, then CheckEnterTrigger. Both paths update inside_, so an engine report that follows a
 * replay finds nothing left to tell. Update walks the stay records whenever stayCaller lets a pass
 * through.
 */
#include "game/player/player_trigger_manager_z.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/flow/world_loader_z.h"
#include "game/player/player_trigger_interfaces.h"
#include "game/player/player_z.h"

namespace {

// Generation goes in the high half, so a reused index gives a new key: index 5 with generation 2
// is 2 * 2^32 + 5 = 8589934597. The widening must come before the shift.
uint64_t KeyOf(const engine::GameObject& go) {
  const engine::HandleId id = go.handleId();
  return (uint64_t{id.generation} << 32) | id.index;
}

// Interfaces are found like components (a cross-cast from the component).
template <class I>
I* FindOn(engine::GameObject& go) {
  return go.GetComponent<I>();
}

bool Contains(const std::vector<engine::Collider*>& list, const engine::Collider* c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

}  // namespace

void PlayerTriggerManagerZ::Reflect(engine::Reflector<PlayerTriggerManagerZ>& r) {
  r.Field("player", &PlayerTriggerManagerZ::player)
      .Field("stayCaller", &PlayerTriggerManagerZ::stayCaller);
}

void PlayerTriggerManagerZ::Start() {
  // Clear drops the stay records only; inside_ keeps its entries, and dead ones are swept out by
  // later calls.
  loadedSub_ = WorldLoaderZ::OnLoadedNewWorld.Subscribe([this] { Clear(); });
}

bool PlayerTriggerManagerZ::IsInside(const engine::Collider& c) const {
  return std::any_of(inside_.begin(), inside_.end(),
                     [&c](const engine::Ref<engine::Collider>& r) { return r.Get() == &c; });
}

void PlayerTriggerManagerZ::OnTriggerEnter(engine::Collider& other) {
  // The character's own child volumes are no level objects.
  if (other.transform().IsChildOf(transform())) return;
  if (!IsInside(other)) TriggerEnter(other);
}

void PlayerTriggerManagerZ::OnTriggerExit(engine::Collider& other) {
  // A disabled capsule (a ledge climb) touches nothing; the climb's own replay settles it.
  if (auto* cc = GetComponent<engine::CharacterController>(); cc && !cc->isActiveAndEnabled())
    return;
  // A volume switched off under the player gets no exit; its stay record goes at the next pass.
  if (!other.isActiveAndEnabled()) {
    // Forgetting it lets a later enter through if the volume is switched on again.
    ForgetInside(other);
    return;
  }
  if (IsInside(other)) TriggerExit(other);
}

void PlayerTriggerManagerZ::TriggerEnter(engine::Collider& other) {
  std::erase_if(inside_, [](const engine::Ref<engine::Collider>& r) { return !r; });
  // CheckEnterTrigger comes here without the filter, so duplicates are stopped here as well. The
  // entry is made before the callbacks and even without a player.
  if (!IsInside(other)) inside_.emplace_back(&other);
  PlayerZ* p = player.Get();
  if (!p) return;
  engine::GameObject& go = other.gameObject();
  if (auto* enter = FindOn<IPlayerEnterTriggerZ>(go)) enter->OnPlayerEnter(*p);
  if (auto* stay = FindOn<IPlayerStayTriggerZ>(go)) {
    const uint64_t key = KeyOf(go);
    // The key belongs to the object, so a second collider on the same object keeps the first one's
    // record.
    if (!stayingTriggers.contains(key)) stayingTriggers[key] = {stay, &other};
  }
}

void PlayerTriggerManagerZ::ForgetInside(const engine::Collider& c) {
  std::erase_if(inside_,
                [&c](const engine::Ref<engine::Collider>& r) { return !r || r.Get() == &c; });
}

void PlayerTriggerManagerZ::TriggerExit(engine::Collider& other) {
  ForgetInside(other);
  PlayerZ* p = player.Get();
  if (!p) return;
  engine::GameObject& go = other.gameObject();
  if (auto* exit = FindOn<IPlayerExitTriggerZ>(go)) exit->OnPlayerExit(*p);
  if (FindOn<IPlayerStayTriggerZ>(go)) stayingTriggers.erase(KeyOf(go));
}

void PlayerTriggerManagerZ::Update() {
  PlayerZ* p = player.Get();
  if (!p || stayingTriggers.empty() || !stayCaller.Call()) return;
  dropped_.clear();
  for (auto& [key, data] : stayingTriggers) {
    engine::Collider* c = data.collider.Get();
    // Trigger is a raw pointer to a component on the collider's object; the collider's reference
    // tells whether it may still be used.
    if (c && c->isActiveAndEnabled())
      data.Trigger->OnPlayerStay(*p);
    else
      dropped_.push_back(key);
  }
  // Erased after the loop, because erasing the current entry would invalidate the iterator that
  // the loop advances.
  for (uint64_t key : dropped_) stayingTriggers.erase(key);
}

void PlayerTriggerManagerZ::Overlap(const engine::Vector3& position,
                                    std::vector<engine::Collider*>& out) {
  out.clear();
  auto* cc = GetComponent<engine::CharacterController>();
  if (!cc) return;
  // The capsule as it stands: our origin is its middle, so the end spheres sit half a height
  // less a radius above and below the centre.
  const engine::Vector3 mid = position + cc->center();
  // Height 2 and radius 0.5 give 0.5 up and down. Height 0.8 with the same radius would give -0.1,
  // so it is held at 0 and both end spheres coincide.
  const engine::Vector3 half(0, std::max(0.0f, cc->height() / 2 - cc->radius()), 0);
  // Neither the capsule nor the character's own child volumes (water level, reach) count.
  engine::Physics::Get().OverlapCapsule(
      mid - half, mid + half, cc->radius(), out,
      {.triggers = engine::QueryTriggerInteraction::Collide, .ignoreHierarchy = &transform()});
  std::erase_if(out, [](engine::Collider* c) { return !c->isTrigger(); });
}

void PlayerTriggerManagerZ::CheckExitTrigger() {
  Overlap(transform().position(), now_);
  for (engine::Collider* c : now_) TriggerExit(*c);
}

void PlayerTriggerManagerZ::CheckEnterTrigger() {
  // The transform may have just moved; the query must see the new pose.
  engine::Physics::Get().SyncTransforms();
  Overlap(transform().position(), now_);
  for (auto& ref : tempOverlape)
    if (engine::Collider* c = ref.Get(); c && !Contains(now_, c)) TriggerExit(*c);
  for (engine::Collider* c : now_) {
    const bool before =
        std::any_of(tempOverlape.begin(), tempOverlape.end(),
                    [c](const engine::Ref<engine::Collider>& r) { return r.Get() == c; });
    // Example: A and B overlapped before a climb, B and C after it. The exit check sent A its exit
    // and kept B in tempOverlape, so only C gets an enter here.
    if (!before) TriggerEnter(*c);
  }
  tempOverlape.clear();
}

void PlayerTriggerManagerZ::CheckExitTrigger(const engine::Vector3& newPosition) {
  Overlap(newPosition, later_);
  tempOverlape.clear();
  Overlap(transform().position(), now_);
  for (engine::Collider* c : now_) {
    if (Contains(later_, c))
      tempOverlape.emplace_back(c);
    else
      TriggerExit(*c);
  }
}
