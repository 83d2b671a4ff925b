// The ways to create tweens: values through getters and setters, and the transform shortcuts.
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_plugins.h"
#include "engine/tween/tween_record.h"
#include "engine/tween/tween_system.h"

namespace engine {

using namespace tween_detail;

// The type_identity_t wrappers keep the accessors out of template deduction, so T comes from `end`
// alone and plain lambdas convert to std::function. An int literal as `end` would therefore not
// select float.
template <TweenValue T>
Tween TweenSystem::To(std::type_identity_t<std::function<T()>> getter,
                      std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
  // The empty braces mean no target: unless the caller adds one with SetTarget, destroying an
  // object the accessors capture does not end the tween.
  return Make(MakeValuePlugin<T>(std::move(getter), std::move(setter), end), duration, {});
}
// The template body lives in this source file, so other files can link only against the types
// instantiated here. A further value type needs its own line in this list.
template Tween TweenSystem::To<float>(std::function<float()>, std::function<void(float)>, float,
                                      float);
template Tween TweenSystem::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>,
                                        Vector2, float);
template Tween TweenSystem::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>,
                                        Vector3, float);
template Tween TweenSystem::To<Vector4>(std::function<Vector4()>, std::function<void(Vector4)>,
                                        Vector4, float);
template Tween TweenSystem::To<Color>(std::function<Color()>, std::function<void(Color)>, Color,
                                      float);

// The accessors exchange whole colors although the end is a single number, so a caller can pass
// the same getter and setter as for a Color tween. It has no target either.
Tween TweenSystem::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter,
                           float alpha, float duration) {
  return Make(MakeAlphaPlugin(std::move(getter), std::move(setter), alpha), duration, {});
}

Tween TweenSystem::ToRotation(std::function<Quaternion()> getter,
                              std::function<void(Quaternion)> setter, Quaternion end,
                              float duration) {
  return Make(MakeRotationPlugin(std::move(getter), std::move(setter), end), duration, {});
}

// Euler angles can describe turns that a quaternion end cannot, such as 360 degrees, which as a
// quaternion is the same orientation as none. That is why this overload alone carries a
// RotateMode.
Tween TweenSystem::ToRotation(std::function<Quaternion()> getter,
                              std::function<void(Quaternion)> setter, Vector3 eulerEnd,
                              float duration, RotateMode mode) {
  return Make(MakeRotationPlugin(std::move(getter), std::move(setter), eulerEnd, mode), duration,
              {});
}

Tween TweenSystem::Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                        Vector3 end, float height, int jumps, float duration) {
  return Make(MakeJumpPlugin(std::move(getter), std::move(setter), end, height, jumps), duration,
              {});
}

namespace {

// Accessors of a transform's channels; the tween's target check keeps the pointer valid.
Getter<Vector3> WorldPosition(Transform* t) {
  // The lambda captures the pointer, not the position, so every call reads the transform as it is
  // at that moment.
  return [t] { return t->position(); };
}
Setter<Vector3> SetWorldPosition(Transform* t) {
  return [t](Vector3 v) { t->SetPosition(v); };
}
Getter<Vector3> LocalPosition(Transform* t) {
  return [t] { return t->localPosition(); };
}
Setter<Vector3> SetLocalPosition(Transform* t) {
  return [t](Vector3 v) { t->SetLocalPosition(v); };
}
Getter<Quaternion> WorldRotation(Transform* t) {
  return [t] { return t->rotation(); };
}
Setter<Quaternion> SetWorldRotation(Transform* t) {
  return [t](Quaternion q) { t->SetRotation(q); };
}
Getter<Quaternion> LocalRotation(Transform* t) {
  return [t] { return t->localRotation(); };
}
Setter<Quaternion> SetLocalRotation(Transform* t) {
  return [t](Quaternion q) { t->SetLocalRotation(q); };
}
Getter<Vector3> LocalScale(Transform* t) {
  return [t] { return t->localScale(); };
}
Setter<Vector3> SetLocalScale(Transform* t) {
  return [t](Vector3 v) { t->SetLocalScale(v); };
}

// One axis of a position, leaving the others to whatever else moves them.
std::unique_ptr<TweenPlugin> AxisPlugin(Transform* t, bool local, int axis, float end) {
  // Getter and setter capture the same `local` flag. Reading in one space and writing in the other
  // would make the object leap when its parent is moved or rotated.
  Getter<float> get = [t, local, axis] {
    return (local ? t->localPosition() : t->position())[axis];
  };
  Setter<float> set = [t, local, axis](float v) {
    // The position is read again on every write, not remembered from the start, so two axis tweens
    // can run together. With the object at (1, 5, 0), an x tween writing 2 gives (2, 5, 0) and
    // keeps the 5 that a y tween has just set.
    Vector3 p = local ? t->localPosition() : t->position();
    p[axis] = v;
    if (local)
      t->SetLocalPosition(p);
    else
      t->SetPosition(p);
  };
  return MakeValuePlugin<float>(std::move(get), std::move(set), end);
}

// The target is the game object, not the transform, and the builders below that take a Transform
// pass it to Make. Their plugins hold a raw Transform pointer, so a builder that left this out
// would let its tween outlive the object it writes to.
HandleId TargetOfTransform(Transform& t) { return t.gameObject().handleId(); }

}  // namespace

