/*
 * Prepares a clip's keys and events when it loads, then answers what value a curve has at a given
 * time. Loading puts keys and events in time order within the clip's length, and sampling relies
 * on that order because it finds the surrounding keys by binary search. Sampling keeps no state,
 * so a curve can be read at times in any order.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

#include "engine/anim/asset_error.h"

namespace engine {

namespace {

template <class Key>
void SortKeys(std::vector<Key>& keys, float length) {
  for (Key& k : keys) k.time = std::clamp(k.time, 0.0f, length);
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Index of the last key at or before `time`, and the blend towards the next one.
template <class Key>
size_t Locate(const std::vector<Key>& keys, float time, float& t) {
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float v, const Key& k) { return v < k.time; });
  // Times before the first key hold its value instead of extrapolating.
  if (it == keys.begin()) {
    t = 0;
    return 0;
  }
  // With keys at 0, 0.5, 0.5 and 1, time 0.5 gives index 2: the later of two equal keys wins, so a
  // doubled key makes a step.
  const size_t i = static_cast<size_t>(it - keys.begin()) - 1;
  if (i + 1 >= keys.size()) {
    t = 0;
    return i;
  }
  const float span = keys[i + 1].time - keys[i].time;
  t = span > 0 ? (time - keys[i].time) / span : 1;
  return i;
}

}  // namespace

void AnimationClip::OnLoaded() {
  // Written as a negation so that NaN is refused too; playback divides by the length.
  if (!(length > 0)) throw AssetError(*this, "/length", "a length above 0 seconds");
  for (ClipEvent& e : events) e.time = std::clamp(e.time, 0.0f, length);
  std::stable_sort(events.begin(), events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  for (ClipCurve& c : curves) {
    SortKeys(c.position, length);
    SortKeys(c.rotation, length);
    // Neighbouring keys on the same hemisphere, so the blend takes the short way.
    for (size_t i = 1; i < c.rotation.size(); ++i)
      if (glm::dot(c.rotation[i - 1].value, c.rotation[i].value) < 0)
        c.rotation[i].value = -c.rotation[i].value;
  }
}

Vector3 AnimationClip::Sample(const std::vector<Vector3Key>& keys, float time) {
  if (keys.empty()) return Vector3(0);
  float t = 0;
  const size_t i = Locate(keys, time, t);
  if (t <= 0 || i + 1 >= keys.size()) return keys[i].value;
  return keys[i].value + (keys[i + 1].value - keys[i].value) * t;
}

Quaternion AnimationClip::Sample(const std::vector<RotationKey>& keys, float time) {
  if (keys.empty()) return Quaternion(1, 0, 0, 0);
  float t = 0;
  const size_t i = Locate(keys, time, t);
  if (t <= 0 || i + 1 >= keys.size()) return keys[i].value;
  return glm::slerp(keys[i].value, keys[i + 1].value, t);
}

}  // namespace engine
