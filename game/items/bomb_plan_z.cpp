/*
 * Takes a bomb spot from the character's touch to the blast. The touch places the bomb, locks the
 * spot and starts the fuse, which is either the on-screen countdown or a plain timed task. Both
 * end in Explode, which clears the guarded objects and measures how near the player stands.
 */
#include "game/items/bomb_plan_z.h"

#include <glm/geometric.hpp>

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/items/item_z.h"
#include "game/player/player_z.h"
#include "kit/pool_objects.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* go = o.Get()) go->SetActive(on);
}
void Show(const engine::Ref<TMPCountdownZ>& c, bool on) {
  if (TMPCountdownZ* countDown = c.Get()) countDown->gameObject().SetActive(on);
}
}  // namespace

// A start state of true restores a spot that has already blown: what it guarded stays hidden, with
// no effect or sound.
void BombPlanZ::Init(bool startState) {
  Show(main, !startState);
  Show(destroyObject, !startState);
  Show(countDown, false);
}

void BombPlanZ::BeInteract(PlayerZ&) {
  // Without an item template no bomb model appears, yet the fuse below still burns.
  if (RequireItem && !RequireItem->Template.empty()) {
    engine::Transform* parent = itemParent.Get() ? itemParent.Get() : &transform();
    if (ItemZ* bomb = KeltoExtension::PoolObjects::Ins()->Spawn<ItemZ>(RequireItem->Template, parent))
      bomb->Free(parent);
  }
  SetInteractable(false);
  Show(countDown, true);
  Show(guide, false);
  burning_ = true;
  if (TMPCountdownZ* fuse = countDown.Get()) {
    // The countdown may outlast this spot, so the callback holds a Ref and checks it instead of
    // keeping a bare this.
    engine::Ref<BombPlanZ> self = this;
    fuse->CountDown(timeCountdown, [self] {
      if (BombPlanZ* spot = self.Get()) spot->Explode();
    });
    return;
  }
  // A spot without a number still blows after its time.
  StopTask(fuse_);
  fuse_ = StartTask(Fuse());
}

engine::Task BombPlanZ::Fuse() {
  co_await engine::Wait(timeCountdown);
  Explode();
}

void BombPlanZ::Explode() {
  burning_ = false;
  Show(countDown, false);
  if (explosionSound)
    if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(explosionSound);
  if (engine::ParticleSystem* fx = explosionEffect.Get()) fx->Play();
  Show(main, false);
  Show(destroyObject, false);
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  PlayerZ* player = gm ? gm->player.Get() : nullptr;
  // Measured between the two origins, limit included: with the default range of 3, a player at 3.0
  // dies and one at 3.1 lives.
  if (player &&
      glm::distance(player->transform().position(), transform().position()) <= killRange)
    player->Die(true, false);
}
