/*
 * Ties a trigger in the scene to a room record and shows that room's locked or unlocked look. A
 * static event carries the reached room, so listeners needn't know which checkpoint fired.
 */
#pragma once
// A room's checkpoint: the first touch while its room is locked reaches the room.
#include <string_view>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "game/player/player_trigger_interfaces.h"

class RoomDataZ;
namespace engine {
class Animator;
class AudioClip;
class Material;
class ParticleSystem;
class GameObject;
class Transform;
}  // namespace engine

class CheckPointZ : public engine::Component, public IPlayerEnterTriggerZ {
 public:
  static constexpr float kRewardDelay = 0.4f;  // seconds of real time
  static constexpr int kCoinReward = 2;

  // While null, Start and the trigger do nothing and IsMine is false for any room.
  RoomDataZ* Data = nullptr;
  engine::Ref<engine::Transform> StartPoint;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> effect;
  engine::Ref<engine::ParticleSystem> offEffect;
  engine::AudioClip* sound = nullptr;
  // Objects whose mesh renderer gets one of the two materials below; those without a renderer are
  // skipped.
  std::vector<engine::Ref<engine::GameObject>> changeMat;
  engine::Material* unlockCheckPoint = nullptr;
  engine::Material* lockCheckPoint = nullptr;

  // Shared by all checkpoints, so a listener subscribes once and not per checkpoint.
  static inline engine::Event<RoomDataZ*> OnReachRoom;

  static void Reflect(engine::Reflector<CheckPointZ>& r);

  void Start() override;
  void OnPlayerEnter(PlayerZ& player) override;
  void Toggle(bool on);
  bool IsMine(std::string_view id) const;
  bool IsMine(const RoomDataZ& room) const;
};
