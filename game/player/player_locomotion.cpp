// The movement steps of PlayerZ: stick input, gravity, ground and landing, ladders, ledge
// climbing, jumps, flying and swimming, and the animation state.
#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_system.h"
#include "game/flow/booster_manager_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/items/storage_manager_z.h"
#include "game/player/camera/rotator_z.h"
#include "game/player/cast_extension.h"
#include "game/player/graphic/character_animator_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/player/graphic/character_sound_config_z.h"
#include "game/player/ground_object_z.h"
#include "game/player/input/input_manager_z.h"
#include "game/player/input/ui_touch_panel_z.h"
#include "game/player/player_move_configs_z.h"
#include "game/player/player_trigger_manager_z.h"
#include "game/player/player_z.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
namespace math = engine::math;

const Vector3 kUp{0, 1, 0};

// A new asset's values, for a player wired without one.
const PlayerMoveConfigsZ& Configs(const PlayerMoveConfigsZ* c) {
  static const PlayerMoveConfigsZ kDefaults;
  return c ? *c : kDefaults;
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp) {
  // A near-zero direction gives the identity rotation, since normalising it would produce NaN. The
  // test is on the squared length, so the limit is a length of 0.00001.
  if (glm::dot(forward, forward) < 1e-10f) return Quaternion(1, 0, 0, 0);
  return glm::quatLookAtLH(glm::normalize(forward), up);
}

Vector3 SafeNormalize(const Vector3& v) {
  const float len = glm::length(v);
  return len > 0.00001f ? v / len : Vector3(0);
}

// Signed angle in (-180, 180].
float Wrap180(float a) {
  // fmod keeps the sign of its first argument, hence the correction below: 190 becomes 370, then
  // 10, then -170, while -270 becomes -90, is lifted to 270 and returns 90.
  a = std::fmod(a + 180.0f, 360.0f);
  if (a < 0) a += 360.0f;
  return a - 180.0f;
}

// Halfway from a to b the short way round.
float HalfwayAngle(float a, float b) { return a + Wrap180(b - a) * 0.5f; }

// Stays silent for an empty list or without an audio manager. The index is used unchecked, so this
// relies on Range leaving out its upper bound.
void PlayRandom(const std::vector<engine::AudioClip*>& clips) {
  if (clips.empty()) return;
  auto* audio = KeltoExtension::AudioManager::Ins();
  if (!audio) return;
  const int i = engine::Random::Shared().Range(0, static_cast<int>(clips.size()));
  audio->PlaySFX(clips[static_cast<size_t>(i)]);
}

// While this is true, OnMoveInput and UpdateFlyAndSwim ignore the down input.
bool PanelTouched() { return UITouchPanelZ::isTouched(); }

}  // namespace

// The ladder speed replaces the others, while the vehicle and boost speeds are added to the base.
// OnMoveInput leaves through its ladder branch before it asks for this.
float PlayerZ::MoveSpeed() const {
  const PlayerMoveConfigsZ& c = Configs(moveConfigs);
  if (IsClimbingLadder) return c.ClimbLadderSpeed;
  CharacterGraphicZ* g = graphic.Get();
  return c.BaseMoveSpeed + (g && g->HasVehicle() ? c.VehicleBoostSpeed : 0) +
         (IsSpeedUp ? c.BoostSpeedValue : 0);
}

Vector3 PlayerZ::FeetOffset() const {
  if (!controller) return Vector3(0);
  return controller->center() - Vector3(0, controller->height() * 0.5f, 0);
}

Vector3 PlayerZ::FeetPosition() const { return transform().position() + FeetOffset(); }

