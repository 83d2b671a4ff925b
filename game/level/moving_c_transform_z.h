#pragma once
// Tween moves for small objects (items hopping into a backpack, onto a counter): moves, jumps
// and turns of its own transform, and scale pops of its visible child. One tween of each kind
// at a time; a new one of a kind replaces the old.
#include <functional>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

class MovingCTransformZ : public engine::Component {
 public:
  using Finish = std::function<void()>;

  engine::Ref<engine::Transform> graphic;
  engine::Tween movingTween;
  engine::Tween scaleTween;
  engine::Tween rotateTween;

  engine::Transform* Graphic() const { return graphic.Get(); }

  static void Reflect(engine::Reflector<MovingCTransformZ>& r) {
    r.Field("graphic", &MovingCTransformZ::graphic);
  }

  void OnDestroy() override;

  void ScaleUp();
  void ImpressScale();  // the pop: up to 1.2 and back to 1
  void ResetGraphicScale();
  void Scale(float scale, float time, Finish finish = {});
  void WorldRotate(const engine::Vector3& targetRotation, float time);
  void LocalRotate(const engine::Vector3& targetRotation, float time);
  void WorldMove(const engine::Vector3& targetPosition, float time, Finish finish = {});
  void LocalMove(const engine::Vector3& targetPosition, float time, Finish finish = {});
  void SetPosition(const engine::Vector3& targetPosition);
  void SetLocalPosition(const engine::Vector3& targetPosition);
  void LocalJump(const engine::Vector3& targetPosition, float time, float force,
                 Finish finish = {});
  // A world jump that swells the graphic on the way up and shrinks it back on the way down.
  void Jump(const engine::Vector3& targetPosition, float time, float force, Finish finish = {});

 private:
  // Calls `finish`, then pops.
  Finish ThenPop(Finish finish);
};
