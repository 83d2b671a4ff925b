/*
 * Flies an object once along a path built from its points. Move starts the Throw task, which waits
 * out the delay, reads the point positions, puts the object on the first and starts the tween. The
 * tween reports each waypoint to OnWaypoint, which picks a heading in targetQ, and Update turns
 * the object towards that heading.
 */
#include "game/enemies/banana_move.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"
#include "game/level/move_path.h"

void BananaMove::Reflect(engine::Reflector<BananaMove>& r) {
  r.Field("timeMove", &BananaMove::timeMove)
      .Field("timeDelay", &BananaMove::timeDelay)
      .Field("lookAtTarget", &BananaMove::lookAtTarget)
      .Field("baseSpeed", &BananaMove::baseSpeed)
      .Field("rotationSpeed", &BananaMove::rotationSpeed)
      .Field("closedPath", &BananaMove::closedPath)
      .Field("reversePath", &BananaMove::reversePath)
      .Field("loopType", &BananaMove::loopType)
      .Field("ease", &BananaMove::ease)
      .Field("points", &BananaMove::points)
      .Field("pointParent", &BananaMove::pointParent)
      .Field("useDebug", &BananaMove::useDebug)
      .Field("targetQ", &BananaMove::targetQ);
}

void BananaMove::Move() {
  // Drops a throw still waiting out its delay, so two quick calls give one flight. A tween already
  // flying is left to Throw, which kills it just before starting the new one.
  StopAllTasks();
  throw_ = StartTask(Throw());
}

engine::Task BananaMove::Throw() {
  if (timeDelay > 0) co_await engine::Wait(timeDelay);
  path_ = move_path::Positions(points);
  if (path_.size() < 2) co_return;
  // Closing comes before reversing: points A, B, C with both flags give A, C, B, A, so the flight
  // still starts and ends at A.
  if (closedPath) path_.push_back(path_.front());
  if (reversePath) std::reverse(path_.begin(), path_.end());
  tween.Kill();
  transform().SetPosition(path_.front());
  tween = engine::TweenSystem::Current()
              .Path(transform(), path_, timeMove)
              .SetSpeedBased(baseSpeed)
              .SetEase(ease)
              .SetTarget(this)
              .OnWaypointChange([this](int i) { OnWaypoint(i); });
}

void BananaMove::OnWaypoint(int i) {
  if (lookAtTarget) {
    const int last = static_cast<int>(path_.size()) - 1;
    if (i == last) tempDir = true;
    if (i == 0) tempDir = false;
    // With four positions, reaching index 3 sets tempDir and makes next 2, so the heading turns
    // back along the path instead of running off its end.
    const int next = (i > 0 && tempDir) ? i - 1 : i + 1;
    if (i >= 0 && i <= last && next >= 0 && next <= last)
      targetQ = move_path::YawTowards(path_[static_cast<size_t>(i)], path_[static_cast<size_t>(next)]);
  }
  if (useDebug) engine::Log::Info("Index: " + std::to_string(i));
}

void BananaMove::Update() {
  if (lookAtTarget)
    move_path::TurnTowards(transform(), targetQ, rotationSpeed, engine::Time::deltaTime());
}
