#pragma once
// A boss: a guard with hit points that only the player's required item (the rocket launcher)
// can take. Once beaten it is stored as such, so it stays dead and its door open for good.
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "game/enemies/police_bot_z.h"
#include "game/flow/data/boss_data_z.h"
#include "game/items/item_data_z.h"
#include "game/level/toggler_group_z.h"
#include "game/player/camera/camera_view_group_z.h"

class BossZ : public PoliceBotZ {
 public:
  int totalHP = 5;
  std::string nameBoss;
  ItemDataZ* requireItem = nullptr;
  BossDataZ* data = nullptr;
  engine::Ref<TogglerGroupZ> door;
  engine::Ref<CameraViewGroupZ> dieViewGroup;
  float timeWaitOpenDoor = 0;  // data only
  engine::Ref<engine::GameObject> startTrigger;
  engine::Ref<engine::Transform> AttackPoint;

  static inline engine::Event<std::string_view> OnStartAttack;
  static inline engine::Event<> OnEndAttack;
  static inline engine::Event<int, int> OnUpdateHP;  // current, total

  int currentHP() const { return currentHP_; }
  void SetCurrentHP(int hp);
  // Ready, alive and with hit points left: what a rocket may still hurt.
  bool CanBeAttack() const { return canBeAttack_; }
  bool IsDefeated() const { return data && data->IsDefeated(); }
  // Where rockets aim: the attack point, else the boss itself.
  engine::Vector3 AimPosition() const;

  void TakeDamage();
  void Die();
  void Ready() override;
  void Init() override;
  void Calculating() override;

  static void Reflect(engine::Reflector<BossZ>& r);

 protected:
  void ResetOnReplay() override;

 private:
  void OpenDoor();

  int currentHP_ = 0;
  bool canBeAttack_ = false;
  bool initialised_ = false;
  engine::Subscription doorSub_;
};