// Turns the stick into velocities and a facing; the capsule itself is moved by GravityAndMove. The
// ladder branch returns early, so footsteps, ice and normal walking don't apply there.
void PlayerZ::OnMoveInput(const Vector2& input) {
  if (!IsActivated || !IsAlive) return;
  CharacterGraphicZ* g = graphic.Get();
  const PlayerMoveConfigsZ& c = Configs(moveConfigs);
  const float dt = engine::Time::deltaTime();
  moveMagnitude = glm::length(input);
  if (g) g->SetSpeed(moveMagnitude > 0.01f ? 1.0f : 0.0f);
  engine::Camera* cam = MainCamera();
  // Only the camera's yaw is used, so looking up or down neither tilts nor slows the walk. With a
  // yaw of 90, a stick of (0, 1) becomes the world direction (1, 0, 0).
  const float camYaw = cam ? cam->transform().eulerAngles().y : 0.0f;
  const Vector3 dir = math::Euler({0, camYaw, 0}) * Vector3(input.x, 0, input.y);

  if (IsClimbingLadder) {
    // An idle stick clears x and z too, so the character hangs still instead of drifting sideways
    // with its last velocity.
    if (glm::dot(input, input) < 1e-10f) charVelocity = Vector3(0);
    charVelocity.y = input.y * c.ClimbLadderUpSpeed;
    if (g) g->SetClimbVertical(input.y < 0);
    if (g && glm::dot(input, input) >= 1e-10f) {
      // The longer axis picks the animation, and a tie goes sideways: (0.5, 0.5) plays the climb
      // to the right.
      g->SetClimbMovement(std::abs(input.y) > std::abs(input.x) ? ClimbMovement::CLIMB_VERTICAL
                          : input.x > 0                         ? ClimbMovement::CLIMB_RIGHT
                                                                : ClimbMovement::CLIMB_LEFT);
    }
    if (!g) return;
    // At the foot of the ladder the character turns where the stick points instead of towards the
    // ladder, so it can walk away. This branch leaves the x and z velocity as they were.
    if (isGrounded) {
      const Vector3 flat(dir.x, 0, dir.z);
      if (glm::dot(flat, flat) > 1e-10f) g->SetTargetRotation(LookRotation(flat));
      g->UpdateRotation();
      return;
    }
    // Up crossed with forward is the character's right: a forward of (0, 0, 1) gives (1, 0, 0). A
    // positive input.x thus moves right along the ladder, whatever the camera's yaw.
    const Vector3 side = SafeNormalize(glm::cross(kUp, g->transform().forward()));
    charVelocity.x = input.x * side.x * c.ClimbLadderSideSpeed;
    charVelocity.z = input.x * side.z * c.ClimbLadderSideSpeed;
    g->SetTargetRotation(LookRotation(directionToLadder, g->transform().up()));
    g->UpdateRotation();
    return;
  }

  const float speed = MoveSpeed();
  // On ice the stick sets the full speed at once, but letting go only fades it: at a dt of 0.02
  // each call removes 1.6%, so 5 becomes 4.92. Only x and z are copied, which leaves the vertical
  // velocity to gravity.
  if (isOnIce) {
    if (moveMagnitude > 0.01f)
      iceVelocity = dir * speed;
    else
      iceVelocity = glm::mix(iceVelocity, Vector3(0), math::Clamp01(dt * 0.8f));
    charVelocity.x = iceVelocity.x;
    charVelocity.z = iceVelocity.z;
  } else {
    charVelocity.x = dir.x * speed;
    charVelocity.z = dir.z * speed;
  }

  isMoving = moveMagnitude > 0.01f;
  if (isMoving) {
    OnMove();
    FootStep();
    if (isTPS && g) {
      // Kept in a member because UpdateFlyAndSwim builds the swimming pose from it.
      lookRotate = LookRotation(dir);
      InputManagerZ* in = InputManagerZ::Ins();
      const bool upOrDown = in && (in->IsPressingUp || (in->IsPressingDown && !PanelTouched()));
      if (IsSwimming && upOrDown) {
        // Swimming up or down while moving tilts the body halfway between the travel direction and
        // the vertical pose. A look pitch of 0 and a swim pitch of 270 give -45, because
        // HalfwayAngle takes the short way round.
        const Vector3 look = math::EulerAngles(lookRotate);
        const Vector3 swim = math::EulerAngles(swimRotate);
        g->SetTargetRotation(
            math::Euler({HalfwayAngle(look.x, swim.x), look.y, HalfwayAngle(look.z, swim.z)}));
      } else {
        g->SetTargetRotation(lookRotate);
      }
    }
  }
  // With isTPS off, the graphic takes the rotator's yaw directly, even while the stick is idle.
  if (!isTPS && g) {
    RotatorZ* r = rotator.Get();
    const float yaw = r ? r->transform().eulerAngles().y : transform().eulerAngles().y;
    g->SetRotation(math::Euler({0, yaw, 0}));
  }
}

