/*
 * Moves a transform to and fro between two local points with one endless tween sequence. Awake
 * records the resting position, Play works out the two ends from it and passes them with the
 * timings to Run, and Run keeps the sequence in playingTween so that Stop can kill it. Awake has
 * to come before Play, or the path is built from the zero vector.
 */
#include "gui/anim/yoyo_animation.h"

#include <utility>

#include "engine/content/reflector.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"

namespace KeltoExtension::GUI {

void YoYoAnimation::Awake() { rootPosition_ = PlacedLocalPosition(); }

YoYoAnimation::Path YoYoAnimation::GetMovePath(const engine::Vector3& from) const {
  // With distance 0.1, Positive runs from 0 to 0.1, Center from -0.05 to 0.05 and Negative from
  // -0.1 to 0.
  float first = 0, second = distance;
  if (pivot == AnimPivot::Center) {
    first = -distance / 2;
    second = distance / 2;
  } else if (pivot == AnimPivot::Negative) {
    first = -distance;
    second = 0;
  }
  Path path{from, from};
  // The axis value doubles as the vector index, so Y, registered as 1, shifts only path[n][1].
  const int i = static_cast<int>(axis);
  path[0][i] += first;
  path[1][i] += second;
  if (reverse) std::swap(path[0], path[1]);
  return path;
}

void YoYoAnimation::Play() {
  // The old sequence must go first, or two would drive the same transform.
  Stop();
  transform().SetLocalPosition(rootPosition_);
  Run(GetMovePath(rootPosition_), timeDo1, useStay ? timeStay1 : 0, timeDo2,
      useStay ? timeStay2 : 0);
}

// One looping sequence rather than a move per leg: the legs then cost nothing once running.
void YoYoAnimation::Run(const Path& path, float there, float stayThere, float back,
                        float stayBack) {
  engine::Transform& t = transform();
  t.SetLocalPosition(path[0]);
  engine::TweenSystem& tweens = engine::TweenSystem::Current();
  playingTween = tweens.CreateSequence();
  playingTween.Append(tweens.LocalMove(t, path[1], there).SetEase(ease));
  if (stayThere > 0) playingTween.AppendInterval(stayThere);
  playingTween.Append(tweens.LocalMove(t, path[0], back).SetEase(ease));
  if (stayBack > 0) playingTween.AppendInterval(stayBack);
  // Restart suits a sequence that already holds the way back: each round begins at path[0], where
  // the last one ended.
  playingTween.SetDelay(timeDelay)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetTimeSource(alwayUpdate ? engine::TimeSource::Real : engine::TimeSource::Game)
      .SetTarget(this);
}

void YoYoAnimation::Stop() { playingTween.Kill(); }

void YoYoAnimation::Reflect(engine::Reflector<YoYoAnimation>& r) {
  r.Base<LoopingAnim>();
  r.Field("reverse", &YoYoAnimation::reverse)
      .Field("distance", &YoYoAnimation::distance)
      .Field("timeDo1", &YoYoAnimation::timeDo1)
      .Field("timeDo2", &YoYoAnimation::timeDo2)
      .Field("timeDelay", &YoYoAnimation::timeDelay)
      .Field("useStay", &YoYoAnimation::useStay)
      .Field("timeStay1", &YoYoAnimation::timeStay1)
      .Field("timeStay2", &YoYoAnimation::timeStay2)
      .Field("gizmosSize", &YoYoAnimation::gizmosSize)
      .Field("ease", &YoYoAnimation::ease)
      .Field("axis", &YoYoAnimation::axis)
      .Field("pivot", &YoYoAnimation::pivot)
      .Field("loopType", &YoYoAnimation::loopType)
      .Field("alwayUpdate", &YoYoAnimation::alwayUpdate);
}

}  // namespace KeltoExtension::GUI