// Passes a pointer and a channel rather than a pair of std::function accessors, as LocalMove and
// the vector Scale do too. The channel decides the space in which `end` is read, here world space.
Tween TweenSystem::Move(Transform& t, Vector3 end, float duration) {
  return Make(MakeTransformPlugin(&t, TransformChannel::Position, end), duration,
              TargetOfTransform(t));
}
Tween TweenSystem::LocalMove(Transform& t, Vector3 end, float duration) {
  return Make(MakeTransformPlugin(&t, TransformChannel::LocalPosition, end), duration,
              TargetOfTransform(t));
}
// The bool picks local or world space and the number the axis: 0 for x, 1 for y, 2 for z. The five
// variants that follow differ only in these two arguments.
Tween TweenSystem::MoveX(Transform& t, float end, float duration) {
  return Make(AxisPlugin(&t, false, 0, end), duration, TargetOfTransform(t));
}
Tween TweenSystem::MoveY(Transform& t, float end, float duration) {
  return Make(AxisPlugin(&t, false, 1, end), duration, TargetOfTransform(t));
}
Tween TweenSystem::MoveZ(Transform& t, float end, float duration) {
  return Make(AxisPlugin(&t, false, 2, end), duration, TargetOfTransform(t));
}
Tween TweenSystem::LocalMoveX(Transform& t, float end, float duration) {
  return Make(AxisPlugin(&t, true, 0, end), duration, TargetOfTransform(t));
}
Tween TweenSystem::LocalMoveY(Transform& t, float end, float duration) {
  return Make(AxisPlugin(&t, true, 1, end), duration, TargetOfTransform(t));
}
Tween TweenSystem::LocalMoveZ(Transform& t, float end, float duration) {
  return Make(AxisPlugin(&t, true, 2, end), duration, TargetOfTransform(t));
}

// The world and local versions differ only in the accessor pair. Both halves of the pair must use
// the same space, since the start is read through one and the result written through the other.
Tween TweenSystem::Rotate(Transform& t, Vector3 eulerEnd, float duration, RotateMode mode) {
  return Make(MakeRotationPlugin(WorldRotation(&t), SetWorldRotation(&t), eulerEnd, mode), duration,
              TargetOfTransform(t));
}
Tween TweenSystem::LocalRotate(Transform& t, Vector3 eulerEnd, float duration, RotateMode mode) {
  return Make(MakeRotationPlugin(LocalRotation(&t), SetLocalRotation(&t), eulerEnd, mode), duration,
              TargetOfTransform(t));
}
Tween TweenSystem::Rotate(Transform& t, Quaternion end, float duration) {
  return Make(MakeRotationPlugin(WorldRotation(&t), SetWorldRotation(&t), end), duration,
              TargetOfTransform(t));
}
Tween TweenSystem::LocalRotate(Transform& t, Quaternion end, float duration) {
  return Make(MakeRotationPlugin(LocalRotation(&t), SetLocalRotation(&t), end), duration,
              TargetOfTransform(t));
}

Tween TweenSystem::Scale(Transform& t, Vector3 end, float duration) {
  return Make(MakeTransformPlugin(&t, TransformChannel::LocalScale, end), duration,
              TargetOfTransform(t));
}
// Forwards to the vector overload, which creates the tween and sets its target, so a change made
// there covers this one as well.
Tween TweenSystem::Scale(Transform& t, float end, float duration) {
  return Scale(t, Vector3(end), duration);
}

// `end` is in world space here and in the parent's space for LocalJump, matching the accessors
// each one hands over.
Tween TweenSystem::Jump(Transform& t, Vector3 end, float height, int jumps, float duration) {
  return Make(MakeJumpPlugin(WorldPosition(&t), SetWorldPosition(&t), end, height, jumps), duration,
              TargetOfTransform(t));
}
Tween TweenSystem::LocalJump(Transform& t, Vector3 end, float height, int jumps, float duration) {
  return Make(MakeJumpPlugin(LocalPosition(&t), SetLocalPosition(&t), end, height, jumps), duration,
              TargetOfTransform(t));
}

