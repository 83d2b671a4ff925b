#pragma once
// How a tween writes its value: one plugin per kind of tween, created with the tween and kept
// until it dies. Internal to the tween engine.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_options.h"
#include "engine/tween/tween_path.h"

namespace engine::tween_detail {

struct PassInfo {
  int pass = 0;           // index of the loop cycle being played
  int increment = 0;      // completed cycles to add on, for incremental loops
  bool backward = false;  // a yoyo cycle running back
  bool silent = false;    // a jump (Goto, Rewind): no waypoint reports
};

// Waypoints reached by one Apply, reported first..last (inclusive) in `step` order.
struct WaypointRange {
  int first = 0, last = -1, step = 1;
  bool empty() const { return step > 0 ? first > last : first < last; }
};

class TweenPlugin {
 public:
  virtual ~TweenPlugin() = default;
  // Reads the start value from the target; with `relative` the end is an offset from it.
  // Only the first call counts.
  void Capture(bool relative) {
    if (captured_) return;
    captured_ = true;
    DoCapture(relative);
  }
  bool captured() const { return captured_; }
  // Swaps the ends for a From tween; false when the kind has no meaning for it.
  virtual bool SwapEnds() { return false; }
  // Distance from start to end, for speed-based tweens.
  virtual float Distance() const { return 0; }
  // Writes the value for the eased progress `v` of the pass.
  virtual WaypointRange Apply(float v, const PassInfo& pass) = 0;
  // Forgets the pass history (restart and rewind).
  virtual void ResetPasses() {}

 protected:
  virtual void DoCapture(bool relative) = 0;

 private:
  bool captured_ = false;
};

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

// float, Vector2, Vector3, Vector4 and Color.
template <class T>
std::unique_ptr<TweenPlugin> MakeValuePlugin(Getter<T> get, Setter<T> set, T end);

// The common transform moves and scales, written straight to the transform.
enum class TransformChannel : uint8_t { Position, LocalPosition, LocalScale };
std::unique_ptr<TweenPlugin> MakeTransformPlugin(Transform* t, TransformChannel channel,
                                                 Vector3 end);

std::unique_ptr<TweenPlugin> MakeAlphaPlugin(Getter<Color> get, Setter<Color> set, float end);

std::unique_ptr<TweenPlugin> MakeRotationPlugin(Getter<Quaternion> get, Setter<Quaternion> set,
                                                Quaternion end);
std::unique_ptr<TweenPlugin> MakeRotationPlugin(Getter<Quaternion> get, Setter<Quaternion> set,
                                                Vector3 eulerEnd, RotateMode mode);

std::unique_ptr<TweenPlugin> MakeJumpPlugin(Getter<Vector3> get, Setter<Vector3> set, Vector3 end,
                                            float height, int jumps);

// `setRotation` may be empty when the options ask for no orientation.
std::unique_ptr<TweenPlugin> MakePathPlugin(Getter<Vector3> get, Setter<Vector3> set,
                                            Setter<Quaternion> setRotation,
                                            std::vector<Vector3> points,
                                            const PathOptions& options);

// Shakes and punches: an offset curve around the value at the start. For rotations the offset is
// Euler degrees about the local axes.
struct WobbleCurve {
  bool punch = false;
  Vector3 strength{1};  // shake: the largest offset on each axis; punch: the punch vector
  float duration = 1;
  int vibrato = 10;       // direction changes (shake) or half swings (punch) per second
  float randomness = 90;  // shake: degrees a swing may stray from straight back
  bool fadeOut = true;    // shake: swings shrink to nothing by the end
  float elasticity = 1;   // punch: how far the back swings go, 0..1
};
std::unique_ptr<TweenPlugin> MakeWobblePlugin(Getter<Vector3> get, Setter<Vector3> set,
                                              const WobbleCurve& curve);
std::unique_ptr<TweenPlugin> MakeWobbleRotationPlugin(Getter<Quaternion> get,
                                                      Setter<Quaternion> set,
                                                      const WobbleCurve& curve);

}  // namespace engine::tween_detail
