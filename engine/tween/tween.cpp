/*
 * Forwards calls on a tween handle to the pooled record the handle names. Setters and controls go
 * through TweenAccess::With, which runs the lambda at once on the live record and does nothing if
 * there is none; queries use Peek and fall back to false or 0. A setter returns the handle either
 * way, so a chain on a dead tween still runs through. Some settings are accepted only until the
 * record is marked started, while others can change a running tween.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/tween/tween_access.h"

namespace engine {

using tween_detail::Kind;
using tween_detail::kNone;
using tween_detail::PassInfo;
using tween_detail::Record;

Tween& Tween::SetDelay(float seconds) {
  TweenAccess::With(id_, [&](TweenSystem&, Record& r) {
    // Negative input becomes 0. Once the tween has started, the call leaves the delay as it was.
    if (!r.started) r.delay = std::max(0.0f, seconds);
  });
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  TweenAccess::With(id_, [&](TweenSystem&, Record& r) { r.ease = ease; });
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  TweenAccess::With(id_, [&](TweenSystem&, Record& r) {
    // Any negative count is stored as -1, and 0 is raised to 1: SetLoops(-5) is endless,
    // SetLoops(0) plays once.
    r.loops = loops < 0 ? -1 : std::max(1, loops);
    r.loopType = type;
  });
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  TweenAccess::With(id_, [&](TweenSystem&, Record& r) {
    if (!r.started) r.relative = relative;
  });
  return *this;
}

Tween& Tween::From() {
  TweenAccess::With(id_, [&](TweenSystem&, Record& r) {
    // Calls and sequences have no ends to swap, and a plugin that has already captured its values
    // must keep them.
    if (r.kind != Kind::Tweener || !r.plugin || r.plugin->captured()) return;
    // Captures with the relative flag as it stands now, which is why SetRelative has to come first
    // in the chain.
    r.plugin->Capture(r.relative);
    if (r.plugin->SwapEnds()) r.plugin->Apply(0, PassInfo{0, 0, false, true});
  });
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  TweenAccess::With(id_, [&](TweenSystem&, Record& r) {
    // A tween already placed in a sequence keeps its duration as seconds, since r.parent is set
    // from then on.
    if (!r.started && r.parent == kNone && r.kind == Kind::Tweener) r.speedBased = speedBased;
  });
  return *this;
}

Tween& Tween::SetId(std::string id) {
  // Moving from the by-reference capture is fine because With runs the lambda before it returns.
  TweenAccess::With(id_, [&](TweenSystem&, Record& r) { r.id = std::move(id); });
  return *this;
}

Tween& Tween::SetTarget(const GameObject* target) {
  // The record keeps a handle id rather than the pointer.
  TweenAccess::With(id_,
                    [&](TweenSystem&, Record& r) { r.target = TweenAccess::TargetOf(target); });
  return *this;
}
Tween& Tween::SetTarget(const Component* target) {
  TweenAccess::With(id_,
                    [&](TweenSystem&, Record& r) { r.target = TweenAccess::TargetOf(target); });
  return *this;
}
Tween& Tween::SetTarget(const Transform* target) {
  TweenAccess::With(id_,
                    [&](TweenSystem&, Record& r) { r.target = TweenAccess::TargetOf(target); });
  return *this;
}

Tween& Tween::SetTimeSource(TimeSource source) {
  TweenAccess::With(id_, [&](TweenSystem&, Record& r) { r.source = source; });
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  TweenAccess::With(id_, [&](TweenSystem&, Record& r) { r.autoKill = autoKill; });
  return *this;
}

// Each callback has one slot, so a second call replaces the first function instead of adding to
// it.
Tween& Tween::OnStart(std::function<void()> fn) {
  TweenAccess::With(id_, [&](TweenSystem&, Record& r) { r.onStart = std::move(fn); });
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  TweenAccess::With(id_, [&](TweenSystem&, Record& r) { r.onUpdate = std::move(fn); });
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
  TweenAccess::With(id_, [&](TweenSystem&, Record& r) { r.onStepComplete = std::move(fn); });
  return *this;
}
// A tween from DelayedCall keeps its function in this same slot, so setting OnComplete on it
// replaces the delayed call.
Tween& Tween::OnComplete(std::function<void()> fn) {
  TweenAccess::With(id_, [&](TweenSystem&, Record& r) { r.onComplete = std::move(fn); });
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  TweenAccess::With(id_, [&](TweenSystem&, Record& r) { r.onKill = std::move(fn); });
  return *this;
}
Tween& Tween::OnWaypointChange(std::function<void(int)> fn) {
  TweenAccess::With(id_, [&](TweenSystem&, Record& r) { r.onWaypoint = std::move(fn); });
  return *this;
}

// Only the flag changes; the position stays, so Play resumes from the same place.
void Tween::Pause() {
  TweenAccess::With(id_, [](TweenSystem&, Record& r) { r.playing = false; });
}
void Tween::Play() {
  TweenAccess::With(id_, [](TweenSystem&, Record& r) { r.playing = true; });
}
void Tween::Restart(bool includeDelay) {
  TweenAccess::With(id_,
                    [&](TweenSystem& s, Record& r) { TweenAccess::Restart(s, r, includeDelay); });
}
void Tween::Rewind() {
  TweenAccess::With(id_, [](TweenSystem& s, Record& r) { TweenAccess::Rewind(s, r); });
}
void Tween::Complete() {
  TweenAccess::With(id_, [](TweenSystem& s, Record& r) { TweenAccess::Complete(s, r); });
}
void Tween::Kill(bool complete) {
  TweenAccess::With(id_, [&](TweenSystem& s, Record& r) { TweenAccess::Kill(s, r, complete); });
}
void Tween::Goto(float seconds, bool play) {
  TweenAccess::With(id_,
                    [&](TweenSystem& s, Record& r) { TweenAccess::Goto(s, r, seconds, play); });
}

bool Tween::IsActive() const { return TweenAccess::Peek(id_) != nullptr; }

bool Tween::IsPlaying() const {
  const Record* r = TweenAccess::Peek(id_);
  // Play can set the flag on a finished tween, so completion is checked as well.
  return r && r->playing && !r->complete;
}

bool Tween::IsComplete() const {
  const Record* r = TweenAccess::Peek(id_);
  return r && r->complete;
}

float Tween::Elapsed(bool includeLoops) const {
  const Record* r = TweenAccess::Peek(id_);
  if (!r) return 0;
  if (includeLoops) return static_cast<float>(r->position);
  // At the end of the last cycle the subtraction below would give 0: three loops of 2 s end at 6 -
  // 2 * 3. The full cycle length is returned instead.
  if (r->complete) return static_cast<float>(r->duration);
  // Time within the current cycle: at position 5 with a duration of 2 and 2 loops done, this gives
  // 1.
  return static_cast<float>(r->position - r->duration * r->completedLoops);
}

float Tween::Duration(bool includeLoops) const {
  const Record* r = TweenAccess::Peek(id_);
  // Before the start, a speed-based tween's duration field still holds a speed, so it is not
  // reported as seconds.
  if (!r || (r->speedBased && !r->started)) return 0;
  if (!includeLoops) return static_cast<float>(r->duration);
  return r->infinite() ? std::numeric_limits<float>::infinity() : static_cast<float>(r->total());
}

int Tween::CompletedLoops() const {
  const Record* r = TweenAccess::Peek(id_);
  return r ? r->completedLoops : 0;
}

}  // namespace engine