void PlayerZ::FootStep() {
  CharacterGraphicZ* g = graphic.Get();
  const bool flying = IsFlying();
  if ((g && g->HasVehicle()) || !(isGrounded || flying || IsSwimming) || IsClimbing ||
      IsDoingAction()) {
    walkCaller.ResetNextTime();
    return;
  }
  // Call stands first in the condition, so it also runs while swimming or flying, when no sound
  // follows.
  if (walkCaller.Call() && !IsSwimming && !flying && soundConfigs)
    PlayRandom(soundConfigs->footStepRunSounds);
}

// Fades the outside push towards zero. The clamp stops a long frame from overshooting and
// reversing the push: a dt of 0.5 at a speed of 5 would give 2.5, but counts as 1.
void PlayerZ::UpdateEnvForce(float dt) {
  envForce =
      glm::mix(envForce, Vector3(0), math::Clamp01(dt * Configs(moveConfigs).EnvReduceSpeed));
}

void PlayerZ::GravityAndMove(float dt) {
  if (!controller || !controller->enabled()) return;
  const PlayerMoveConfigsZ& c = Configs(moveConfigs);
  // In flight UpdateFlyAndSwim sets the vertical velocity, so gravity must stay out of it.
  if (!IsFlying()) {
    charVelocity.y -= c.Gravity * dt;
    // The limit is a negative number, so max caps the fall: with a limit of -20, a velocity of -25
    // becomes -20. envForce is added later and is not capped.
    charVelocity.y = std::max(charVelocity.y, c.MinFallVelocity);
  }
  // Platforms move on the frame clock, the physics world only in its steps: catch it up so the
  // capsule sweeps against where a deck is now, or a rising deck swallows the feet for a frame.
  engine::Physics::Get().SyncTransforms();
  controller->Move((charVelocity + envForce) * dt);
}

void PlayerZ::CheckGround(float dt) {
  if (IsClimbing || !controller) return;
  const PlayerMoveConfigsZ& c = Configs(moveConfigs);
  const bool flying = IsFlying();
  // Flying in water counts as standing on the ground, without a cast, so the jump count and the
  // recorded fall are cleared.
  if (flying && IsSwimming) {
    IsJumping = false;
    isGrounded = true;
    minVelY = 0;
    SetJumpCount(0);
    return;
  }
  const float r = controller->radius();
  // The sphere is 0.01 smaller than the capsule and its centre sits 0.01 higher than the capsule's
  // lower one, so its underside starts 0.02 above the feet, clear of the floor being stood on.
  const CastResultData& cast = CastExtension::SphereCast(
      transform(), c.GroundCast.Direction, FeetOffset() + Vector3(0, r + 0.01f, 0), r - 0.01f,
      c.GroundCast.Distance, c.GroundCast.Layer, true);
  const float vy = charVelocity.y + envForce.y;
  // Floor contact counts only while moving down; otherwise the floor still within reach would end
  // a jump in its first frames. On a ladder any contact counts.
  const bool ground = cast.IsHit && (IsClimbingLadder || vy < 0);
  if (!ground) {
    // Remembers the fastest fall since the last reset, which Landing uses to judge the impact and
    // CheckClimb to refuse a grab.
    minVelY = std::min(minVelY, vy);
    isGrounded = false;
    return;
  }
  // Copied because the cast record is reused, so a cast made by the calls below can't change this
  // hit.
  const engine::RaycastHit hit = cast.Hit;
  const Vector3 pos = transform().position();
  const Vector3 centre = pos + controller->center();
  // A contact far from the capsule's axis means it rests on an edge. The push leads away from the
  // contact point and builds up each frame: an offset of 0.3 at a dt of 0.02 and a factor of 100
  // adds 0.6.
  if (glm::length(Vector2(centre.x - hit.point.x, centre.z - hit.point.z)) > c.NoSlipDistance) {
    envForce.x += (pos.x - hit.point.x) * dt * c.EdgeFallFactor;
    envForce.z += (pos.z - hit.point.z) * dt * c.EdgeFallFactor;
  }
  if (hit.collider)
    if (auto* groundObject = hit.collider->gameObject().GetComponent<IGroundObjectZ>()) {
      groundObject->OnPlayerLanded(*this);
      // A skipped landing leaves isGrounded, the jump count and minVelY untouched by this method.
      if (groundObject->IsSkipPlayerLanded(*this)) return;
    }
  // A small constant downward speed keeps the next check's vy below zero, so the character stays
  // grounded without gravity piling up.
  if (!IsJumping && FeetPosition().y - hit.point.y < 0.3f) charVelocity.y = -1;
  lastTimeInGround = engine::Time::time();
  // Must come before the resets below: isGrounded still tells whether the character was in the
  // air, and minVelY still holds the speed of the fall.
  if (!isGrounded && !flying && !IsSwimming) Landing();
  SetJumpCount(0);
  IsJumping = false;
  minVelY = charVelocity.y + envForce.y;
  isGrounded = true;
}

