#pragma once
// Bobs the object back and forth along one local axis, for ever: platforms, pickups, arrows.
// It starts again from its root every time it is shown.
#include <array>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_options.h"
#include "gui/anim/anim_enums.h"
#include "gui/anim/looping_anim.h"

namespace KeltoExtension::GUI {

class YoYoAnimation : public LoopingAnim {
 public:
  using Path = std::array<engine::Vector3, 2>;

  bool reverse = false;  // starts at the far end
  float distance = 0.1f;
  float timeDo1 = 1;  // first point to second
  float timeDo2 = 1;  // and back
  float timeDelay = 0;
  bool useStay = false;
  float timeStay1 = 0;  // at the second point
  float timeStay2 = 0;  // at the first
  float gizmosSize = 0.1f;
  engine::Ease ease = engine::Ease::InOutSine;
  AnimAxis axis = AnimAxis::Y;
  AnimPivot pivot = AnimPivot::Positive;
  engine::LoopType loopType = engine::LoopType::Yoyo;
  bool alwayUpdate = true;  // real time: bobs on while the game is paused
  engine::Sequence playingTween;

  bool MustStartInEnable() const override { return true; }
  void Awake() override;
  void Play() override;
  // Leaves the object where it is.
  void Stop() override;

  // The two ends of the motion when the object stands at `from`.
  Path GetMovePath(const engine::Vector3& from) const;
  const engine::Vector3& rootPosition() const { return rootPosition_; }

  static void Reflect(engine::Reflector<YoYoAnimation>& r);

 protected:
  // Jumps to the first point, waits timeDelay, then runs to the second and back for ever.
  void Run(const Path& path, float there, float stayThere, float back, float stayBack);

 private:
  engine::Vector3 rootPosition_{0, 0, 0};
};

}  // namespace KeltoExtension::GUI
