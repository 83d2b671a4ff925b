/*
 * Runs carriers that wait with a guide shown, set off when the player touches them and count as
 * moved until ResetPosition. The base class keeps the flag and the guide; the lift and ship
 * overrides call it first, then replace their single moveTween. Start goes through the virtual
 * ResetPosition, so a carrier also begins at its own starting place.
 */
#include "game/level/transporter_z.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_system.h"
#include "game/level/move_path.h"
#include "game/player/player_z.h"

void TransporterZ::Start() { ResetPosition(); }

void TransporterZ::OnTriggerEnter(engine::Collider& other) {
  // isMoved blocks a second start, both during the ride and after arrival.
  if (other.CompareTag("Player") && !isMoved) Go();
}

void TransporterZ::ShowGuide(bool on) {
  if (engine::GameObject* g = guide.Get()) g->SetActive(on);
}

void TransporterZ::ResetPosition() {
  isMoved = false;
  ShowGuide(true);
}

void TransporterZ::Go() {
  isMoved = true;
  ShowGuide(false);
}

void TransporterZ::Back() {
  isMoved = true;
  ShowGuide(false);
}

// --- Lift -----------------------------------------------------------------------------------

void LiftZ::ResetPosition() {
  TransporterZ::ResetPosition();
  // The tween has to stop before the lift is placed, or it would carry the lift off its start
  // again.
  moveTween.Kill();
  if (const engine::Transform* start = startPos.Get()) transform().SetPosition(start->position());
}

void LiftZ::Go() {
  TransporterZ::Go();
  const engine::Transform* to = destination.Get();
  if (!to) return;
  moveTween.Kill();
  moveTween = engine::TweenSystem::Current()
                  .Move(transform(), to->position(), timeMove)
                  .SetEase(engine::Ease::Linear)
                  .SetTimeSource(engine::TimeSource::Fixed)
                  .SetTarget(this);
}

void LiftZ::OnDestroy() { moveTween.Kill(); }

// --- Ship -----------------------------------------------------------------------------------

void ShipZ::Awake() {
  _collider = GetComponent<engine::Collider>();
  Listen(PlayerZ::OnRevive, [this] { ResetPosition(); });
}

void ShipZ::ResetPosition() {
  TransporterZ::ResetPosition();
  moveTween.Kill();
  if (!movePoints.empty())
    if (const engine::Transform* first = movePoints.front().Get()) {
      transform().SetPosition(first->position());
      // Position jumps back at once, but only the target heading is set here; Update then turns
      // the ship to it at rotationSpeed.
      targetQ = first->rotation();
    }
  // Go switches the trigger off, so it must come back on for the player to board again.
  if (engine::Collider* c = _collider.Get()) c->SetEnabled(true);
}

void ShipZ::Go() {
  TransporterZ::Go();
  Move(move_path::Positions(movePoints));
  if (engine::Collider* c = _collider.Get()) c->SetEnabled(false);
}

void ShipZ::Move(std::vector<engine::Vector3> path) {
  moveTween.Kill();
  // One leg needs two points; with none or one the ship stays where it is.
  if (path.size() < 2) return;
  // Kept in a member because the waypoint callback reads it long after this call has returned.
  path_ = std::move(path);
  transform().SetPosition(path_.front());
  moveTween = engine::TweenSystem::Current()
                  .Path(transform(), path_, speed)
                  .SetSpeedBased()
                  .SetEase(engine::Ease::Linear)
                  .SetTarget(this)
                  .OnWaypointChange([this](int i) {
                    const int last = static_cast<int>(path_.size()) - 1;
                    // With four points `last` is 3: waypoints 0 to 2 aim at points 1 to 3, and
                    // waypoint 3 has no successor, so the heading stays.
                    if (i < 0 || i >= last) return;
                    targetQ = move_path::YawTowards(transform().position(),
                                                    path_[static_cast<size_t>(i + 1)]);
                  });
}

void ShipZ::Update() {
  move_path::TurnTowards(transform(), targetQ, rotationSpeed, engine::Time::deltaTime());
}

void ShipZ::OnDestroy() { moveTween.Kill(); }

// --- Reset volume ---------------------------------------------------------------------------

void TransportReseterZ::OnTriggerEnter(engine::Collider& other) {
  // The reset does not look at isMoved, so it also cuts short a ride in progress.
  if (!other.CompareTag("Player")) return;
  if (TransporterZ* t = transporter.Get()) t->ResetPosition();
}
