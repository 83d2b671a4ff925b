/*
 * Plays pooled tweens, sequences and delayed calls from creation until their slots are given back.
 * FixedStep and AfterTasks both enter Run, which takes the top-level records through Advance,
 * Start and MoveForward; RenderAt then writes the value or, for a sequence, drives the children
 * along its timeline. A callback may kill, restart or create tweens, so the playback loops compare
 * the id and epoch they began with before going on. A killed record loses its generation at once,
 * but its slot is only queued for reuse while depth_ is above zero.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/tween/tween_access.h"
#include "engine/tween/tween_record.h"

namespace engine {

using tween_detail::Kind;
using tween_detail::kNone;
using tween_detail::PassInfo;
using tween_detail::SequenceEntry;
using tween_detail::WaypointRange;

namespace {

// Frame steps do not add up exactly in binary: a tween lands on its end when it is this close.
constexpr double kEps = 1e-6;

// Seconds a record takes up on its sequence's timeline: a delay of 0.5 and two cycles of 1 give
// 2.5. Endless loops count as one cycle.
double Span(const tween_detail::Record& r) { return r.delay + r.total(); }

// Keeps a failing callback from stopping the other tweens: a standard exception is logged and
// playback goes on. Anything not derived from std::exception still passes through.
template <class F>
void Guarded(const tween_detail::Record& r, F&& call) {
  try {
    call();
  } catch (const FatalError&) {
    // Caught ahead of the general handler, so that a fatal error reaches the caller instead of
    // ending as a log line.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("exception in tween callback") +
               (r.id.empty() ? "" : " '" + r.id + "'") + ": " + e.what());
  }
}

// Runs the callback from a local copy, so it may replace or kill its own tween safely.
template <class Fn, class... Args>
void CallSlot(const tween_detail::Record& r, Fn& slot, Args... args) {
  if (!slot) return;
  Fn local = std::move(slot);
  Guarded(r, [&] { local(args...); });
  // Put back only into an empty slot, so a callback installed during the call stays in place.
  if (!slot) slot = std::move(local);
}

}  // namespace

TweenSystem::TweenSystem(Engine& engine)
    : clocks_(&engine.clocks()), handles_(&engine.handles()) {}

// Shutdown calls nothing: the objects the callbacks know are already gone.
TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Current() { return Engine::Current().Get<TweenSystem>(); }

TweenSystem* TweenSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().Find<TweenSystem>() : nullptr;
}

HandleId TweenSystem::TargetOf(const GameObject* target) {
  return target ? target->handleId() : HandleId{};
}
HandleId TweenSystem::TargetOf(const Component* target) {
  return target ? target->handleId() : HandleId{};
}
// A transform stands for its game object, so a query by either one finds the same tweens.
HandleId TweenSystem::TargetOf(const Transform* target) {
  return target ? target->gameObject().handleId() : HandleId{};
}

// ---------------------------------------------------------------------------------------------
// Pool

inline TweenSystem::Record& TweenSystem::Rec(uint32_t index) { return pool_[index]; }
inline const TweenSystem::Record& TweenSystem::Rec(uint32_t index) const { return pool_[index]; }

// Killing sets the record's generation to 0, so take the id before running a callback and compare
// against it afterwards.
TweenId TweenSystem::IdOf(const Record& r) const { return {r.index, r.generation, pool_.tag()}; }

// Every new record enters active_, even one that later joins a sequence. The two birth stamps make
// Run pass over it until the frame count or the fixed time has moved on.
TweenSystem::Record& TweenSystem::Allocate() {
  const TweenId id = pool_.Acquire();
  Record& r = Rec(id.index);
  r.index = id.index;
  r.generation = id.generation;
  r.birthFrame = clocks_->frameCount;
  r.birthFixedTime = clocks_->fixedTime;
  active_.push_back(id);
  return r;
}

Tween TweenSystem::Make(std::unique_ptr<tween_detail::TweenPlugin> plugin, float duration,
                        HandleId target) {
  Record& r = Allocate();
  r.kind = Kind::Tweener;
  r.plugin = std::move(plugin);
  // A negative or NaN duration becomes 0, which finishes on the first move. For a speed-based
  // tween this field holds the speed until Start.
  r.duration = std::max(0.0f, duration);
  r.target = target;
  return Tween(IdOf(r));
}

// Inside a callback scope the slot is only queued, because callers further up the stack still hold
// references to the record.
void TweenSystem::Release(uint32_t index) {
  if (depth_ > 0)
    pendingFree_.push_back(index);
  else
    FreeNow(index);
}

void TweenSystem::FreeNow(uint32_t index) {
  Record& r = Rec(index);
  // Keep the buffers of the id and the timeline for the next tween in this slot.
  std::string id = std::move(r.id);
  id.clear();
  std::vector<SequenceEntry> entries = std::move(r.entries);
  entries.clear();
  // Drops the plugin and the callbacks along with whatever they captured. The generation stays 0
  // until Allocate hands the slot out again.
  r = Record{};
  r.index = index;
  r.id = std::move(id);
  r.entries = std::move(entries);
  pool_.Recycle(index);
}

// Gives null for a dead id, and also when any target in the tree has gone. The check starts at the
// root, so one lost target ends the whole sequence, without onKill.
TweenSystem::Record* TweenSystem::Resolve(TweenId id) {
  if (!pool_.Live(id)) return nullptr;
  Record& r = Rec(id.index);
  Record& root = RootOf(r);
  if (!TargetsAlive(root)) {
    CallbackScope scope(*this);
    KillRecord(root, false);
    return nullptr;
  }
  return &r;
}

TweenSystem::Record& TweenSystem::RootOf(Record& r) {
  Record* p = &r;
  while (p->parent != kNone) p = &Rec(p->parent);
  return *p;
}

// For ids this system handed out for `r`.
bool TweenSystem::Live(const Record& r, TweenId id) const {
  return r.generation != 0 && r.generation == id.generation;
}

// A record without a target counts as alive. Children that were already killed are passed over, so
// they do not bring down their sequence.
bool TweenSystem::TargetsAlive(const Record& r) const {
  if (r.target.generation != 0 && !handles_->Resolve(r.target)) return false;
  if (r.kind != Kind::Sequence) return true;
  for (const SequenceEntry& e : r.entries) {
    if (!pool_.Live(e.child)) continue;
    const Record& c = Rec(e.child.index);
    if (!TargetsAlive(c)) return false;
  }
  return true;
}

// Searches nested children too, so a sequence matches through any tween inside it.
bool TweenSystem::HasTarget(const Record& r, HandleId target) const {
  if (r.target == target) return true;
  for (const SequenceEntry& e : r.entries) {
    if (!pool_.Live(e.child)) continue;
    const Record& c = Rec(e.child.index);
    if (HasTarget(c, target)) return true;
  }
  return false;
}

bool TweenSystem::HasId(const Record& r, std::string_view id) const {
  if (r.id == id) return true;
  for (const SequenceEntry& e : r.entries) {
    if (!pool_.Live(e.child)) continue;
    const Record& c = Rec(e.child.index);
    if (HasId(c, id)) return true;
  }
  return false;
}

void TweenSystem::Invoke(std::function<void()>& fn, const Record& r) { CallSlot(r, fn); }

// ---------------------------------------------------------------------------------------------
// Frame

void TweenSystem::FixedStep(double dt) { Run(true, dt); }
void TweenSystem::AfterTasks() { Run(false, 0); }

void TweenSystem::Run(bool fixedStep, double fixedDt) {
  CallbackScope scope(*this);
  const Clocks& c = *clocks_;
  // Tweens started from callbacks during this pass wait for the next one (they are skipped by
  // their birth stamp, so the count need not be fixed, but it saves the checks).
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    // Copied, since a callback that creates a tween can make active_ reallocate.
    const TweenId id = active_[i];
    Record& r = Rec(id.index);
    // Dead records and those that joined a sequence have no business in this list; a child moves
    // only when its sequence drives it.
    if (!Live(r, id) || r.parent != kNone) {
      activeDirty_ = true;
      continue;
    }
    if (!TargetsAlive(r)) {
      KillRecord(r, false);
      continue;
    }
    double dt;
    if (fixedStep) {
      // Each record listens to one of the two passes. The birth test also holds back a tween
      // restarted during this same step.
      if (r.source != TimeSource::Fixed || r.birthFixedTime == c.fixedTime) continue;
      dt = fixedDt;
    } else {
      if (r.source == TimeSource::Fixed || r.birthFrame == c.frameCount) continue;
      dt = r.source == TimeSource::Real ? c.unscaledDeltaTime : c.frameDeltaTime;
    }
    Advance(r, dt);
  }
  if (activeDirty_) {
    // Trimmed only after the loop, as the indices must stay put while callbacks run.
    std::erase_if(active_, [this](const TweenId& id) {
      const Record& r = Rec(id.index);
      return !Live(r, id) || r.parent != kNone;
    });
    activeDirty_ = false;
  }
}

void TweenSystem::Advance(Record& r, double dt) {
  if (!r.playing || r.complete) return;
  const TweenId id = IdOf(r);
  if (r.delayElapsed < r.delay) {
    r.delayElapsed += dt;
    if (r.delayElapsed + kEps < r.delay) return;
    // Time left over from the delay goes into the tween: with a delay of 0.5, 0.4 elapsed and a
    // step of 0.25, it starts 0.15 seconds in.
    dt = std::max(0.0, r.delayElapsed - r.delay);
    r.delayElapsed = r.delay;
  }
  if (!r.started) {
    Start(r);
    // onStart may have killed, paused or completed the tween; this step then moves it no further.
    if (!Live(r, id) || !r.playing || r.complete) return;
  }
  MoveForward(r, r.position + dt, true, true);
}

void TweenSystem::Start(Record& r) {
  // Set first, so that a callback which completes or jumps the tween does not start it again.
  r.started = true;
  if (r.kind == Kind::Tweener && r.plugin) {
    r.plugin->Capture(r.relative);
    if (r.speedBased) {
      const double speed = r.duration;
      // Turns the speed into seconds now that the start value is known: a distance of 10 at speed
      // 4 takes 2.5. A speed of 0 gives a tween that ends at once.
      r.duration = speed > 0 ? r.plugin->Distance() / speed : 0;
    }
  } else if (r.kind == Kind::Sequence) {
    // Playback walks the entries in time order; the stable sort keeps those with equal starts in
    // the order they were added.
    std::stable_sort(
        r.entries.begin(), r.entries.end(),
        [](const SequenceEntry& a, const SequenceEntry& b) { return a.start < b.start; });
    r.duration = r.timelineEnd;
  }
  Invoke(r.onStart, r);
}

// Plays up to `target` seconds, stopping at every cycle end on the way. With a duration of 2,
// three loops and a move from 1.5 to 2.5, it renders the end of pass 0 at 2, reports the step,
// then renders pass 1 at 0.5.
void TweenSystem::MoveForward(Record& r, double target, bool callbacks, bool respectPause) {
  const TweenId id = IdOf(r);
  const uint32_t epoch = r.epoch;
  // DoComplete, DoRestart and DoGoto bump the epoch; after that the locals here describe a
  // position the tween has left.
  auto interrupted = [&] { return !Live(r, id) || r.epoch != epoch; };
  for (;;) {
    const double d = r.duration;
    const int pass = r.completedLoops;
    const double passEnd = d * (pass + 1);
    if (d <= 0 || target + kEps >= passEnd) {
      // Each cycle ends exactly on its end value before its callbacks run.
      r.position = passEnd;
      RenderAt(r, pass, d, !callbacks);
      if (interrupted()) return;
      ++r.completedLoops;
      // A zero duration ends after one pass even with endless loops, since its position could
      // never catch up with the target.
      const bool last = d <= 0 || (!r.infinite() && r.completedLoops >= r.cycles());
      if (callbacks) {
        Invoke(r.onStepComplete, r);
        if (interrupted()) return;
      }
      if (last) {
        Finish(r, callbacks);
        return;
      }
      // Paused at a cycle end (a platform resting between passes): the rest of the step is
      // dropped rather than carried into the next cycle.
      if (respectPause && !r.playing) return;
      // Landing exactly on a cycle end shows that end; the next cycle begins with the next step.
      if (target - r.position <= kEps) return;
      continue;
    }
    r.position = target;
    RenderAt(r, pass, target - d * pass, !callbacks);
    return;
  }
}

// Sets the position directly and renders once, without step or completion callbacks. With a
// duration of 2, position 5 is pass 2 at 1 second.
void TweenSystem::JumpTo(Record& r, double position, bool silent) {
  const double d = r.duration;
  double pos = std::max(0.0, position);
  int pass = 0;
  double local = 0;
  if (d <= 0) {
    pos = 0;
  } else if (!r.infinite() && pos >= r.total() - kEps) {
    // The very end belongs to the last pass at its full length; plain division would give the
    // start of a pass that does not exist.
    pos = r.total();
    pass = r.cycles() - 1;
    local = d;
  } else {
    pass = static_cast<int>(std::floor(pos / d));
    local = pos - d * pass;
  }
  r.position = pos;
  r.completedLoops = pass;
  // Cleared so that a finished child can play again after its sequence has moved back.
  r.complete = false;
  RenderAt(r, pass, local, silent);
}

void TweenSystem::RenderAt(Record& r, int pass, double local, bool silent) {
  const TweenId id = IdOf(r);
  const uint32_t epoch = r.epoch;
  const double d = r.duration;
  // Odd yoyo passes run backward by mirroring the progress before easing: a quarter of the way
  // into pass 1 is eased as 0.75.
  const bool backward = r.loopType == LoopType::Yoyo && pass % 2 == 1;
  double raw = d > 0 ? std::clamp(local / d, 0.0, 1.0) : 1.0;
  if (backward) raw = 1 - raw;
  switch (r.kind) {
    case Kind::Tweener: {
      if (!r.plugin) break;
      const PassInfo info{pass, r.loopType == LoopType::Incremental ? pass : 0, backward, silent};
      const WaypointRange w = r.plugin->Apply(EaseValue(r.ease, static_cast<float>(raw)), info);
      if (silent || w.empty() || !r.onWaypoint) break;
      for (int i = w.first;; i += w.step) {
        CallSlot(r, r.onWaypoint, i);
        if (!Live(r, id) || r.epoch != epoch) return;
        // The last waypoint is inclusive and the step may be negative, so the loop ends on
        // equality rather than on a comparison.
        if (i == w.last) break;
      }
      break;
    }
    case Kind::Sequence: {
      // Linear skips the trip through float, which keeps timeline positions in double precision.
      const double eased =
          r.ease == Ease::Linear ? raw : EaseValue(r.ease, static_cast<float>(raw));
      RenderChildren(r, eased * d, pass, backward, silent);
      if (!Live(r, id) || r.epoch != epoch) return;
      break;
    }
    case Kind::Call:
      break;
  }
  if (!silent && r.onUpdate) Invoke(r.onUpdate, r);
}

// Moves the children from the last rendered timeline position to `at`, in whichever direction that
// lies. Entries cannot be added once a sequence has started, so the count and the references hold
// while callbacks run.
void TweenSystem::RenderChildren(Record& seq, double at, int pass, bool backward, bool silent) {
  const TweenId id = IdOf(seq);
  const uint32_t epoch = seq.epoch;
  auto interrupted = [&] { return !Live(seq, id) || seq.epoch != epoch; };
  if (pass != seq.lastPass) {
    // A new forward cycle after a forward one starts over; a yoyo turn carries on from here.
    const bool fresh = !backward && (seq.lastPass < 0 || !seq.lastBackward);
    if (fresh) {
      if (seq.lastPass >= 0) RewindChildren(seq);
      // Below zero, so that callbacks placed at time 0 fall inside the first interval and run
      // again in each fresh cycle.
      seq.lastAt = -1;
    }
    seq.lastPass = pass;
    seq.lastBackward = backward;
  }
  const double from = seq.lastAt;
  seq.lastAt = at;
  const size_t n = seq.entries.size();
  auto child = [&](const SequenceEntry& e) -> Record* {
    return pool_.Live(e.child) ? &Rec(e.child.index) : nullptr;
  };
  if (at >= from) {
    // Forward in start order, so a tween starts from where the one before it ended.
    for (size_t i = 0; i < n; ++i) {
      SequenceEntry& e = seq.entries[i];
      if (!e.child) {
        // Forward covers the times after `from` up to and including `at`. A callback at 1 runs on
        // the step from 0.5 to 1 and not again on the step from 1 to 1.5.
        if (!silent && from < e.start && e.start <= at) {
          Invoke(e.callback, seq);
          if (interrupted()) return;
        }
        continue;
      }
      if (at < e.start) continue;
      Record* c = child(e);
      if (!c) continue;
      // Capped at the child's span, so a step that leaps past its end still lands on its end
      // value. Later steps pass the same time and DriveChild returns at once.
      DriveChild(*c, std::min(at - e.start, Span(*c)), silent);
      if (interrupted()) return;
    }
  } else {
    // Backward in reverse order, so the earliest tween has the last word on shared values.
    for (size_t i = n; i-- > 0;) {
      SequenceEntry& e = seq.entries[i];
      if (!e.child) {
        // The mirrored interval includes `at` and leaves out `from`, so a callback that ran
        // exactly at a yoyo turn does not run twice.
        if (!silent && at <= e.start && e.start < from) {
          Invoke(e.callback, seq);
          if (interrupted()) return;
        }
        continue;
      }
      Record* c = child(e);
      // A child that was never reached, or is already back at its start, has nothing to undo.
      if (!c || c->childTime <= 0) continue;
      DriveChild(*c, std::clamp(at - e.start, 0.0, Span(*c)), silent);
      if (interrupted()) return;
    }
  }
}

// Silently returns the started children to their start values, last entry first, so that the
// earliest tween on a shared value writes last.
void TweenSystem::RewindChildren(Record& seq) {
  for (size_t i = seq.entries.size(); i-- > 0;) {
    const SequenceEntry& e = seq.entries[i];
    if (!pool_.Live(e.child)) continue;
    Record& c = Rec(e.child.index);
    if (!c.started) continue;
    JumpTo(c, 0, true);
    c.childTime = 0;
    if (c.plugin) c.plugin->ResetPasses();
    if (c.kind == Kind::Sequence) {
      // Makes the nested sequence treat its next render as a first cycle, with its callbacks at
      // time 0 due again.
      c.lastAt = -1;
      c.lastPass = -1;
    }
  }
}

void TweenSystem::DriveChild(Record& c, double time, bool silent) {
  const double previous = c.childTime;
  if (time == previous) return;
  c.childTime = time;
  const double pos = time - c.delay;
  if (time > previous) {
    // Still inside the delay, or finished already; a finished child stays on its end value until
    // it is moved back.
    if (pos < -kEps || c.complete) return;
    if (!c.started) {
      const TweenId id = IdOf(c);
      Start(c);
      if (!Live(c, id)) return;
    }
    const double p = std::max(0.0, pos);
    if (p + kEps < c.position)
      JumpTo(c, p, silent);
    else
      MoveForward(c, p, !silent, false);
  } else if (c.started) {
    // Going backward is always silent, so a child's own callbacks run only while the timeline
    // moves forward.
    JumpTo(c, std::max(0.0, pos), true);
  }
}

void TweenSystem::Finish(Record& r, bool callbacks) {
  const TweenId id = IdOf(r);
  // Set before onComplete, so a callback that restarts the tween clears it again and the kill
  // below is skipped.
  r.complete = true;
  if (!r.infinite()) r.completedLoops = r.cycles();
  if (callbacks) Invoke(r.onComplete, r);
  // Children stay alive after finishing because a later cycle of their sequence may need them.
  if (Live(r, id) && r.complete && r.parent == kNone && r.autoKill) KillRecord(r, true);
}

void TweenSystem::KillRecord(Record& r, bool callbacks) {
  // Only the first kill gets through, so a kill from within onKill does nothing more.
  if (!pool_.Retire(IdOf(r))) return;
  r.generation = 0;
  activeDirty_ = true;
  if (callbacks) Invoke(r.onKill, r);
  for (const SequenceEntry& e : r.entries) {
    // Children go with their sequence, but their own onKill is not run.
    if (pool_.Live(e.child)) KillRecord(Rec(e.child.index), false);
  }
  Release(r.index);
}

// ---------------------------------------------------------------------------------------------
// Handle operations

void TweenSystem::DoComplete(Record& r) {
  // Children are refused here, as in restart and goto, because only their sequence sets their
  // time.
  if (r.complete || r.parent != kNone) return;
  const TweenId id = IdOf(r);
  r.delayElapsed = r.delay;
  if (!r.started) {
    Start(r);
    if (!Live(r, id) || r.complete) return;
  }
  ++r.epoch;
  // Endless loops complete at the end of the cycle under way.
  const int pass = r.infinite() ? r.completedLoops : r.cycles() - 1;
  // Goes straight to the end of the last cycle: a duration of 2 with three loops lands at 6. The
  // cycles skipped report no step completion.
  r.position = r.duration * (pass + 1);
  r.completedLoops = pass;
  RenderAt(r, pass, r.duration, false);
  if (!Live(r, id) || r.complete) return;
  Finish(r, true);
}

void TweenSystem::DoRestart(Record& r, bool includeDelay) {
  if (r.parent != kNone) return;
  ++r.epoch;
  // Like a new tween, one restarted during a frame first moves on the next.
  r.birthFrame = clocks_->frameCount;
  r.birthFixedTime = clocks_->fixedTime;
  r.playing = true;
  r.complete = false;
  r.delayElapsed = includeDelay ? 0 : r.delay;
  // Nothing has been written yet, so there is nothing to take back. A started tween keeps its
  // captured start value and duration, and onStart does not run again.
  if (!r.started) return;
  // A sequence goes back through its children, with no render at time 0, so the next step begins a
  // fresh cycle.
  if (r.kind == Kind::Sequence) {
    RewindChildren(r);
    r.position = 0;
    r.completedLoops = 0;
    r.lastAt = -1;
    r.lastPass = -1;
    return;
  }
  JumpTo(r, 0, true);
  if (r.plugin) r.plugin->ResetPasses();
}

void TweenSystem::DoRewind(Record& r) {
  DoRestart(r, true);
  r.playing = false;
}

// The position counts from the end of the delay, which is skipped. The jump reports no updates or
// waypoints, but reaching the end still finishes the tween and runs onComplete.
void TweenSystem::DoGoto(Record& r, double position, bool play) {
  if (r.parent != kNone) return;
  const TweenId id = IdOf(r);
  ++r.epoch;
  r.delayElapsed = r.delay;
  if (!r.started) {
    Start(r);
    if (!Live(r, id)) return;
  }
  // Set after Start, so the caller's choice wins over a pause or play made in onStart.
  r.playing = play;
  if (!r.infinite() && position >= r.total() - kEps) {
    JumpTo(r, r.total(), true);
    if (Live(r, id)) Finish(r, true);
    return;
  }
  JumpTo(r, position, true);
}

// `where` picks the start: 1 joins the tween placed last, 2 uses `at`, and other values append at
// the end of the timeline.
bool TweenSystem::AddToSequence(TweenId seqId, Tween tween, int where, double at) {
  Record* s = Resolve(seqId);
  Record* c = Resolve(tween.tweenId());
  if (!s || !c || s->kind != Kind::Sequence || s == c || s->started || c->started ||
      c->parent != kNone) {
    Log::Warning("tween: only a new tween can join a sequence that has not started");
    return false;
  }
  // Refuses a tween that already contains this sequence, since a loop of parents would never end
  // in RootOf.
  for (Record* p = s; p->parent != kNone; p = &Rec(p->parent))
    if (p->parent == c->index) return false;
  if (c->infinite()) {
    Log::Warning("tween: endless loops inside a sequence play once");
    c->loops = 1;
  }
  if (c->speedBased) {
    Log::Warning("tween: a speed-based tween inside a sequence takes its speed as a duration");
    c->speedBased = false;
  }
  c->parent = s->index;
  activeDirty_ = true;
  double start = s->timelineEnd;
  if (where == 1) start = s->lastStart;
  if (where == 2) start = std::max(0.0, at);
  s->lastStart = start;
  s->entries.push_back({IdOf(*c), start, {}});
  // With the timeline at 2, appending a tween of span 1.5 starts it at 2 and moves the end to 3.5.
  // Joining another of span 3 starts that at 2 as well and moves the end to 5.
  s->timelineEnd = std::max(s->timelineEnd, start + Span(*c));
  s->duration = s->timelineEnd;
  return true;
}

bool TweenSystem::AddCallback(TweenId seqId, std::function<void()> fn, double at, bool atEnd) {
  Record* s = Resolve(seqId);
  if (!s || s->kind != Kind::Sequence || s->started) return false;
  const double start = atEnd ? s->timelineEnd : std::max(0.0, at);
  // lastStart is left alone, so a Join after a callback still lines up with the last tween.
  s->entries.push_back({TweenId{}, start, std::move(fn)});
  s->timelineEnd = std::max(s->timelineEnd, start);
  s->duration = s->timelineEnd;
  return true;
}

bool TweenSystem::AddInterval(TweenId seqId, double seconds, bool prepend) {
  Record* s = Resolve(seqId);
  if (!s || s->kind != Kind::Sequence || s->started || seconds <= 0) return false;
  if (prepend) {
    for (SequenceEntry& e : s->entries) e.start += seconds;
    // Shifted with the entries, so the next Join still lands beside the same tween.
    s->lastStart += seconds;
  }
  // An interval is only a longer timeline with no entry of its own; at the end it becomes a rest
  // that each cycle includes.
  s->timelineEnd += seconds;
  s->duration = s->timelineEnd;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Kill and query

template <class Pred>
int TweenSystem::KillMatching(Pred pred, bool complete) {
  // Visits top-level records only. A match on a child therefore ends the whole sequence, counted
  // once.
  CallbackScope scope(*this);
  int count = 0;
  // Fixed up front, so tweens created by the completion or kill callbacks survive this call.
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    const TweenId id = active_[i];
    Record& r = Rec(id.index);
    if (!Live(r, id) || r.parent != kNone || !pred(r)) continue;
    ++count;
    if (!TargetsAlive(r)) {
      KillRecord(r, false);
      continue;
    }
    if (complete) DoComplete(r);
    // With autoKill, completing has already killed the record; otherwise it is killed here.
    if (Live(r, id)) KillRecord(r, true);
  }
  return count;
}

int TweenSystem::KillById(std::string_view id, bool complete) {
  return KillMatching([&](const Record& r) { return HasId(r, id); }, complete);
}

int TweenSystem::KillByTarget(const GameObject* target, bool complete) {
  return KillByTargetId(TargetOf(target), complete);
}
int TweenSystem::KillByTarget(const Component* target, bool complete) {
  return KillByTargetId(TargetOf(target), complete);
}
int TweenSystem::KillByTarget(const Transform* target, bool complete) {
  return KillByTargetId(TargetOf(target), complete);
}

int TweenSystem::KillByTargetId(HandleId target, bool complete) {
  // Generation 0 means no target, which would otherwise match the tweens that have none.
  if (target.generation == 0) return 0;
  return KillMatching([&](const Record& r) { return HasTarget(r, target); }, complete);
}

int TweenSystem::KillAll(bool complete) {
  return KillMatching([](const Record&) { return true; }, complete);
}

bool TweenSystem::IsTweening(std::string_view id) {
  for (const TweenId& a : active_) {
    const Record& r = Rec(a.index);
    // active_ can hold dead and adopted records until the next Run trims it, so each entry is
    // checked again.
    if (Live(r, a) && r.parent == kNone && HasId(r, id) && TargetsAlive(r)) return true;
  }
  return false;
}

bool TweenSystem::IsTweening(const GameObject* target) {
  return IsTweeningTarget(TargetOf(target));
}
bool TweenSystem::IsTweening(const Component* target) { return IsTweeningTarget(TargetOf(target)); }
bool TweenSystem::IsTweening(const Transform* target) { return IsTweeningTarget(TargetOf(target)); }

bool TweenSystem::IsTweeningTarget(HandleId target) {
  if (target.generation == 0 || !handles_->Resolve(target)) return false;
  for (const TweenId& a : active_) {
    const Record& r = Rec(a.index);
    if (Live(r, a) && r.parent == kNone && HasTarget(r, target) && TargetsAlive(r)) return true;
  }
  return false;
}

// Counts a sequence as one, whatever it holds. Targets are not checked, so a tween whose target
// has gone counts until it is killed.
size_t TweenSystem::ActiveCount() const {
  size_t n = 0;
  for (const TweenId& a : active_) {
    const Record& r = Rec(a.index);
    if (Live(r, a) && r.parent == kNone) ++n;
  }
  return n;
}

}  // namespace engine
