/*
 * Forwards each building step to TweenAccess under the sequence's id and returns the same
 * sequence, so calls chain. Append, Join and Insert share one call, told apart by a mode of 0, 1
 * or 2. Of these three, only Insert passes on a time from its caller.
 */
#include "engine/tween/sequence.h"

#include <utility>

#include "engine/tween/tween_access.h"

namespace engine {

Sequence& Sequence::Append(Tween tween) {
  TweenAccess::AddToSequence(id_, tween, 0, 0);
  return *this;
}
Sequence& Sequence::Join(Tween tween) {
  TweenAccess::AddToSequence(id_, tween, 1, 0);
  return *this;
}
Sequence& Sequence::Insert(float at, Tween tween) {
  TweenAccess::AddToSequence(id_, tween, 2, at);
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  TweenAccess::AddInterval(id_, seconds, false);
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  TweenAccess::AddInterval(id_, seconds, true);
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  TweenAccess::AddCallback(id_, std::move(fn), 0, true);
  return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  TweenAccess::AddCallback(id_, std::move(fn), at, false);
  return *this;
}

}  // namespace engine