Tween TweenSystem::Path(Transform& t, std::vector<Vector3> points, float duration,
                        const PathOptions& options) {
  // With no orientation asked for, the setter stays an empty std::function, so the path is given
  // no means to write the rotation and another tween may drive it.
  Setter<Quaternion> rotate =
      options.orientation == PathOrientation::None ? nullptr : SetWorldRotation(&t);
  // The points were taken by value and are moved on, so neither they nor `rotate` may be used
  // after this call.
  return Make(MakePathPlugin(WorldPosition(&t), SetWorldPosition(&t), std::move(rotate),
                             std::move(points), options),
              duration, TargetOfTransform(t));
}
Tween TweenSystem::LocalPath(Transform& t, std::vector<Vector3> points, float duration,
                             const PathOptions& options) {
  // Local rotation goes with local positions, so the path and the facing along it are both
  // expressed in the parent's space.
  Setter<Quaternion> rotate =
      options.orientation == PathOrientation::None ? nullptr : SetLocalRotation(&t);
  return Make(MakePathPlugin(LocalPosition(&t), SetLocalPosition(&t), std::move(rotate),
                             std::move(points), options),
              duration, TargetOfTransform(t));
}

Tween TweenSystem::ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato,
                                 float randomness, bool fadeOut) {
  // The fields are filled by position: the leading false marks a shake, where the punches pass
  // true, and the closing 1 fills the elasticity slot, which a shake does not expose. Reordering
  // WobbleCurve could still compile here while swapping meanings. The duration is given both to
  // the curve and to Make, and the two should agree.
  const WobbleCurve c{false, strength, duration, vibrato, randomness, fadeOut, 1};
  // Works on the local position, so an object can shake while its parent carries it along.
  return Make(MakeWobblePlugin(LocalPosition(&t), SetLocalPosition(&t), c), duration,
              TargetOfTransform(t));
}
Tween TweenSystem::ShakePosition(Transform& t, float duration, float strength, int vibrato,
                                 float randomness, bool fadeOut) {
  return ShakePosition(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween TweenSystem::ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato,
                                 float randomness, bool fadeOut) {
  const WobbleCurve c{false, strength, duration, vibrato, randomness, fadeOut, 1};
  // Rotation needs a plugin of its own because the strength is a Vector3 while the accessors
  // exchange quaternions.
  return Make(MakeWobbleRotationPlugin(LocalRotation(&t), SetLocalRotation(&t), c), duration,
              TargetOfTransform(t));
}
Tween TweenSystem::ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato,
                              float randomness, bool fadeOut) {
  const WobbleCurve c{false, strength, duration, vibrato, randomness, fadeOut, 1};
  return Make(MakeWobblePlugin(LocalScale(&t), SetLocalScale(&t), c), duration,
              TargetOfTransform(t));
}

Tween TweenSystem::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato,
                                 float elasticity) {
  // The reverse of the shakes: randomness is fixed at 0 and fadeOut at false, and the caller
  // supplies the elasticity instead.
  const WobbleCurve c{true, punch, duration, vibrato, 0, false, elasticity};
  return Make(MakeWobblePlugin(LocalPosition(&t), SetLocalPosition(&t), c), duration,
              TargetOfTransform(t));
}
Tween TweenSystem::PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato,
                                 float elasticity) {
  const WobbleCurve c{true, punch, duration, vibrato, 0, false, elasticity};
  return Make(MakeWobbleRotationPlugin(LocalRotation(&t), SetLocalRotation(&t), c), duration,
              TargetOfTransform(t));
}
Tween TweenSystem::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato,
                              float elasticity) {
  const WobbleCurve c{true, punch, duration, vibrato, 0, false, elasticity};
  return Make(MakeWobblePlugin(LocalScale(&t), SetLocalScale(&t), c), duration,
              TargetOfTransform(t));
}

// A timer built from a bare record: it has no plugin, the wait is the duration itself, and `fn`
// takes the completion callback's place. No target is set here, so use SetTarget on the result
// when the call must not outlive an object.
Tween TweenSystem::DelayedCall(float seconds, std::function<void()> fn, bool realTime) {
  Record& r = Allocate();
  r.kind = Kind::Call;
  // A negative wait such as -0.5 becomes 0. A NaN also becomes 0, because std::max returns its
  // first argument when the comparison is false.
  r.duration = std::max(0.0f, seconds);
  r.ease = Ease::Linear;
  r.source = realTime ? TimeSource::Real : TimeSource::Game;
  r.onComplete = std::move(fn);
  return Tween(IdOf(r));
}

Sequence TweenSystem::CreateSequence() {
  Record& r = Allocate();
  r.kind = Kind::Sequence;
  // Linear keeps the timeline in step with the clock. Under the default OutQuad, half of the time
  // would already give 1 - 0.25 = 0.75 of the progress, and everything inside would play at the
  // wrong moment.
  r.ease = Ease::Linear;
  return Sequence(IdOf(r));
}

}  // namespace engine
