#include "game/enemies/monster_z.h"

#include "audio/audio_manager.h"
#include "engine/core/time.h"
#include "engine/tween/tween_system.h"
#include "game/flow/data/obstacle_data_z.h"
#include "game/level/move_path.h"

using engine::Vector3;

namespace {
void Play(engine::AudioClip* clip) {
  if (clip)
    if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(clip);
}
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* go = o.Get()) go->SetActive(on);
}
}  // namespace

void MonsterZ::Reflect(engine::Reflector<MonsterZ>& r) {
  r.Base<CollectItemObstacleZ>()
      .Field("timeEat", &MonsterZ::timeEat)
      .Field("moveSpeed", &MonsterZ::moveSpeed)
      .Field("sizeBoost", &MonsterZ::sizeBoost)
      .Field("timeComplete", &MonsterZ::timeComplete)
      .Field("animator", &MonsterZ::animator)
      .Field("eatParicle", &MonsterZ::eatParicle)
      .Field("loveParticle", &MonsterZ::loveParticle)
      .Field("graphic", &MonsterZ::graphic)
      .Field("paths", &MonsterZ::paths)
      .Field("lastPoint", &MonsterZ::lastPoint)
      .Field("door", &MonsterZ::door)
      .Field("eatSound", &MonsterZ::eatSound)
      .Field("completeSound", &MonsterZ::completeSound);
}

float MonsterZ::Size() const {
  return 1 + sizeBoost * static_cast<float>(data ? data->ConsumedCount() : 0);
}

void MonsterZ::Init() {
  CollectItemObstacleZ::Init();
  if (MonsterAnimatorZ* anim = animator.Get()) anim->ChangeState(MonsterAnimationState::Hungry);
  Show(eatParicle, false);
  if (engine::Transform* g = graphic.Get()) g->SetLocalScale(Vector3(Size()));
  if (!paths.empty() && paths.front()) targetQ = paths.front()->rotation();
  if (needConsume) return;
  // Fed in an earlier play: resting aside, the door already broken.
  if (engine::Transform* rest = lastPoint.Get()) {
    transform().SetPosition(rest->position());
    targetQ = rest->rotation();
  }
  if (MonsterAnimatorZ* anim = animator.Get()) anim->ChangeState(MonsterAnimationState::Idle);
  if (BreakableObjectZ* d = door.Get()) d->SetBreak();
}

void MonsterZ::Consume(ItemDataZ* record) {
  CollectItemObstacleZ::Consume(record);
  Play(eatSound);
  if (MonsterAnimatorZ* anim = animator.Get()) anim->ChangeState(MonsterAnimationState::Eat);
  Show(eatParicle, true);
  isEating = true;
  if (engine::ParticleSystem* love = loveParticle.Get()) love->Play();
  StartTask(Eat());
}

engine::Task MonsterZ::Eat() {
  co_await engine::WaitRealtime(timeEat);
  if (engine::ParticleSystem* love = loveParticle.Get()) love->Play();
  Show(eatParicle, false);
  if (engine::Transform* g = graphic.Get()) {
    const float size = Size();
    growTween_.Kill();
    engine::TweenSystem& tweens = engine::TweenSystem::Current();
    growTween_ = tweens.CreateSequence();
    growTween_.Append(tweens.Scale(*g, Vector3(1.2f * size), 0.1f).SetEase(engine::Ease::InOutSine));
    growTween_.Append(tweens.Scale(*g, Vector3(size), 0.2f).SetEase(engine::Ease::InOutSine));
  }
  isEating = false;
  Check();
}

void MonsterZ::Check() {
  if (needConsume) {
    if (MonsterAnimatorZ* anim = animator.Get()) anim->ChangeState(MonsterAnimationState::Hungry);
    return;
  }
  if (MonsterAnimatorZ* anim = animator.Get()) anim->Complete();
  Play(completeSound);
  ShowIcons(false);
  StartTask(Complete());
}

engine::Task MonsterZ::Complete() {
  co_await engine::WaitRealtime(timeComplete);
  GoToBreak();
}

void MonsterZ::ShowIcons(bool on) {
  if (engine::Transform* parent = iconParent.Get()) parent->gameObject().SetActive(on);
}

void MonsterZ::GoToBreak() {
  ShowIcons(false);
  if (MonsterAnimatorZ* anim = animator.Get()) anim->ChangeState(MonsterAnimationState::Move);
  // From where it stands, through each path point.
  std::vector<Vector3> points = move_path::Positions(paths);
  points.insert(points.begin(), transform().position());
  engine::Ref<MonsterZ> self(this);
  Walk(std::move(points), [self] {
    MonsterZ* m = self.Get();
    if (!m) return;
    if (!m->paths.empty() && m->paths.back()) m->targetQ = m->paths.back()->rotation();
    MonsterAnimatorZ* anim = m->animator.Get();
    auto smash = [self] {
      if (MonsterZ* mm = self.Get())
        if (BreakableObjectZ* d = mm->door.Get()) d->Break();
    };
    auto walkOn = [self] {
      if (MonsterZ* mm = self.Get()) mm->WalkToLastPoint();
    };
    if (!anim) {
      smash();
      walkOn();
      return;
    }
    anim->Attack(smash, walkOn);
  });
}

void MonsterZ::WalkToLastPoint() {
  engine::Transform* rest = lastPoint.Get();
  if (!rest) return;
  if (MonsterAnimatorZ* anim = animator.Get()) anim->ChangeState(MonsterAnimationState::Move);
  targetQ = move_path::YawTowards(transform().position(), rest->position());
  engine::Ref<MonsterZ> self(this);
  Walk({transform().position(), rest->position()}, [self] {
    MonsterZ* m = self.Get();
    if (!m) return;
    if (MonsterAnimatorZ* anim = m->animator.Get()) anim->ChangeState(MonsterAnimationState::Idle);
    if (engine::Transform* r = m->lastPoint.Get()) m->targetQ = r->rotation();
  });
}

// Straight segments at moveSpeed, facing each next point from the one just reached.
void MonsterZ::Walk(std::vector<Vector3> points, std::function<void()> arrived) {
  walkTween_.Kill();
  if (points.empty()) {
    if (arrived) arrived();
    return;
  }
  if (points.size() > 1) targetQ = move_path::YawTowards(points[0], points[1]);
  engine::Ref<MonsterZ> self(this);
  auto copy = points;
  engine::PathOptions options;
  options.type = engine::PathType::Linear;
  walkTween_ = engine::TweenSystem::Current()
                   .Path(transform(), std::move(points), moveSpeed, options)
                   .SetSpeedBased()
                   .SetEase(engine::Ease::Linear)
                   .OnWaypointChange([self, copy](int i) {
                     MonsterZ* m = self.Get();
                     const size_t next = static_cast<size_t>(i) + 1;
                     if (m && next < copy.size())
                       m->targetQ = move_path::YawTowards(copy[next - 1], copy[next]);
                   })
                   .OnComplete(std::move(arrived));
}

void MonsterZ::Update() {
  move_path::TurnTowards(transform(), targetQ, 10, engine::Time::deltaTime());
}

void MonsterZ::OnDestroy() {
  walkTween_.Kill();
  growTween_.Kill();
}

void IceBearBowl::Start() {
  engine::Ref<IceBearBowl> self(this);
  GoEating = [self] {
    if (IceBearBowl* bowl = self.Get())
      if (IceBearMove* b = bowl->bear.Get()) b->MoveToEatingPoint();
  };
  CollectItemObstacleZ::Start();
}
