/*
 * Sends an object once along a path of fixed positions for each accepted request. Start copies the
 * points and builds one path tween, held paused; StartMove runs a delay that ends by restarting
 * that tween, and completion clears isMoving so that a new request gets through. Update turns the
 * object separately, towards the targetQ that the waypoint callback sets.
 */
#include "game/level/move_object_once.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"
#include "game/level/move_path.h"

void MoveObjectOnce::Reflect(engine::Reflector<MoveObjectOnce>& r) {
  r.Field("timeMove", &MoveObjectOnce::timeMove)
      .Field("timeDelay", &MoveObjectOnce::timeDelay)
      .Field("lookAtTarget", &MoveObjectOnce::lookAtTarget)
      .Field("baseSpeed", &MoveObjectOnce::baseSpeed)
      .Field("rotationSpeed", &MoveObjectOnce::rotationSpeed)
      .Field("ease", &MoveObjectOnce::ease)
      .Field("points", &MoveObjectOnce::points)
      .Field("pointParent", &MoveObjectOnce::pointParent)
      .Field("useDebug", &MoveObjectOnce::useDebug)
      .Field("targetQ", &MoveObjectOnce::targetQ)
      .Field("isMoving", &MoveObjectOnce::isMoving);
}

void MoveObjectOnce::Start() {
  if (points.size() < 2) return;
  path_ = move_path::Positions(points);
  if (path_.size() < 2) return;
  transform().SetPosition(path_.front());
  tween.Kill();
  // Kept after completion so that StartMove can restart this same tween for the next trip. With
  // fewer than two positions Start makes no tween, and StartMove then has nothing to run.
  tween = engine::TweenSystem::Current()
              .Path(transform(), path_, timeMove)
              .SetSpeedBased(baseSpeed)
              .SetEase(ease)
              .SetAutoKill(false)
              .SetTarget(this)
              .OnWaypointChange([this](int i) { OnWaypoint(i); })
              .OnComplete([this] { isMoving = false; });
  tween.Pause();
}

void MoveObjectOnce::OnWaypoint(int i) {
  const int last = static_cast<int>(path_.size()) - 1;
  // The last point has no next one to face, so the heading stays: with three points, indices 0 and
  // 1 set a yaw and 2 does not.
  if (lookAtTarget && i >= 0 && i < last)
    targetQ = move_path::YawTowards(path_[static_cast<size_t>(i)], path_[static_cast<size_t>(i + 1)]);
  if (useDebug) engine::Log::Info("Index: " + std::to_string(i));
}

void MoveObjectOnce::StartMove() {
  if (isMoving || !tween.IsActive()) return;
  // A second request during the wait starts the delay afresh instead of adding another start.
  wait_.Kill();
  wait_ = engine::TweenSystem::Current()
              .DelayedCall(timeDelay,
                           [this] {
                             isMoving = true;
                             tween.Restart();
                           })
              .SetTarget(this);
}

void MoveObjectOnce::PauseMove() {
  if (tween.IsActive()) tween.Pause();
}

void MoveObjectOnce::Update() {
  if (lookAtTarget)
    move_path::TurnTowards(transform(), targetQ, rotationSpeed, engine::Time::deltaTime());
}

// Jumping to an end also drops a pending start and holds the tween, or either would drag the
// platform back onto the path on the next frame.
void MoveObjectOnce::Place(const engine::Vector3& at) {
  wait_.Kill();
  if (tween.IsActive()) tween.Pause();
  transform().SetPosition(at);
  isMoving = false;
}

void MoveObjectOnce::MoveToEndInstantly() {
  if (points.empty()) return;
  // Uses where the point is now, not the position copied into path_ by Start; a destroyed point
  // leaves the platform as it was.
  if (const engine::Transform* last = points.back().Get()) Place(last->position());
}

void MoveObjectOnce::GoToFirstPoint() {
  if (points.empty()) return;
  if (const engine::Transform* first = points.front().Get()) Place(first->position());
}

void MoveObjectOnce::OnDestroy() {
  wait_.Kill();
  tween.Kill();
}
