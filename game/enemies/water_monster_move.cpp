/*
 * Moves the monster each frame by a capped step, towards the player or back to its start position.
 * The zone and the monster meet only in canChase: the zone writes it from its trigger events, and
 * Update reads it.
 */
#include "game/enemies/water_monster_move.h"

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/player_z.h"

namespace {
PlayerZ* Player() {
  GameplayManagerZ* gameplay = GameplayManagerZ::Ins();
  return gameplay ? gameplay->player.Get() : nullptr;
}

// Towards `target` by at most `step`, without passing it.
engine::Vector3 Towards(const engine::Vector3& from, const engine::Vector3& target, float step) {
  const engine::Vector3 d = target - from;
  const float length = glm::length(d);
  // At speed 5 and a 0.02 s frame the step is 0.1, so a target 0.05 away is reached exactly
  // instead of overshot. The tiny-length test keeps the division away from zero.
  return length <= step || length < 1e-6f ? target : from + d / length * step;
}
}  // namespace

void WaterMonsterMove::Reflect(engine::Reflector<WaterMonsterMove>& r) {
  r.Field("chaseSpeed", &WaterMonsterMove::chaseSpeed)
      .Field("returnSpeed", &WaterMonsterMove::returnSpeed)
      .Field("canChase", &WaterMonsterMove::canChase)
      .Field("animator", &WaterMonsterMove::animator)
      .Field("offset", &WaterMonsterMove::offset);
}

void WaterMonsterMove::Start() {
  initialPosition = transform().position();
  // A revive puts the monster back at once rather than letting it swim home.
  Listen(PlayerZ::OnRevive, [this] {
    canChase = false;
    transform().SetPosition(initialPosition);
  });
}

void WaterMonsterMove::Update() {
  engine::Transform& t = transform();
  const float dt = engine::Time::deltaTime();
  if (!canChase) {
    t.SetPosition(Towards(t.position(), initialPosition, returnSpeed * dt));
    // Once it has arrived there is no direction left to look in, so the last facing is kept.
    if (glm::distance(t.position(), initialPosition) > 1e-3f) t.LookAt(initialPosition);
    return;
  }
  const PlayerZ* player = Player();
  // With canChase still set, an invincible or dead player makes the monster hold its place, not
  // return.
  if (!player || player->IsInvincible || !player->IsAlive) return;
  const engine::Vector3 target = player->transform().position() + offset;
  t.SetPosition(Towards(t.position(), target, chaseSpeed * dt));
  if (glm::distance(t.position(), target) > 1e-3f) t.LookAt(target);
}

void WaterMonsterMove::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (engine::Animator* anim = animator.Get()) anim->SetTrigger("Attack");
}

void WaterMonsterZone::OnTriggerStay(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  const PlayerZ* player = Player();
  // Rewritten on every stay event, so a death inside the zone ends the chase without waiting for
  // an exit.
  if (WaterMonsterMove* monster = monsterMove.Get()) monster->canChase = player && player->IsAlive;
}

void WaterMonsterZone::OnTriggerExit(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (WaterMonsterMove* monster = monsterMove.Get()) monster->canChase = false;
}
