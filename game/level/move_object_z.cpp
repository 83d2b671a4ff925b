#include "game/level/move_object_z.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"
#include "game/level/move_path.h"

void MoveObjectZ::Reflect(engine::Reflector<MoveObjectZ>& r) {
  r.Field("timeMove", &MoveObjectZ::timeMove)
      .Field("timeDelay", &MoveObjectZ::timeDelay)
      .Field("lookAtTarget", &MoveObjectZ::lookAtTarget)
      .Field("baseSpeed", &MoveObjectZ::baseSpeed)
      .Field("rotationSpeed", &MoveObjectZ::rotationSpeed)
      .Field("closedPath", &MoveObjectZ::closedPath)
      .Field("reversePath", &MoveObjectZ::reversePath)
      .Field("loopType", &MoveObjectZ::loopType)
      .Field("ease", &MoveObjectZ::ease)
      .Field("points", &MoveObjectZ::points)
      .Field("pointParent", &MoveObjectZ::pointParent)
      .Field("useDebug", &MoveObjectZ::useDebug)
      .Field("targetQ", &MoveObjectZ::targetQ)
      .Field("tempDir", &MoveObjectZ::tempDir);
}

void MoveObjectZ::Start() {
  path_ = move_path::Positions(points);
  if (path_.size() < 2) return;
  if (closedPath) path_.push_back(path_.front());
  if (reversePath) std::reverse(path_.begin(), path_.end());
  transform().SetPosition(path_.front());
  auto& tweens = engine::TweenSystem::Current();
  tween.Kill();
  tween = tweens.Path(transform(), path_, timeMove)
              .SetSpeedBased(baseSpeed)
              .SetEase(ease)
              .SetLoops(-1, loopType)
              .SetTarget(this)
              .OnWaypointChange([this](int i) { OnWaypoint(i); })
              .OnStepComplete([this] { Rest(); });
  rest_.Kill();
}

void MoveObjectZ::OnWaypoint(int i) {
  if (lookAtTarget) {
    const int last = static_cast<int>(path_.size()) - 1;
    if (i == last) tempDir = true;
    if (i == 0) tempDir = false;
    const int next = (i > 0 && tempDir) ? i - 1 : i + 1;
    if (i >= 0 && i <= last && next >= 0 && next <= last)
      targetQ = move_path::YawTowards(path_[static_cast<size_t>(i)], path_[static_cast<size_t>(next)]);
  }
  if (useDebug) engine::Log::Info("Index: " + std::to_string(i));
}

// Every pass ends in a pause, even with no delay, so a pass end is the same event either way.
// One kept call serves every rest, so a looping mover allocates nothing per pass; it is made
// again only when the delay was changed since.
void MoveObjectZ::Rest() {
  tween.Pause();
  const float delay = std::max(0.0f, timeDelay);
  if (rest_.IsActive() && rest_.Duration() == delay) {
    rest_.Restart();
    return;
  }
  rest_.Kill();
  rest_ = engine::TweenSystem::Current()
              .DelayedCall(delay, [this] { tween.Play(); })
              .SetAutoKill(false)
              .SetTarget(this);
}

void MoveObjectZ::Update() {
  if (lookAtTarget)
    move_path::TurnTowards(transform(), targetQ, rotationSpeed, engine::Time::deltaTime());
}

void MoveObjectZ::PauseMove() {
  if (!tween.IsActive()) return;
  // Asked for during a rest, the pause holds: the end of the rest no longer resumes the path.
  rest_.Pause();
  if (tween.IsPlaying()) tween.Pause();
}

void MoveObjectZ::ResumeMove() {
  if (!tween.IsActive() || tween.IsPlaying()) return;
  rest_.Pause();
  tween.Play();
}

void MoveObjectZ::OnDestroy() {
  rest_.Kill();
  tween.Kill();
}
