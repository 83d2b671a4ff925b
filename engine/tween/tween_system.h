#pragma once
// The tweening engine: animates values over game, real or fixed-step time. Get it with
// Engine::Current().Get<TweenSystem>() (or TweenSystem::Current()). Game and real-time tweens
// advance after the timed tasks each frame; fixed tweens advance in every fixed step.
//
// Records are pooled and reused; a running tween costs no heap allocation per frame. Callbacks
// may start or kill tweens, their own included.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/slot_map.h"
#include "engine/core/system.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_options.h"

namespace engine {

class Engine;

struct Clocks;

namespace tween_detail {
struct Record;
class TweenPlugin;
}  // namespace tween_detail

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<T, Color>;

class TweenSystem final : public System {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The current engine's tween system, created on first use.
  static TweenSystem& Current();

  // Any value, through a getter and a setter (or straight through a pointer).
  template <TweenValue T>
  Tween To(std::type_identity_t<std::function<T()>> getter,
           std::type_identity_t<std::function<void(T)>> setter, T end, float duration);
  template <TweenValue T>
  Tween To(T* value, std::type_identity_t<T> end, float duration) {
    return To<T>([value] { return *value; }, [value](T v) { *value = v; }, end, duration);
  }
  // Only the alpha of a colour; the other channels are read back each time.
  Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                float duration);
  Tween ToRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                   Quaternion end, float duration);
  Tween ToRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                   Vector3 eulerEnd, float duration, RotateMode mode = RotateMode::Shortest);
  // `jumps` arcs of `height` (along y) on the way to `end`.
  Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
             float height, int jumps, float duration);

  // Transforms (world and local). Each targets the transform's game object.
  Tween Move(Transform& t, Vector3 end, float duration);
  Tween LocalMove(Transform& t, Vector3 end, float duration);
  Tween MoveX(Transform& t, float end, float duration);
  Tween MoveY(Transform& t, float end, float duration);
  Tween MoveZ(Transform& t, float end, float duration);
  Tween LocalMoveX(Transform& t, float end, float duration);
  Tween LocalMoveY(Transform& t, float end, float duration);
  Tween LocalMoveZ(Transform& t, float end, float duration);
  // Euler degrees.
  Tween Rotate(Transform& t, Vector3 eulerEnd, float duration,
               RotateMode mode = RotateMode::Shortest);
  Tween LocalRotate(Transform& t, Vector3 eulerEnd, float duration,
                    RotateMode mode = RotateMode::Shortest);
  Tween Rotate(Transform& t, Quaternion end, float duration);
  Tween LocalRotate(Transform& t, Quaternion end, float duration);
  Tween Scale(Transform& t, Vector3 end, float duration);  // local scale
  Tween Scale(Transform& t, float end, float duration);
  Tween Jump(Transform& t, Vector3 end, float height, int jumps, float duration);
  Tween LocalJump(Transform& t, Vector3 end, float height, int jumps, float duration);
  // Starts at points[0] and reports waypoint i on reaching points[i]; a closed path reports
  // points.size() on its way back to the first point. Speed-based: units per second along it.
  Tween Path(Transform& t, std::vector<Vector3> points, float duration,
             const PathOptions& options = {});
  Tween LocalPath(Transform& t, std::vector<Vector3> points, float duration,
                  const PathOptions& options = {});
  // Shakes around the value at the start and ends back on it (local position and scale;
  // rotation strength in degrees). The swings are drawn from Random::Shared() at creation.
  Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
  Tween ShakePosition(Transform& t, float duration, float strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
  Tween ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
  Tween ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
  // A push along `punch` that swings back and settles on the start value.
  Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);
  Tween PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);
  Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1);

  // Calls `fn` once after `seconds` (of real time when asked).
  Tween DelayedCall(float seconds, std::function<void()> fn, bool realTime = false);
  Sequence CreateSequence();

  // Killing by id or target matches a sequence when it or any tween inside it matches. Each
  // returns how many tweens died.
  int KillById(std::string_view id, bool complete = false);
  int KillByTarget(const GameObject* target, bool complete = false);
  int KillByTarget(const Component* target, bool complete = false);
  int KillByTarget(const Transform* target, bool complete = false);
  int KillAll(bool complete = false);
  // Alive (playing, paused or kept after completion).
  bool IsTweening(std::string_view id);
  bool IsTweening(const GameObject* target);
  bool IsTweening(const Component* target);
  bool IsTweening(const Transform* target);
  size_t ActiveCount() const;

  // System hooks.
  void FixedStep(double dt) override;
  void AfterTasks() override;

 private:
  friend struct TweenAccess;
  using Record = tween_detail::Record;
  class CallbackScope;

  static TweenSystem* Find();
  static HandleId TargetOf(const GameObject* target);
  static HandleId TargetOf(const Component* target);
  static HandleId TargetOf(const Transform* target);

  Tween Make(std::unique_ptr<tween_detail::TweenPlugin> plugin, float duration, HandleId target);
  Record& Allocate();
  TweenId IdOf(const Record& r) const;
  Record* Resolve(TweenId id);
  Record& RootOf(Record& r);
  bool Live(const Record& r, TweenId id) const;

  void Run(bool fixedStep, double fixedDt);
  void Advance(Record& r, double dt);
  void Start(Record& r);
  void MoveForward(Record& r, double target, bool callbacks, bool respectPause);
  void JumpTo(Record& r, double position, bool silent);
  void RenderAt(Record& r, int pass, double local, bool silent);
  void RenderChildren(Record& seq, double at, int pass, bool backward, bool silent);
  void RewindChildren(Record& seq);
  void DriveChild(Record& child, double time, bool silent);
  void Finish(Record& r, bool callbacks);
  void KillRecord(Record& r, bool callbacks);
  void Release(uint32_t index);
  void FreeNow(uint32_t index);
  bool TargetsAlive(const Record& r) const;
  bool HasTarget(const Record& r, HandleId target) const;
  bool HasId(const Record& r, std::string_view id) const;
  template <class Pred>
  int KillMatching(Pred pred, bool complete);
  int KillByTargetId(HandleId target, bool complete);
  bool IsTweeningTarget(HandleId target);
  void Invoke(std::function<void()>& fn, const Record& r);

  // Handle operations.
  void DoComplete(Record& r);
  void DoRestart(Record& r, bool includeDelay);
  void DoRewind(Record& r);
  void DoGoto(Record& r, double position, bool play);
  bool AddToSequence(TweenId seq, Tween child, int where, double at);
  bool AddCallback(TweenId seq, std::function<void()> fn, double at, bool atEnd);
  bool AddInterval(TweenId seq, double seconds, bool prepend);

  const Clocks* clocks_;
  const HandleTable* handles_;  // its engine's: targets resolve there whoever is current
  // Records in fixed chunks: contiguous for the frame pass, and never moved, so a callback may
  // create tweens while the pass holds a reference.
  Record& Rec(uint32_t index);
  const Record& Rec(uint32_t index) const;
  SlotMap<Record, TweenTag, 6> pool_;
  std::vector<uint32_t> pendingFree_;  // killed while callbacks ran: reused once they are done
  std::vector<TweenId> active_;  // top-level tweens in creation order
  bool activeDirty_ = false;
  int depth_ = 0;  // > 0 while callbacks may be running: releases wait
};

}  // namespace engine
