/*
 * Runs a bot through two states, idle and chase, that share the bot as their owner. Idle shows the
 * warning and waits for a player who can be hurt; chase steers at that player and ends in Kill or
 * ReachPationLimit. The bomber's blast only deactivates its object, so the replay event can put it
 * back in idle.
 */
#include "game/enemies/trap_bot_z.h"

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/flow/booster_manager_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/player_z.h"
#include "kit/pool_objects.h"

void TrapBotZ::Reflect(engine::Reflector<TrapBotZ>& r) {
  r.Base<BotCZ<TrapBotZ>>()
      .Field("hideWarning", &TrapBotZ::hideWarning)
      .Field("waitPoint", &TrapBotZ::waitPoint)
      .Field("Warning", &TrapBotZ::Warning)
      .Field("TimeExplode", &TrapBotZ::TimeExplode);
}

void TrapBotZ::Init() {
  IsAlive = true;
  stateMachine = std::make_unique<KeltoExtension::StateMachine<TrapBotZ>>(this, updateInterval);
  stateMachine->ChangeState<BomberIdleZ>();
  replaySub_ = GameplayManagerZ::OnReplay.Subscribe([this] { Revive(); });
}

void TrapBotZ::Revive() {
  gameObject().SetActive(true);
  if (auto* agent = AgentController.Get(); agent && waitPoint) agent->SetPosition(*waitPoint.Get());
  OnRevive();
  if (stateMachine) stateMachine->ChangeState<BomberIdleZ>();
}

void TrapBotZ::ToggleWarning(bool active) {
  if (engine::GameObject* sign = Warning.Get()) sign->SetActive(active && !hideWarning);
}

void BomberBotZ::Reflect(engine::Reflector<BomberBotZ>& r) {
  r.Base<TrapBotZ>()
      .Field("explosion", &BomberBotZ::explosion)
      .Field("explodePoint", &BomberBotZ::explodePoint)
      .Field("explosionSound", &BomberBotZ::explosionSound);
}

void BomberBotZ::Kill(PlayerZ* player) {
  // The chase state may call this on every update while the player is in range; the flag turns the
  // repeats into no-ops while a shield offer is open.
  if (isKilled || !player) return;
  isKilled = true;
  // The blast may run much later, when the offer closes, so it holds handles and tests them
  // instead of trusting raw pointers.
  engine::Ref<BomberBotZ> self(this);
  engine::Ref<PlayerZ> target(player);
  // The blast lands after the shield offer, so a shield taken there already protects.
  auto blast = [self, target](bool) {
    if (self) self->Explode();
    if (PlayerZ* p = target.Get()) p->Die(true, false);
  };
  if (BoosterManagerZ* boosters = BoosterManagerZ::Ins())
    boosters->CheckShowShield(blast);
  else
    blast(false);
}

void BomberBotZ::ReachPationLimit() {
  Explode();
  isKilled = false;
}

void BomberBotZ::Explode() {
  const engine::Transform* at = explodePoint ? explodePoint.Get() : &transform();
  if (explosion) KeltoExtension::PoolObjects::Ins()->Spawn<KeltoExtension::RecyclableObject>(
                     explosion, at->position());
  gameObject().SetActive(false);
  if (explosionSound)
    if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(explosionSound);
}

// --- States ----------------------------------------------------------------------------------

void BomberIdleZ::Enter() {
  TrapBotZ* bot = Owner();
  if (auto* agent = bot->AgentController.Get()) agent->Active(true);
  bot->ToggleWarning(true);
}

// An invincible player is not chased, because the chase state would set the bot off at once.
void BomberIdleZ::FrameUpdate() {
  const PlayerZ* player = Owner()->ChasePlayer();
  if (player && !player->IsInvincible) stateMachine->ChangeState<BomberChaseStateZ>();
}

void BomberChaseStateZ::Enter() {
  TrapBotZ* bot = Owner();
  bot->ToggleWarning(false);
  chasePlayer = bot->ChasePlayer();
  if (auto* agent = bot->AgentController.Get()) agent->Active(true);
  timeStart = engine::Time::time();
}

void BomberChaseStateZ::FrameUpdate() {
  TrapBotZ* bot = Owner();
  PlayerZ* player = chasePlayer.Get();
  // These early returns do not stop the patience clock, which counts from Enter.
  if (bot->isAttacking || !player || !player->IsAlive) return;
  if (player->IsInvincible) {
    bot->ReachPationLimit();
    return;
  }
  if (auto* agent = bot->AgentController.Get()) agent->SetDestination(player->FeetPosition());
  // Patience is tested before range: with TimeExplode 5 and a chase begun at 12, the first update
  // past 17 explodes the bot alone, even if the player is in range by then.
  if (engine::Time::time() - timeStart > bot->TimeExplode)
    bot->ReachPationLimit();
  else if (bot->IsInAttackRange(player->FeetPosition()))
    bot->Kill(player);
}
