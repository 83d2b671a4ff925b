/*
 * Runs moves, turns and scale changes as tweens held in three separate handles, so a turn can go
 * on during a move. Each method kills the tween in its handle before starting another or setting
 * the value directly. The two kinds meet in ThenPop, which ends a move with a scale pop, and in
 * Jump, which drives both handles at once.
 */
#include "game/level/moving_c_transform_z.h"

#include <utility>

#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"

namespace {

engine::TweenSystem& Tweens() { return engine::TweenSystem::Current(); }

engine::Tween ScaleStep(engine::Transform& g, float to, float time) {
  return Tweens().Scale(g, to, time).SetEase(engine::Ease::InOutSine);
}

}  // namespace

void MovingCTransformZ::ScaleUp() {
  scaleTween.Kill();
  engine::Transform* g = graphic.Get();
  if (!g) return;
  // Starts from zero, so the graphic grows to full size in half a second whatever scale it had.
  g->SetLocalScale(engine::Vector3(0));
  scaleTween = Tweens().Scale(*g, 1.0f, 0.5f);
}

void MovingCTransformZ::ImpressScale() {
  scaleTween.Kill();
  engine::Transform* g = graphic.Get();
  if (!g) return;
  // The steps run one after the other, 0.1 s up and 0.2 s down, and the last one aims at 1, so a
  // pop that cuts another scale tween short still ends at normal size.
  scaleTween = Tweens().CreateSequence().Append(ScaleStep(*g, 1.2f, 0.1f)).Append(
      ScaleStep(*g, 1.0f, 0.2f));
}

void MovingCTransformZ::ResetGraphicScale() {
  scaleTween.Kill();
  if (engine::Transform* g = graphic.Get()) g->SetLocalScale(engine::Vector3(1));
}

void MovingCTransformZ::Scale(float scale, float time, Finish finish) {
  scaleTween.Kill();
  engine::Transform* g = graphic.Get();
  // With no graphic there is no tween to complete, so finish is not called.
  if (!g) return;
  scaleTween = Tweens().Scale(*g, scale, time);
  if (finish) scaleTween.OnComplete(std::move(finish));
}

void MovingCTransformZ::WorldRotate(const engine::Vector3& targetRotation, float time) {
  rotateTween.Kill();
  rotateTween = Tweens()
                    .Rotate(transform(), targetRotation, time, engine::RotateMode::Shortest)
                    .SetEase(engine::Ease::Linear);
}

void MovingCTransformZ::LocalRotate(const engine::Vector3& targetRotation, float time) {
  rotateTween.Kill();
  rotateTween = Tweens()
                    .LocalRotate(transform(), targetRotation, time, engine::RotateMode::Shortest)
                    .SetEase(engine::Ease::Linear);
}

MovingCTransformZ::Finish MovingCTransformZ::ThenPop(Finish finish) {
  return [this, finish = std::move(finish)] {
    // finish goes first, so the pop replaces any scale tween that finish itself started; an empty
    // finish still gives the pop.
    if (finish) finish();
    ImpressScale();
  };
}

void MovingCTransformZ::WorldMove(const engine::Vector3& targetPosition, float time,
                                  Finish finish) {
  movingTween.Kill();
  movingTween = Tweens()
                    .Move(transform(), targetPosition, time)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete(ThenPop(std::move(finish)));
}

void MovingCTransformZ::LocalMove(const engine::Vector3& targetPosition, float time,
                                  Finish finish) {
  movingTween.Kill();
  movingTween = Tweens()
                    .LocalMove(transform(), targetPosition, time)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete(ThenPop(std::move(finish)));
}

void MovingCTransformZ::SetPosition(const engine::Vector3& targetPosition) {
  // A move still running would overwrite this position on its next update.
  movingTween.Kill();
  transform().SetPosition(targetPosition);
}

void MovingCTransformZ::SetLocalPosition(const engine::Vector3& targetPosition) {
  movingTween.Kill();
  transform().SetLocalPosition(targetPosition);
}

void MovingCTransformZ::LocalJump(const engine::Vector3& targetPosition, float time, float force,
                                  Finish finish) {
  movingTween.Kill();
  movingTween = Tweens()
                    .LocalJump(transform(), targetPosition, force, 1, time)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete(ThenPop(std::move(finish)));
}

void MovingCTransformZ::Jump(const engine::Vector3& targetPosition, float time, float force,
                             Finish finish) {
  movingTween.Kill();
  // The swell takes over the scale handle and gives half the jump to each step: a 0.4 s jump grows
  // for 0.2 s and shrinks for 0.2 s. finish is attached bare below, with no extra pop on landing.
  scaleTween.Kill();
  if (engine::Transform* g = graphic.Get())
    scaleTween = Tweens().CreateSequence().Append(ScaleStep(*g, 1.2f, time * 0.5f)).Append(
        ScaleStep(*g, 1.0f, time * 0.5f));
  movingTween = Tweens()
                    .Jump(transform(), targetPosition, force, 1, time)
                    .SetEase(engine::Ease::Linear);
  if (finish) movingTween.OnComplete(std::move(finish));
}

void MovingCTransformZ::OnDestroy() {
  // The move callbacks hold this, so their tweens must not outlive the component.
  scaleTween.Kill();
  rotateTween.Kill();
  movingTween.Kill();
}