void PlayerZ::Landing() {
  const PlayerMoveConfigsZ& c = Configs(moveConfigs);
  BoosterManagerZ* boosters = BoosterManagerZ::Ins();
  if (charVelocity.y < c.DieByFall && (!boosters || boosters->BlockCount <= 0)) {
    Die(false, false);
    return;
  }
  if (IsFlying() && IsSwimming) return;
  charVelocity.x = 0;
  charVelocity.z = 0;
  CharacterAnimatorZ* anim = Animator();
  // The limits are negative and tested from the hardest down. With -20 for hard and -10 for
  // normal, -25 is a hard landing, -12 a normal one, -6 only raises dust and -3 only plays the
  // sound. The return keeps the normal landing sound from joining the hard one.
  if (minVelY <= c.HardLandingVelocity) {
    if (engine::ParticleSystem* p = landParticle.Get()) p->Play();
    if (soundConfigs) PlayRandom(soundConfigs->hardLandingSounds);
    if (anim) anim->Landing(LandingType::Hard);
    return;
  }
  if (minVelY <= c.NormalLandingVelocity) {
    if (engine::ParticleSystem* p = landParticle.Get()) p->Play();
    if (anim) anim->Landing(LandingType::Normal);
  } else if (minVelY <= c.NormalLandingVelocity * 0.5f) {
    // A jump's landing still lifts a little dust; stepping off a kerb does not.
    if (engine::ParticleSystem* p = landParticle.Get()) p->Emit(kSoftLandingDust);
  }
  if (soundConfigs) PlayRandom(soundConfigs->landingSounds);
}

void PlayerZ::CheckDeadGround() {
  if (!controller) return;
  const PlayerMoveConfigsZ& c = Configs(moveConfigs);
  // Only a fall of 5 units per second or faster is tested, so walking over such ground does
  // nothing here.
  if (charVelocity.y + envForce.y > -5) return;
  const float r = controller->radius();
  const CastResultData& cast = CastExtension::SphereCast(
      transform(), c.GroundCast.Direction, FeetOffset() + Vector3(0, r + 0.01f, 0), r - 0.01f,
      c.CastDeadGroundDistance, c.DeadGroundLayer, false);
  if (!cast.IsHit || !cast.Hit.collider) return;
  const engine::Collider& hit = *cast.Hit.collider;
  if (hit.CompareTag("Trap") || hit.CompareTag("DeadGround")) OnHitTrapGround();
}

