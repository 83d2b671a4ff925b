/*
 * Resolves tween ids to pooled records for the handles and forwards control and sequence edits to
 * the tween system. With opens a CallbackScope, resolves the id and then runs the caller's
 * function on the record. Scopes share a depth counter in the system, and the outermost one frees
 * the queued records when it closes.
 */
#pragma once
// The handles' way into the tween system's pool. Internal to the tween engine.
#include <functional>
#include <utility>

#include "engine/tween/tween_record.h"
#include "engine/tween/tween_system.h"

namespace engine {

// Releases wait while callbacks may be running; the outermost scope frees them.
class TweenSystem::CallbackScope {
 public:
  explicit CallbackScope(TweenSystem& s) : s_(s) { ++s_.depth_; }
  ~CallbackScope() {
    if (--s_.depth_ > 0) return;
    // The size is read again on each pass, so an entry added during FreeNow would be handled
    // before the clear.
    for (size_t i = 0; i < s_.pendingFree_.size(); ++i) s_.FreeNow(s_.pendingFree_[i]);
    s_.pendingFree_.clear();
  }
  // A copy would lower the depth twice for one increment and free records too early.
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;

 private:
  TweenSystem& s_;
};

struct TweenAccess {
  static TweenSystem* System() { return TweenSystem::Find(); }
  // Runs f(system, record) when the handle names a live tween.
  template <class F>
  static bool With(TweenId id, F&& f) {
    TweenSystem* s = System();
    if (!s) return false;
    // Opened before the lookup so that the record stays in the pool until f returns, even if f
    // kills it.
    TweenSystem::CallbackScope scope(*s);
    tween_detail::Record* r = s->Resolve(id);
    if (!r) return false;
    f(*s, *r);
    return true;
  }
  // Opens no scope, so use the pointer for an immediate read and do not keep it.
  static const tween_detail::Record* Peek(TweenId id) {
    TweenSystem* s = System();
    return s ? s->Resolve(id) : nullptr;
  }
  static HandleId TargetOf(const GameObject* t) { return TweenSystem::TargetOf(t); }
  static HandleId TargetOf(const Component* t) { return TweenSystem::TargetOf(t); }
  static HandleId TargetOf(const Transform* t) { return TweenSystem::TargetOf(t); }
  static bool AddToSequence(TweenId seq, Tween t, int where, double at) {
    TweenSystem* s = System();
    return s && s->AddToSequence(seq, t, where, at);
  }
  static bool AddCallback(TweenId seq, std::function<void()> fn, double at, bool atEnd) {
    TweenSystem* s = System();
    return s && s->AddCallback(seq, std::move(fn), at, atEnd);
  }
  static bool AddInterval(TweenId seq, double seconds, bool prepend) {
    TweenSystem* s = System();
    return s && s->AddInterval(seq, seconds, prepend);
  }
  static void Complete(TweenSystem& s, tween_detail::Record& r) { s.DoComplete(r); }
  static void Restart(TweenSystem& s, tween_detail::Record& r, bool includeDelay) {
    s.DoRestart(r, includeDelay);
  }
  static void Rewind(TweenSystem& s, tween_detail::Record& r) { s.DoRewind(r); }
  static void Goto(TweenSystem& s, tween_detail::Record& r, double position, bool play) {
    s.DoGoto(r, position, play);
  }
  static void Kill(TweenSystem& s, tween_detail::Record& r, bool complete) {
    // Completion comes first, while the record is still alive. The caller must hold a scope, as
    // With does, so that r remains usable for the second call.
    if (complete) s.DoComplete(r);
    s.KillRecord(r, true);
  }
};

}  // namespace engine
