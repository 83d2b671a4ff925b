#pragma once
// A timeline of tweens and callbacks played as one tween (loops and ease apply to the whole).
// Build it in the frame it is created; a tween added to it is driven by it from then on.
//
//   Sequence s = tweens.CreateSequence();
//   s.Append(tweens.Scale(t, 1.2f, 0.1f)).Append(tweens.Scale(t, 1.0f, 0.2f));
//   s.AppendCallback(done);
#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : Tween(id) {}

  Sequence& Append(Tween tween);            // after everything so far
  Sequence& Join(Tween tween);              // at the start of the tween added last
  Sequence& Insert(float at, Tween tween);  // at a time of its own
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);  // shifts everything later
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);
};

}  // namespace engine
