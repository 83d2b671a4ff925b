#pragma once
// The base of enemies that walk the navigation mesh and go for the player (guards, bombers):
// a state machine of the concrete bot's states, the light agent wrapper, the character model
// whose "Attack" action lands a catch, and the area it watches for the player.
#include <functional>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "game/bots/navmesh_agent_c_controller_z.h"
#include "game/player/graphic/character_model_z.h"
#include "game/player/player_z.h"
#include "game/player/volumes/player_trigger_area_z.h"
#include "kit/caller.h"
#include "kit/state_machine.h"

template <class TBot>
class BotCZ : public engine::Component {
 public:
  BotCZ() : delayVoice(10, 15) {}

  int updateInterval = 10;
  float AttackRange = 1;
  float RotateSpeed = 5;
  bool mute = false;
  engine::AudioClip* voiceSound = nullptr;
  engine::AudioClip* attackSound = nullptr;
  engine::Ref<PlayerTriggerAreaZ> playerTriggerArea;
  bool attackResetGame = false;
  engine::Ref<engine::Transform> CatchCFT;
  float CatchCftDistance = 3;
  float lastTimePlayerEnter = 0;
  std::unique_ptr<KeltoExtension::StateMachine<TBot>> stateMachine;
  engine::Ref<NPBot::NavmeshAgentCControllerZ> AgentController;
  engine::Ref<CharacterModelZ> Model;
  KeltoExtension::RandomDelayCaller delayVoice;
  bool isAttacking = false;
  bool IsAlive = false;

  PlayerZ* ChasePlayer() const { return chasePlayer_.Get(); }

  virtual void Init() = 0;
  virtual void Calculating() = 0;
  virtual void PlayerEnter(PlayerZ* player);
  virtual void PlayerExit(PlayerZ* player);

  void StopMove();
  void Rotate(const engine::Quaternion& rotation);
  bool IsPlayerInAttackRange() const;
  bool IsInAttackRange(const engine::Vector3& position) const;
  void PlayVoiceSound();
  void ViewFace();
  // The catch: the model's "Attack" action; at its hit the player dies (or, with
  // attackResetGame, the whole game restarts under a flash). Ignored while one runs.
  void Attack(PlayerZ* player, std::function<void()> complete);

  void Awake() override;
  void Start() override { Init(); }
  void Update() override;
  void FixedUpdate() override;

  static void Reflect(engine::Reflector<BotCZ>& r) {
    r.Field("updateInterval", &BotCZ::updateInterval)
        .Field("AttackRange", &BotCZ::AttackRange)
        .Field("RotateSpeed", &BotCZ::RotateSpeed)
        .Field("mute", &BotCZ::mute)
        .Field("voiceSound", &BotCZ::voiceSound)
        .Field("attackSound", &BotCZ::attackSound)
        .Field("playerTriggerArea", &BotCZ::playerTriggerArea)
        .Field("attackResetGame", &BotCZ::attackResetGame)
        .Field("CatchCFT", &BotCZ::CatchCFT)
        .Field("CatchCftDistance", &BotCZ::CatchCftDistance);
  }

 private:
  engine::Ref<PlayerZ> chasePlayer_;
};