void PlayerZ::CheckLadder() {
  // LadderLock holds this flag for half a second after a jump; without it the ray would catch the
  // same ladder again at once.
  if (stopClimbing) {
    IsClimbingLadder = false;
    return;
  }
  if (!IsCarryingNormal()) return;
  if (IsFlying() || IsSwimming) {
    IsClimbingLadder = false;
    return;
  }
  CharacterGraphicZ* g = graphic.Get();
  if (!g || !controller) return;
  const PlayerMoveConfigsZ& c = Configs(moveConfigs);
  const CastResultData& cast =
      CastExtension::RayCast(g->transform(), c.LadderCast.Direction, c.LadderCast.StartOffset,
                             controller->radius() + c.LadderCast.Distance, c.LadderCast.Layer);
  IsClimbingLadder = cast.IsHit;
  if (!cast.IsHit) return;
  // The surface normal points out of the ladder, so its opposite faces it; OnMoveInput turns the
  // graphic that way.
  directionToLadder = -cast.Hit.normal;
  jumpCount = 0;
  // This replaces the speed gravity has built up. moveMagnitude has no sign, so the result is
  // upward or zero; OnMoveInput writes the signed value.
  charVelocity.y = moveMagnitude * c.ClimbLadderUpSpeed;
}

// Looks for a ledge with two downward probes, one per hand, ahead of the capsule. Both must hit a
// surface flat enough, and a standing body must fit above it, before Climb starts. A fall that has
// reached DeadFallVelocity can't be caught.
void PlayerZ::CheckClimb() {
  const PlayerMoveConfigsZ& c = Configs(moveConfigs);
  const ClimbConfig& cc = c.ClimbConfig;
  if (!IsCarryingNormal() || IsFlying() || IsSwimming || minVelY <= c.DeadFallVelocity) return;
  CharacterGraphicZ* g = graphic.Get();
  if (!g || !controller || !controller->enabled()) return;
  const float r = controller->radius();
  const Vector3 forward = math::Euler({0, g->transform().eulerAngles().y, 0}) * Vector3(0, 0, 1);
  const Vector3 start =
      FeetPosition() + forward * (cc.RaycastZ + r) + Vector3(0, cc.RaycastHeight, 0);
  const Vector3 side = SafeNormalize(glm::cross(g->transform().forward(), kUp));
  const Vector3 down(0, -1, 0);

  const CastResultData& a = CastExtension::SphereCastAt(
      start + side * cc.HandDistance, down, cc.RaycastRadius, cc.RaycastDistance, cc.Layer, true);
  if (!a.IsHit) return;
  const engine::RaycastHit handA = a.Hit;  // the next probe reuses the record
  const CastResultData& b = CastExtension::SphereCastAt(
      start - side * cc.HandDistance, down, cc.RaycastRadius, cc.RaycastDistance, cc.Layer, true);
  if (!b.IsHit) return;
  // Degrees between the normal and straight up. The clamp matters because rounding can push the
  // dot product just past 1, where acos returns NaN.
  auto angle = [](const Vector3& n) {
    const float len = glm::length(n);
    if (len <= 0) return 0.0f;
    return std::acos(std::clamp(glm::dot(n / len, kUp), -1.0f, 1.0f)) * math::kRad2Deg;
  };
  if (angle(handA.normal) >= cc.AngleThreshold || angle(b.Hit.normal) >= cc.AngleThreshold) return;
  const Vector3 point = (handA.point + b.Hit.point) * 0.5f;
  const float h = controller->height();
  // The tested capsule is slightly slimmer and shorter than the real one, so the ledge itself
  // doesn't count as an obstacle: at a height of 1.8 it spans 0.11 to 1.69 above the point.
  if (engine::Physics::Get().CheckCapsule(
          point + Vector3(0, r + 0.1f, 0), point + Vector3(0, h - r - 0.1f, 0), r - 0.01f,
          {.layerMask = cc.Layer, .triggers = engine::QueryTriggerInteraction::Ignore}))
    return;
  climbingPoint = point;
  Climb();
}

