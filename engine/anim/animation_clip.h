#pragma once
// A clip: keyframed local positions and rotations of named descendants, and named events at
// set times that call back into code when playback passes them.
//
//   { "$type": "AnimationClip", "length": 1, "loop": true,
//     "events": [ { "time": 0.5, "name": "step" } ],
//     "curves": [ { "path": "ArmL", "rotation": [ { "time": 0, "value": [-40, 0, 0] } ] } ] }
#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/content/reflector.h"
#include "engine/core/math.h"

namespace engine {

struct Vector3Key {
  float time = 0;
  Vector3 value{0};
  static void Reflect(Reflector<Vector3Key>& r) {
    r.Field("time", &Vector3Key::time).Field("value", &Vector3Key::value);
  }
};

struct RotationKey {
  float time = 0;
  Quaternion value{1, 0, 0, 0};  // authored as Euler degrees
  static void Reflect(Reflector<RotationKey>& r) {
    r.Field("time", &RotationKey::time).Field("value", &RotationKey::value);
  }
};

struct ClipCurve {
  std::string path;  // "Body/ArmL" below the animator's object; empty for the object itself
  std::vector<Vector3Key> position;
  std::vector<RotationKey> rotation;
  static void Reflect(Reflector<ClipCurve>& r) {
    r.Field("path", &ClipCurve::path)
        .Field("position", &ClipCurve::position)
        .Field("rotation", &ClipCurve::rotation);
  }
};

struct ClipEvent {
  float time = 0;
  std::string name;
  static void Reflect(Reflector<ClipEvent>& r) {
    r.Field("time", &ClipEvent::time).Field("name", &ClipEvent::name);
  }
};

class AnimationClip : public DataAsset {
 public:
  float length = 1;
  bool loop = false;
  std::vector<ClipEvent> events;  // sorted by time once loaded
  std::vector<ClipCurve> curves;

  // Keys in time order; times clamped into [0, length]. Throws ContentError on a bad length.
  void OnLoaded() override;

  // Curve value at `time` (seconds within [0, length]); callers skip empty key lists.
  static Vector3 Sample(const std::vector<Vector3Key>& keys, float time);
  static Quaternion Sample(const std::vector<RotationKey>& keys, float time);

  static void Reflect(Reflector<AnimationClip>& r) {
    r.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("events", &AnimationClip::events)
        .Field("curves", &AnimationClip::curves);
  }
};

}  // namespace engine
