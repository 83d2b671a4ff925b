#pragma once
// The one player character. For now it stands, falls and is placed; walking, jumping, climbing,
// swimming and death come with the full controller.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

class CharacterGraphicZ;
class PlayerTriggerManagerZ;
class SkinDataZ;
namespace engine {
class CharacterController;
class GameObject;
class Transform;
}  // namespace engine

class PlayerZ : public engine::Component {
 public:
  static constexpr float kGravity = -20;

  engine::Ref<PlayerTriggerManagerZ> triggerManager;
  engine::Ref<CharacterGraphicZ> graphic;
  engine::Ref<engine::GameObject> shield;
  bool IsActivated = false;
  bool IsAlive = true;
  bool IsInvincible = false;
  bool IsSwimming = false;
  engine::Vector3 charVelocity{0, 0, 0};

  static inline engine::Event<> OnDead;
  static inline engine::Event<> OnRevive;
  static inline engine::Event<> OnMove;
  static inline engine::Event<> OnJump;
  static inline engine::Event<int> OnUpdateJumpCount;
  static inline engine::Event<> OnHitTrapGround;

  static void Reflect(engine::Reflector<PlayerZ>& r);

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetPosition(engine::Transform* point, bool refocus);
  void SetPosition(const engine::Vector3& position, const engine::Quaternion& rotation);
  void Revive();
  void Deactive();
  void ActiveIfAlive();
  void UpdateData();
  void ChangeCharacter(SkinDataZ* skin);
  void ToggleShield(bool active);
  void ToggleView(bool isTps);
  void OffSwimming();

 private:
  engine::Task UpdateDataWhenLoaded();
  engine::CharacterController* controller_ = nullptr;
};
