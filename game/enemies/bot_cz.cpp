/*
 * Drives an enemy that chases and catches the player. The trigger area sets and clears the chased
 * player; each Update runs the current state, then the concrete bot's Calculating, then passes the
 * agent's speed to the animator. Attack freezes the player and plays the catch, whose two clip
 * callbacks ask for a shield and then settle the outcome. The concrete bot supplies Init and
 * Calculating.
 */
#include "game/enemies/bot_cz.h"

#include "audio/audio_manager.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/enemies/police_bot_z.h"
#include "game/enemies/trap_bot_z.h"
#include "game/flow/booster_manager_z.h"
#include "game/flow/flow_screens.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/camera/virtual_camera_controller_z.h"
#include "game/player/graphic/character_animator_z.h"
#include "game/player/graphic/character_model_z.h"
#include "game/player/player_z.h"
#include "game/player/volumes/player_trigger_area_z.h"
#include "gui/gui_controller.h"

// Finds the agent and the model, and listens to the trigger area if one is set. Without an area
// nothing here sets the chased player, so the range test keeps answering false.
template <class TBot>
void BotCZ<TBot>::Awake() {
  AgentController = GetComponent<NPBot::NavmeshAgentCControllerZ>();
  Model = gameObject().template GetComponentInChildren<CharacterModelZ>(true);
  if (PlayerTriggerAreaZ* area = playerTriggerArea.Get()) {
    Listen(area->OnTriggerPlayerEnter, [this](PlayerZ* p) { PlayerEnter(p); });
    Listen(area->OnTriggerPlayerExit, [this](PlayerZ* p) { PlayerExit(p); });
  }
}

template <class TBot>
void BotCZ<TBot>::Update() {
  // The short circuit asks delayVoice only while there is a player to chase.
  if (ChasePlayer() && delayVoice.Call()) PlayVoiceSound();
  if (stateMachine) {
    // Every frame: the machine's own logic beat is for bots that think less often.
    stateMachine->CurrentState()->HandleLogic();
    stateMachine->CurrentState()->FrameUpdate();
  }
  Calculating();
  CharacterModelZ* model = Model.Get();
  CharacterAnimatorZ* anim = model ? model->animator.Get() : nullptr;
  NPBot::NavmeshAgentCControllerZ* agent = AgentController.Get();
  // Speed is held back while an action plays, so walking values are not fed to the animator in the
  // middle of an attack.
  if (anim && agent && !anim->IsDoingAction()) anim->SetSpeed(agent->SpeedPercent());
}

template <class TBot>
void BotCZ<TBot>::FixedUpdate() {
  if (stateMachine) stateMachine->CurrentState()->PhysicsUpdate();
}

template <class TBot>
void BotCZ<TBot>::PlayerEnter(PlayerZ* player) {
  chasePlayer_ = player;
  lastTimePlayerEnter = engine::Time::time();
  PlayVoiceSound();
}

template <class TBot>
void BotCZ<TBot>::PlayerExit(PlayerZ*) {
  chasePlayer_ = nullptr;
}

// Stops the agent by making its own position the destination, so a later SetDestination is enough
// to set it walking again.
template <class TBot>
void BotCZ<TBot>::StopMove() {
  if (NPBot::NavmeshAgentCControllerZ* agent = AgentController.Get())
    agent->SetDestination(transform().position());
}

template <class TBot>
void BotCZ<TBot>::Rotate(const engine::Quaternion& rotation) {
  // The share of the turn made this frame: at RotateSpeed 5, a frame of 0.02 s gives 0.1, while
  // one of 0.3 s would give 1.5 and is held at 1. The clamp matters because glm::lerp on
  // quaternions takes only 0 to 1.
  const float t = glm::clamp(engine::Time::deltaTime() * RotateSpeed, 0.0f, 1.0f);
  // A linear blend of two unit quaternions comes out shorter than unit length, so it is normalized
  // before use as a rotation.
  transform().SetRotation(glm::normalize(glm::lerp(transform().rotation(), rotation, t)));
}

// False when nobody is chased. The distance is taken to the player's feet, and a player exactly at
// AttackRange is still out of range.
template <class TBot>
bool BotCZ<TBot>::IsPlayerInAttackRange() const {
  const PlayerZ* player = ChasePlayer();
  return player && IsInAttackRange(player->FeetPosition());
}

template <class TBot>
bool BotCZ<TBot>::IsInAttackRange(const engine::Vector3& position) const {
  return glm::distance(transform().position(), position) < AttackRange;
}

template <class TBot>
void BotCZ<TBot>::PlayVoiceSound() {
  if (mute || !voiceSound) return;
  if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(voiceSound);
}

template <class TBot>
void BotCZ<TBot>::ViewFace() {
  VirtualCameraControllerZ* rig = VirtualCameraControllerZ::Ins();
  if (!rig || !CatchCFT) return;
  rig->SetFollowDistance(CatchCftDistance);
  rig->SetCameraFollow(CatchCFT.Get(), true);
}

template <class TBot>
void BotCZ<TBot>::Attack(PlayerZ* player, std::function<void()> complete) {
  if (isAttacking || !player) return;
  // Blocks further calls until the hit callback clears it. On the attackResetGame path it is left
  // set, as the restart takes over.
  isAttacking = true;
  ViewFace();
  StopMove();
  player->Deactive();
  CharacterModelZ* model = Model.Get();
  CharacterAnimatorZ* anim = model ? model->animator.Get() : nullptr;
  if (!anim) return;
  // Shared by the two clip events; a catch is rare, so its one allocation is fine.
  auto shieldShown = std::make_shared<bool>(false);
  // The callbacks run after this call has returned, when the bot or the player may be gone, so
  // they hold handles and test them.
  engine::Ref<BotCZ> self(this);
  engine::Ref<PlayerZ> target(player);
  auto onStart = [self, shieldShown] {
    if (!self || self->attackResetGame) return;
    // The answer arrives through a callback and is kept for the hit. If none has come by then,
    // shieldShown is still false and the hit counts as unshielded.
    if (BoosterManagerZ* boosters = BoosterManagerZ::Ins())
      boosters->CheckShowShield([shieldShown](bool shown) { *shieldShown = shown; });
  };
  auto onHit = [self, target, shieldShown, complete = std::move(complete)] {
    if (!self) return;
    if (self->attackResetGame) {
      auto restart = [] {
        if (GameplayManagerZ* gameplay = GameplayManagerZ::Ins()) gameplay->RestartGame();
      };
      auto* flash = KeltoExtension::GUI::GUIController::Ins()->Open<CoverScreenZ>(
          FlowScreens::kFlash);
      // The restart is handed to the fade when the flash screen opens, and runs directly when it
      // does not, so a missing screen cannot block it.
      if (flash)
        flash->Fade(restart);
      else
        restart();
      return;
    }
    self->isAttacking = false;
    PlayerZ* p = target.Get();
    // A bot that died during its own swing no longer harms the player, though the rest of the
    // callback still runs.
    if (self->IsAlive && p) p->Die(!*shieldShown, false);
    if (self->attackSound)
      if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(self->attackSound);
    if (complete) complete();
    // Pairs with the Deactive at the start of the attack, and comes after complete so the caller's
    // follow-up runs first.
    if (p) p->ActiveIfAlive();
  };
  anim->Action(ActionType::Attack, std::move(onStart), std::move(onHit), {});
}

// The template bodies live in this source file, so each bot type needs an explicit instantiation
// here; a new one without it fails to link.
template class BotCZ<PoliceBotZ>;
template class BotCZ<TrapBotZ>;