// First of two stages: a 0.1 second move to the hanging position, then ClimbUp, started by the
// animation or the timeout. climbingPoint must be set before, as both stages aim at it.
void PlayerZ::Climb() {
  const ClimbConfig& cc = Configs(moveConfigs).ClimbConfig;
  if (GameplayManagerZ* gm = GameplayManagerZ::Ins()) transform().SetParent(&gm->transform(), true);
  if (!isTPS)
    if (RotatorZ* r = rotator.Get()) {
      r->SetTargetAngleX(0);
      r->SetAngleX(0);
    }
  isGrounded = IsClimbing = IsClimbingStep1 = true;
  IsJumping = false;
  // Forgets the fall that led to the grab, so the next landing isn't judged by it.
  minVelY = 0;
  // With the controller off GravityAndMove returns at once, and only the tweens move the
  // character.
  controller->SetEnabled(false);
  SetJumpCount(0);
  // Positions of the transform that put the feet on the ledge point.
  const Vector3 toTransform = -FeetOffset();
  if (PlayerTriggerManagerZ* triggers = triggerManager.Get())
    triggers->CheckExitTrigger(climbingPoint + toTransform);
  charVelocity = Vector3(0);

  const Vector3 pos = transform().position();
  // Keeps the character's side of the ledge but limits the distance: 0.8 away with a ClimbStep of
  // 0.5 becomes 0.5 in the same direction. The y of this vector holds world z.
  Vector2 flat(pos.x - climbingPoint.x, pos.z - climbingPoint.z);
  if (glm::length(flat) > cc.ClimbStep) flat = glm::normalize(flat) * cc.ClimbStep;
  // The feet start BeginOffset below the ledge, wherever the graphic sits in the capsule.
  const Vector3 begin(climbingPoint.x + flat.x, climbingPoint.y - cc.BeginOffset + toTransform.y,
                      climbingPoint.z + flat.y);
  climbTween_.Kill();
  climbTween_ = engine::TweenSystem::Current().Move(transform(), begin, 0.1f);
  if (soundConfigs) PlayRandom(soundConfigs->climbSounds);
  if (CharacterAnimatorZ* anim = Animator()) anim->Climb([this] { ClimbUp(); });
  // A wait left from an earlier climb would otherwise cut this one's first stage short.
  StopTask(climbWait_);
  climbWait_ = StartTask(ClimbUpLate());
}

// The hands normally reach the ledge on the clip's "climb" event; a model without that clip
// must not hang the character on the wall.
engine::Task PlayerZ::ClimbUpLate() {
  co_await engine::Wait(kClimbEventTimeout);
  ClimbUp();
}

void PlayerZ::ClimbUp() {
  // Both the animation event and the timeout may arrive; the first clears the flag and the second
  // does nothing.
  if (!IsClimbingStep1) return;
  IsClimbingStep1 = false;
  const ClimbConfig& cc = Configs(moveConfigs).ClimbConfig;
  const Vector3 p = transform().position();
  const Vector3 target = climbingPoint - FeetOffset();
  std::vector<Vector3> path;
  // Start, corner, ten curve points and the target make 13.
  path.reserve(13);
  path.push_back(p);
  // Rises straight up to 0.6 below the final height before moving across, so the body doesn't cut
  // through the wall.
  Vector3 q(p.x, target.y - 0.6f, p.z);
  path.push_back(q);
  // Each step closes 20% of the remaining height but only 10% of the horizontal gap, so the path
  // bends over the edge. After ten steps about 0.06 of the height and 35% of the horizontal gap
  // remain for the last segment.
  for (int i = 0; i < 10; ++i) {
    q.x += (target.x - q.x) * 0.1f;
    q.z += (target.z - q.z) * 0.1f;
    q.y += (target.y - q.y) * 0.2f;
    path.push_back(q);
  }
  path.push_back(target);
  climbTween_.Kill();
  engine::PathOptions options;
  options.type = engine::PathType::Linear;
  options.resolution = 10;
  climbTween_ =
      engine::TweenSystem::Current().Path(transform(), std::move(path), cc.TimeDo, options);
  climbTween_.SetEase(cc.DoEase).OnComplete([this] {
    // Until this is cleared, CheckGround, NormalJump and UpdateAnimationState all return early.
    IsClimbing = false;
    if (controller) controller->SetEnabled(true);
    if (PlayerTriggerManagerZ* triggers = triggerManager.Get()) triggers->CheckEnterTrigger();
    if (CharacterAnimatorZ* anim = Animator()) anim->SwitchState(AnimationState::Locomotion);
  });
}

