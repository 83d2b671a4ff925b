#pragma once
// The hungry monster that blocks a door until it has eaten what it asks for: it grows with each
// item, then walks to the door, smashes it and rests aside. The bear's bowl: filled, it sends
// its bear to eat.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "game/enemies/ice_bear_move.h"
#include "game/enemies/monster_animator_z.h"
#include "game/items/breakables_z.h"
#include "game/items/collect_item_obstacle_z.h"

class MonsterZ : public CollectItemObstacleZ {
 public:
  float timeEat = 1;
  float moveSpeed = 2;
  float sizeBoost = 0.2f;
  float timeComplete = 1;
  engine::Ref<MonsterAnimatorZ> animator;
  engine::Ref<engine::GameObject> eatParicle;
  engine::Ref<engine::ParticleSystem> loveParticle;
  engine::Ref<engine::Transform> graphic;
  std::vector<engine::Ref<engine::Transform>> paths;
  engine::Ref<engine::Transform> lastPoint;
  engine::Ref<BreakableObjectZ> door;
  engine::AudioClip* eatSound = nullptr;
  engine::AudioClip* completeSound = nullptr;
  bool isEating = false;
  engine::Quaternion targetQ{1, 0, 0, 0};

  bool Interactable() const override { return !isEating; }
  // 1 + sizeBoost per item eaten so far.
  float Size() const;
  bool IsWalking() const { return walkTween_.IsActive(); }

  void Init() override;
  void Consume(ItemDataZ* record) override;
  void GoToBreak();
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::Reflector<MonsterZ>& r);

 private:
  engine::Task Eat();
  engine::Task Complete();
  void Check();
  void Walk(std::vector<engine::Vector3> points, std::function<void()> arrived);
  void WalkToLastPoint();
  void ShowIcons(bool on);

  engine::Tween walkTween_;
  engine::Sequence growTween_;
};

class IceBearBowl : public CollectItemObstacleZ {
 public:
  engine::Ref<IceBearMove> bear;

  bool Interactable() const override { return true; }
  void Start() override;
  void OnDestroy() override { GoEating = nullptr; }

  static void Reflect(engine::Reflector<IceBearBowl>& r) {
    r.Base<CollectItemObstacleZ>().Field("bear", &IceBearBowl::bear);
  }
};
