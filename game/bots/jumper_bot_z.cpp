/*
 * Drives the visible rival: it picks the animation for the bot's state, probes for ground and
 * walls, and carries it over links. The controller hands its link crossings to this class, which
 * either passes them back as a jump or plays a climb. A climb is a chain of tweens, each started
 * by the completion of the one before: approach, pull-up to the top, then a walk to the
 * destination, where the controller's finish callback runs. The chain shares one tween id and one
 * flag, which the animation update and the stop path rely on.
 */
#include "game/bots/jumper_bot_z.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween_system.h"
#include "game/bots/climb_link.h"
#include "game/bots/jumper_bot_manager_z.h"
#include "game/bots/parkour_area_manager.h"
#include "game/flow/data/skin_data_z.h"
#include "game/player/graphic/character_animator_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/player/graphic/character_model_z.h"

namespace NPBot {

using engine::Ease;
using engine::TweenSystem;
using engine::Vector3;

void JumperBotZ::Reflect(engine::Reflector<JumperBotZ>& r) {
  r.Base<ParkourBot>()
      .Field("graphic", &JumperBotZ::graphic)
      .Field("climbJumpTime", &JumperBotZ::climbJumpTime)
      .Field("climbJumpForce", &JumperBotZ::climbJumpForce)
      .Field("climbStartOffset", &JumperBotZ::climbStartOffset)
      .Field("timeClimb", &JumperBotZ::timeClimb)
      .Field("climbLadderStartTime", &JumperBotZ::climbLadderStartTime)
      .Field("climbLadderSpeed", &JumperBotZ::climbLadderSpeed)
      .Field("groundCastRadius", &JumperBotZ::groundCastRadius)
      .Field("frontCheckDistance", &JumperBotZ::frontCheckDistance)
      .Field("groundCheckDistance", &JumperBotZ::groundCheckDistance)
      .Field("groundLayer", &JumperBotZ::groundLayer);
}

// The instance id makes the tween id differ between bots, so killing one bot's climb leaves the
// others climbing.
void JumperBotZ::Awake() {
  ParkourBot::Awake();
  // Built once: the id is read by every climb tween and every stop.
  climbTweenId_ = "bot_climb_id_" + std::to_string(instanceId());
}

void JumperBotZ::Start() {
  // From here on the controller's link crossings come to DoOffMeshLink, which must see to it that
  // finish is passed on.
  if (AgentController* c = controller.Get())
    c->OverrideOffMeshLink([this](const Vector3& destination, engine::GameObject* link,
                                  std::function<void()> finish) {
      DoOffMeshLink(destination, link, std::move(finish));
    });
}

void JumperBotZ::OnDestroy() { TweenSystem::Current().KillById(climbTweenId_); }

CharacterAnimatorZ* JumperBotZ::Animator() const {
  const CharacterGraphicZ* g = graphic.Get();
  const CharacterModelZ* model = g ? g->Model.Get() : nullptr;
  return model ? model->animator.Get() : nullptr;
}

float JumperBotZ::AgentSpeed() const {
  const AgentController* c = controller.Get();
  // The fallback of 1 keeps the speed-based tweens moving when there is no controller or its top
  // speed is zero.
  return c && c->MaxSpeed() > 0 ? c->MaxSpeed() : 1;
}

AnimationState JumperBotZ::BotState() const {
  // The order sets the priority: death wins over a suicide run, and that over a link. The
  // controller's own flag is read for links, so a plain jump shows as falling although this
  // class's isDoingOffMeshLink stays false.
  if (!isAlive) return AnimationState::Dead;
  if (IsSuiciding) return IsFalling ? AnimationState::Falling : AnimationState::Locomotion;
  const AgentController* c = controller.Get();
  return c && c->isDoingOffMeshLink() ? AnimationState::Falling : AnimationState::Locomotion;
}

void JumperBotZ::Calculation() {
  // A climb drives the animation itself.
  if (!isDoingOffMeshLink)
    if (CharacterAnimatorZ* a = Animator()) a->ChangeState(BotState());
  const AgentController* c = controller.Get();
  // A climb counts as moving even if the controller reports no movement, because tweens carry the
  // bot then.
  if (CharacterGraphicZ* g = graphic.Get())
    g->SetSpeed((c && c->IsMoving()) || isDoingOffMeshLink ? 1.0f : 0.0f);
}

bool JumperBotZ::CheckGround(engine::RaycastHit& hit, float fallSpeed) {
  // The probe starts one cast radius above the feet, so ground touching them is still ahead of it.
  // With the defaults a sphere of radius 0.2 travels 0.3 + 0.2 = 0.5, and a drop of -0.4 stretches
  // that to 0.9. groundCastRadius must stay above 0.1 for the sphere to have a size.
  const Vector3 origin = transform().TransformPoint(Vector3(0, groundCastRadius, 0));
  // A falling bot passes a frame's drop in one probe, however its sign is given.
  const float reach = groundCastRadius + groundCheckDistance + std::abs(fallSpeed);
  return engine::Physics::Get().SphereCast(origin, groundCastRadius - 0.1f, Vector3(0, -1, 0), hit,
                                           reach,
                                           {.layerMask = groundLayer,
                                            .ignoreHierarchy = &transform()});
}

bool JumperBotZ::CheckFront(engine::RaycastHit& hit) {
  const Vector3 origin = transform().TransformPoint(Vector3(0, groundCastRadius, 0));
  return engine::Physics::Get().Raycast(origin, transform().forward(), hit,
                                        groundCastRadius + frontCheckDistance,
                                        {.layerMask = groundLayer,
                                         .ignoreHierarchy = &transform()});
}

void JumperBotZ::OnConnected() {
  CharacterGraphicZ* g = graphic.Get();
  if (!g) return;
  // No skin, or the one already worn, leaves the model as it is; the view is switched on either
  // way.
  if (JumperBotManagerZ* glue = JumperBotManagerZ::Ins())
    if (SkinDataZ* skin = glue->GetRandomSkinData(); skin && skin != g->skin()) g->ChangeModel(skin);
  g->ToggleView(true);
}

int JumperBotZ::GetNearestAreaIndex() const {
  const ParkourAreaManager* manager = ParkourAreaManager::Ins();
  if (!manager) return 0;
  const float y = transform().position().y;
  const auto& areas = manager->Areas();
  // For entries at heights 0, 5 and 12, a bot at 3 gets index 1, and a bot at 20 gets 0. Areas
  // without a first point are passed over but still count in the index.
  for (size_t i = 0; i < areas.size(); ++i) {
    const ParkourArea* area = areas[i].Get();
    const AreaPointGroup* first = area ? area->FirstPointGroup.Get() : nullptr;
    const engine::Transform* point =
        first && !first->Points.empty() ? first->Points.front().Get() : nullptr;
    if (point && point->position().y > y) return static_cast<int>(i);
  }
  return 0;
}

void JumperBotZ::OnCompleteTarget() { isGoingBack = false; }

// Otherwise the flag is cleared only when the last tween of a climb completes, so an abandoned
// climb has to reset it here or the animation would stay locked out.
void JumperBotZ::StopOffMeshLink() {
  ParkourBot::StopOffMeshLink();
  isDoingOffMeshLink = false;
  TweenSystem::Current().KillById(climbTweenId_);
}

void JumperBotZ::DoOffMeshLink(const Vector3& destination, engine::GameObject* link,
                               std::function<void()> finish) {
  const ClimbLink* climb = link ? link->GetComponent<ClimbLink>() : nullptr;
  AgentController* c = controller.Get();
  // A ClimbLink without its point cannot be climbed and is jumped like an ordinary link. Past this
  // check both climbs may dereference ClimbPoint.
  if (!climb || !climb->ClimbPoint) {
    if (c) c->Jump(destination, link, std::move(finish));
    return;
  }
  if (climb->ClimbType == ClimbLinkType::Lader)
    LadderClimb(*climb, destination, std::move(finish));
  else
    WallClimb(*climb, destination, std::move(finish));
}

namespace {

float YawOf(const engine::Transform& t) {
  // Measured from +Z towards +X: a forward of (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90.
  // Any tilt of the point is dropped, so the bot stays upright.
  const Vector3 f = t.forward();
  return std::atan2(f.x, f.z) * engine::math::kRad2Deg;
}

}  // namespace

void JumperBotZ::WallClimb(const ClimbLink& link, const Vector3& destination,
                           std::function<void()> finish) {
  isDoingOffMeshLink = true;
  const engine::Transform& point = *link.ClimbPoint;
  // The offset is in the climb point's frame: by default the hop ends 1.6 below the top and 0.4
  // behind it, facing the wall.
  const Vector3 start = point.TransformPoint(climbStartOffset);
  const float yaw = YawOf(point);
  if (CharacterAnimatorZ* a = Animator()) a->ChangeState(AnimationState::Falling);
  TweenSystem& tweens = TweenSystem::Current();
  tweens.Rotate(transform(), Vector3(0, yaw, 0), climbJumpTime)
      .SetEase(Ease::Linear)
      .SetId(climbTweenId_);
  engine::Ref<JumperBotZ> self = this;
  // The hop lasts as long as the turn above, so the bot already faces the wall when Climb takes
  // over. The top is copied now, and a point that moves later is not followed.
  tweens.Jump(transform(), start, climbJumpForce, 1, climbJumpTime)
      .SetEase(Ease::Linear)
      .SetId(climbTweenId_)
      .OnComplete([self, top = point.position(), destination, finish = std::move(finish)] {
        if (JumperBotZ* b = self.Get()) b->Climb(top, destination, finish);
      });
}

void JumperBotZ::LadderClimb(const ClimbLink& link, const Vector3& destination,
                             std::function<void()> finish) {
  isDoingOffMeshLink = true;
  const engine::Transform& point = *link.ClimbPoint;
  const Vector3 start = point.TransformPoint(climbStartOffset);
  const float yaw = YawOf(point);
  TweenSystem& tweens = TweenSystem::Current();
  tweens.Rotate(transform(), Vector3(0, yaw, 0), climbJumpTime)
      .SetEase(Ease::Linear)
      .SetId(climbTweenId_);
  engine::Ref<JumperBotZ> self = this;
  // The bot first walks level to the spot under the start, then goes straight up. With a start of
  // (2, 3, 5) and the bot at height 0, the foot is (2, 0, 5) and the 3 units up take 1.5 seconds
  // at speed 2.
  const Vector3 foot(start.x, transform().position().y, start.z);
  tweens.Move(transform(), foot, AgentSpeed())
      .SetSpeedBased()
      .SetEase(Ease::Linear)
      .SetId(climbTweenId_)
      .OnComplete([self, start, top = point.position(), destination, finish = std::move(finish)] {
        JumperBotZ* b = self.Get();
        if (!b) return;
        if (CharacterAnimatorZ* a = b->Animator()) a->ChangeState(AnimationState::ClimbLadder);
        TweenSystem::Current()
            .Move(b->transform(), start, b->climbLadderSpeed)
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .SetId(b->climbTweenId_)
            .OnComplete([self, top, destination, finish] {
              if (JumperBotZ* bot = self.Get()) bot->Climb(top, destination, finish);
            });
      });
}

void JumperBotZ::Climb(const Vector3& climbPoint, const Vector3& destination,
                       std::function<void()> finish) {
  engine::Ref<JumperBotZ> self = this;
  // The rest of the climb is packed up so that the animator can run it as a callback; with no
  // animator it runs at once and the link still gets finished.
  auto step = [self, climbPoint, destination, finish = std::move(finish)] {
    if (JumperBotZ* b = self.Get()) b->PullUp(climbPoint, destination, finish);
  };
  if (CharacterAnimatorZ* a = Animator())
    a->Climb(std::move(step));
  else
    step();  // no model to wait for
}

void JumperBotZ::PullUp(Vector3 climbPoint, Vector3 destination, std::function<void()> finish) {
  engine::Ref<JumperBotZ> self = this;
  // This leg takes a fixed time whatever its length, while the walk that follows is timed by
  // speed, so a longer way to the destination takes longer.
  TweenSystem::Current()
      .Move(transform(), climbPoint, timeClimb)
      .SetEase(Ease::Linear)
      .SetId(climbTweenId_)
      .OnComplete([self, destination, finish = std::move(finish)] {
        JumperBotZ* b = self.Get();
        if (!b) return;
        if (CharacterAnimatorZ* a = b->Animator()) a->ChangeState(AnimationState::Locomotion);
        TweenSystem::Current()
            .Move(b->transform(), destination, b->AgentSpeed())
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .SetId(b->climbTweenId_)
            .OnComplete([self, finish] {
              // finish runs while the flag is still set, so the bot counts as climbing until the
              // controller has been told. The handle is read again afterwards because the callback
              // may have ended the bot.
              if (finish) finish();
              if (JumperBotZ* bot = self.Get()) bot->isDoingOffMeshLink = false;
            });
      });
}

}  // namespace NPBot