void PlayerZ::NormalJump() {
  if (IsFlying() && IsSwimming) return;
  // With a maximum of 2, counts 0 and 1 may jump and 2 is refused. Ground contact, a ladder or a
  // ledge sets the count back to zero.
  if (jumpCount >= maxJumpCount() || IsClimbing) return;
  OnJump();
  SetJumpCount(jumpCount + 1);
  const PlayerMoveConfigsZ& c = Configs(moveConfigs);
  Jump(HighJumpOn ? c.HighJumpForce : c.NormalJumpForce);
}

// Neither checks nor raises the jump count, so it works even when the normal jumps are used up.
void PlayerZ::SupperJump(float force) {
  if (!IsFlying()) Jump(force);
}

void PlayerZ::Jump(float force) {
  if (soundConfigs) PlayRandom(soundConfigs->jumpSounds);
  if (CharacterAnimatorZ* anim = Animator()) anim->Jump();
  // Restarting the lock keeps an earlier jump's timer from releasing the ladder too soon.
  StopTask(ladderLock_);
  ladderLock_ = StartTask(LadderLock());
  IsJumping = true;
  // Replaces the vertical velocity instead of adding to it, so a jump during a fall gets its full
  // force.
  charVelocity.y = force;
  // Moves right away, with one step of gravity already taken off: a force of 10 with a gravity of
  // 20 and a dt of 0.02 leaves 9.6.
  GravityAndMove(engine::Time::deltaTime());
}

engine::Task PlayerZ::LadderLock() {
  IsClimbingLadder = false;
  stopClimbing = true;
  co_await engine::Wait(0.5f);
  stopClimbing = false;
}

void PlayerZ::UpdateFlyAndSwim(float dt) {
  const PlayerMoveConfigsZ& c = Configs(moveConfigs);
  // Eases before the input is read, so a new target takes effect on the next call. From 0 towards
  // 4, at an update speed of 5 and a dt of 0.02, the first step gives 0.4. It also runs outside
  // flight and water, letting old speed die away.
  flyVelocity += (targetFlyVelocity - flyVelocity) * math::Clamp01(c.FlyVelocityUpdateSpeed * dt);
  if (!IsFlying() && !IsSwimming) {
    targetFlyVelocity = 0;
    return;
  }
  InputManagerZ* in = InputManagerZ::Ins();
  float target = 0, pose = 0;
  // Up wins when both inputs are held.
  if (in && in->IsPressingUp) {
    target = c.FlyVelocity;
    pose = -90;
  } else if (in && in->IsPressingDown && !PanelTouched()) {
    target = -c.FlyVelocity;
    pose = 90;
  } else {
    // Without input the character glides to a stop, and in water this also overrides the pull of
    // gravity.
    targetFlyVelocity = 0;
    charVelocity.y = flyVelocity;
    return;
  }
  targetFlyVelocity = target;
  if (IsSwimming) {
    CharacterGraphicZ* g = graphic.Get();
    if (g) g->SetSpeed(1);
    const Vector3 look = math::EulerAngles(lookRotate);
    swimRotate = math::Euler({look.x + pose, look.y, look.z});
    // While the stick moves the character, OnMoveInput sets the blended tilt instead.
    if (g && moveMagnitude == 0) g->SetTargetRotation(swimRotate);
  }
  charVelocity.y = flyVelocity;
}

void PlayerZ::UpdateAnimationState() {
  CharacterAnimatorZ* anim = Animator();
  // A climb or an action plays its own animation, which a state change here would interrupt.
  if (!anim || IsClimbing || anim->IsDoingAction() || !IsAlive) return;
  AnimationState state = AnimationState::Falling;
  if (IsClimbingLadder)
    state = AnimationState::ClimbLadder;
  else if (IsSwimming)
    state = AnimationState::LocomotionSwim;
  else if ((isGrounded || IsFlying() || IsSwimming) && !IsJumping)
    state = AnimationState::Locomotion;
  // Switching only on a change avoids requesting the running state again on every call.
  if (state != anim->CurrentState()) anim->SwitchState(state);
}
