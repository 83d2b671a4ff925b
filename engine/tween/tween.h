#pragma once
// A handle to a running tween: an index and a generation into the tween system's pool. It never
// dangles: once the tween is killed (or its target destroyed) every call is a no-op and the
// queries read as inactive.
//
//   Tween t = tweens.Move(transform(), target, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
//     Arrive();
//   });
//   ...
//   t.Kill();
//
// Settings (delay, ease, loops, relative, From, speed-based) take effect when the tween starts:
// on its first update after creation, after its delay. A tween created during a frame first
// moves on the next frame, like a task's wait.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/slot_map.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_options.h"

namespace engine {

class GameObject;
class Component;
class Transform;

struct TweenTag;
using TweenId = SlotId<TweenTag>;

class Tween {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : id_(id) {}

  TweenId tweenId() const { return id_; }
  friend bool operator==(const Tween&, const Tween&) = default;

  // Settings; each returns the handle for chaining.
  Tween& SetDelay(float seconds);  // before the first cycle only
  Tween& SetEase(Ease ease);       // default kDefaultEase; sequences default to Linear
  // `loops` cycles in all, -1 for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetRelative(bool relative = true);  // the end is an offset from the start value
  // Start at the given end value and go back to the current one. Applies the given value at
  // once; set SetRelative before it when both are wanted.
  Tween& From();
  // The duration given at creation becomes units per second (degrees for rotations); the real
  // duration is known once the tween starts.
  Tween& SetSpeedBased(bool speedBased = true);
  Tween& SetId(std::string id);
  // The object this tween animates: destroying it silently kills the tween. Transform builders
  // target the transform's game object; pass a component to tie the tween to that component.
  Tween& SetTarget(const GameObject* target);
  Tween& SetTarget(const Component* target);
  Tween& SetTarget(const Transform* target);
  Tween& SetTimeSource(TimeSource source);
  // false keeps a finished tween alive (paused at its end) so it can be restarted.
  Tween& SetAutoKill(bool autoKill);

  // Callbacks, stored once. OnStepComplete runs at the end of every cycle (the last too), then
  // OnComplete; both after the value was written for that frame. OnKill runs whenever the
  // tween dies, except when its target was destroyed (nothing is called then).
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);
  // Path tweens: the index of each waypoint reached, in the order reached.
  Tween& OnWaypointChange(std::function<void(int)> fn);

  // Control.
  void Pause();
  void Play();
  // From the beginning, playing; the start values stay those taken when it first started.
  void Restart(bool includeDelay = true);
  void Rewind();    // to the beginning, paused
  void Complete();  // to the end at once, with OnComplete
  void Kill(bool complete = false);
  // To `seconds` into the tween (loops included, delay excluded). Reaching the end completes it.
  void Goto(float seconds, bool play = false);

  // State.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  float Elapsed(bool includeLoops = true) const;
  // Infinity for endless loops when `includeLoops`.
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;

 protected:
  TweenId id_;
};

}  // namespace engine
