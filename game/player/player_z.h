#pragma once
// The player's character: life state, the per-frame order of its movement, actions, death and
// revival, teleports and the view. The movement steps themselves live in player_locomotion.cpp.
#include <functional>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/player/graphic/animation_types.h"
#include "kit/caller.h"

class BossZ;
class CharacterAnimatorZ;
class CharacterModelZ;
class CharacterGraphicZ;
class CharacterSoundConfigZ;
class InteractableTriggerZ;
class ItemZ;
class PlayerMoveConfigsZ;
class PlayerTriggerManagerZ;
class RotatorZ;
class SkinDataZ;
class StorageManagerZ;
namespace engine {
class Camera;
class CharacterController;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

class PlayerZ : public engine::Component {
 public:
  // Fields, in the order the editor shows them.
  PlayerMoveConfigsZ* moveConfigs = nullptr;
  CharacterSoundConfigZ* soundConfigs = nullptr;
  KeltoExtension::DelayCaller walkCaller{0.3f};
  engine::Ref<engine::Camera> _mcamera;  // empty: the main camera
  engine::Ref<CharacterGraphicZ> graphic;
  engine::Ref<engine::ParticleSystem> groundParticle;
  engine::Ref<engine::ParticleSystem> landParticle;
  engine::Ref<engine::GameObject> shield;
  bool isTPS = true;
  engine::CharacterController* controller = nullptr;  // same object, taken at creation
  engine::Ref<RotatorZ> rotator;
  engine::Ref<PlayerTriggerManagerZ> triggerManager;
  engine::Ref<StorageManagerZ> storage;
  int jumpCount = 0;
  float flyVelocity = 0;
  float targetFlyVelocity = 0;
  float lastTimeInGround = 0;
  float minVelY = 0;
  float moveMagnitude = 0;
  bool isMoving = false;
  bool isGrounded = false;
  engine::Ref<InteractableTriggerZ> attacker;
  engine::Vector3 climbingPoint{0};
  engine::Vector3 charVelocity{0};
  engine::Vector3 envForce{0};
  engine::Vector3 directionToLadder{0, 0, 1};
  engine::Quaternion swimRotate{1, 0, 0, 0};
  engine::Quaternion lookRotate{1, 0, 0, 0};
  engine::Vector3 iceVelocity{0};
  bool stopClimbing = false;
  bool isOnIce = false;

  // Written by boosters, screens, cut-scenes and level objects.
  bool IsClimbingLadder = false;
  bool HighJumpOn = false;
  bool IsSpeedUp = false;
  bool DoubleJumpOn = false;
  bool IsActivated = false;
  bool IsSwimming = false;
  // Read by all, written only here.
  bool IsAlive = true;
  bool IsInvincible = false;
  bool IsClimbing = false;
  bool IsClimbingStep1 = false;
  bool IsJumping = false;

  // Particles a jump's landing lifts when it is too soft for the full dust puff.
  static constexpr int kSoftLandingDust = 6;

  static inline engine::Event<> OnMove;
  static inline engine::Event<> OnDead;
  static inline engine::Event<> OnRevive;
  static inline engine::Event<> OnJump;
  static inline engine::Event<int> OnUpdateJumpCount;
  static inline engine::Event<> OnHitTrapGround;
  // Up and down controls on (swimming) or off, for the play screen: the player never reaches
  // into a screen.
  static inline engine::Event<bool> OnToggleSwimControls;

  static void Reflect(engine::Reflector<PlayerZ>& r);

  // Derived.
  int JumpCount() const { return jumpCount; }
  void SetJumpCount(int value);  // raises OnUpdateJumpCount, also when unchanged
  int maxJumpCount() const { return DoubleJumpOn ? 2 : 1; }
  engine::Vector3 Velocity() const { return charVelocity + envForce; }
  bool IsFlying() const;
  bool IsGrounded() const { return isGrounded || IsFlying() || IsSwimming; }
  bool IsInSpecialAction() const { return IsClimbing; }
  bool CanAction() const;
  bool IsCarryingNormal() const;
  engine::CharacterController* Controller() const { return controller; }
  CharacterGraphicZ* Graphic() const;
  StorageManagerZ* Storage() const;
  // Move speed on foot, with vehicle and speed booster; the ladder speed on a ladder.
  float MoveSpeed() const;
  CharacterModelZ* Model() const;
  CharacterAnimatorZ* Animator() const;
  bool IsDoingAction() const;  // the animator plays an action
  // The capsule's bottom relative to the transform (the transform sits at the capsule's middle).
  engine::Vector3 FeetOffset() const;
  engine::Vector3 FeetPosition() const;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Operations for other objects.
  void Die(bool canRevive, bool mustDie);
  void Revive();
  void SetPosition(engine::Transform* point, bool refocus);
  void SetPosition(const engine::Vector3& position, const engine::Quaternion& rotation);
  void ActiveIfAlive();
  void Deactive();
  void SmoothRefocus();
  void ToggleShield(bool active);
  void ToggleView(bool value);
  void UpdateData();
  void ChangeCharacter(SkinDataZ* skin);  // ChangeModel of the graphic
  void OffSwimming();
  void Action(ActionType type, engine::Transform* target, std::function<void()> callback,
              std::function<void()> finish);
  void PickUp(ItemZ* item, engine::Transform* target, std::function<void()> finish);
  void Collect(ItemZ* item);
  void Look(engine::Transform* target);
  void Attack(BossZ* boss);
  void NormalJump();
  void SupperJump(float force);
  void Jump(float force);
  void AddEnvForce(const engine::Vector3& value) { envForce += value; }
  void RemoveGravity() { charVelocity.y = 0; }
  void StopMove() { charVelocity = engine::Vector3(0); }
  void OnChangeHolding();

  // Input channels (the joystick's move input, the camera panel's drag).
  void OnMoveInput(const engine::Vector2& input);
  void OnLookInput(const engine::Vector2& input);

  // The per-frame steps, in the order Update runs them.
  void UpdateCameraPivot();
  void UpdateEnvForce(float dt);
  void GravityAndMove(float dt);
  void CheckInteraction();
  void CheckLadder();
  void CheckClimb();
  void CheckGround(float dt);
  void CheckDeadGround();
  void UpdateFlyAndSwim(float dt);
  void UpdateAnimationState();

 private:
  void SubscribeParts();
  void Landing();
  void Climb();
  void ClimbUp();
  void FootStep();
  void PlayCollect(ItemZ* item);
  void DevShortcuts();
  engine::Task LadderLock();
  engine::Task ClimbUpLate();
  engine::Task OpenAfterDeath(bool canRevive);
  engine::Task UpdateDataWhenLoaded();
  engine::Camera* MainCamera() const;

  static constexpr float kClimbEventTimeout = 1;
  engine::TaskHandle ladderLock_;
  engine::TaskHandle climbWait_;
  engine::TaskHandle deathTask_;
  engine::Tween climbTween_;
  engine::Subscription moveSub_, lookSub_, viewSub_, skinSub_, oldModelSub_, newModelSub_,
      holdingSub_;
};
