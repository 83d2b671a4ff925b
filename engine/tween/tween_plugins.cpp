/*
 * Turns an eased progress number into a value on the target, with one plugin class for each kind
 * of tween. The base class's Capture calls DoCapture once to read the start value, after which
 * Apply blends from start to end and hands the result to a setter. Apply also receives the pass,
 * so a plugin can add whole ranges for incremental loops; the path plugin returns the waypoints it
 * crossed as well. Capture has to come before Apply, Distance or SwapEnds, because until then the
 * start holds only a default. The Make functions at the end are the way in, as the classes are
 * local to this file.
 */
#include "engine/tween/tween_plugins.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/random.h"

namespace engine::tween_detail {

namespace {

// Arithmetic over every value type, so one template serves them all.
float Mix(float a, float b, float t) { return a * (1 - t) + b * t; }
// Serves the glm vectors. For float and Color the plain overloads win, since a non-template
// function is preferred over a template that matches equally well.
template <class V>
V Mix(const V& a, const V& b, float t) {
  return glm::mix(a, b, t);
}
Color Mix(const Color& a, const Color& b, float t) { return math::Lerp(a, b, t); }

template <class V>
V Add(const V& a, const V& b) {
  return a + b;
}
Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
template <class V>
V Sub(const V& a, const V& b) {
  return a - b;
}
Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
template <class V>
V Mul(const V& a, float s) {
  return a * s;
}
Color Mul(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
// Gives Distance one meaning for every value type: the size of the difference, so a float tween
// from 5 to 2 has distance 3.
float Length(float a) { return std::fabs(a); }
template <class V>
float Length(const V& a) {
  return glm::length(a);
}
float Length(const Color& c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a); }

// Signals "no usable facing" with an all-zero quaternion, which is never a valid rotation;
// PathPlugin::Apply tests for it and then skips the rotation setter.
Quaternion LookRotation(Vector3 direction, const Vector3& up, bool yawOnly) {
  if (yawOnly) direction.y = 0;
  const float len = glm::length(direction);
  if (len < 1e-6f) return Quaternion(0, 0, 0, 0);  // no facing: leave the rotation
  // Divides only after the length test above, so a zero direction cannot produce NaNs.
  direction /= len;
  // A direction parallel to `up` leaves the roll undefined: the cross product vanishes and a
  // look-at could not build its side axis.
  if (glm::length(glm::cross(direction, up)) < 1e-6f) return Quaternion(0, 0, 0, 0);
  return glm::quatLookAtLH(direction, up);
}

// Generic tween between two values of one type. T needs the arithmetic helpers above, and the
// file's closing instantiations decide which types can be linked.
template <class T>
class ValuePlugin final : public TweenPlugin {
 public:
  ValuePlugin(Getter<T> get, Setter<T> set, T end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}
  // Has to follow Capture: swapped earlier, the given end would sit in start_ and DoCapture would
  // overwrite it.
  bool SwapEnds() override {
    std::swap(start_, end_);
    return true;
  }
  float Distance() const override { return Length(Sub(end_, start_)); }
  WaypointRange Apply(float v, const PassInfo& p) override {
    // `v` is not clamped, so an ease that overshoots carries the value past its ends.
    T value = Mix(start_, end_, v);
    // Each completed incremental cycle adds one whole range. From 2 to 5 with increment 2 and v
    // 0.5, the blend gives 3.5 and the shift 6, so 9.5 is written.
    if (p.increment != 0)
      value = Add(value, Mul(Sub(end_, start_), static_cast<float>(p.increment)));
    set_(value);
    return {};
  }

 protected:
  void DoCapture(bool relative) override {
    start_ = get_();
    // Turns the offset into an absolute end. Doing this twice would add the start twice, which the
    // captured flag in the base class prevents.
    if (relative) end_ = Add(start_, end_);
  }

 private:
  Getter<T> get_;
  Setter<T> set_;
  T start_{};
  T end_;
};

// Same arithmetic as ValuePlugin<Vector3>, but reaches the transform directly instead of through
// std::function. DoCapture and Apply must handle the same channels, or a tween would start from
// one property and write another.
class TransformPlugin final : public TweenPlugin {
 public:
  TransformPlugin(Transform* t, TransformChannel channel, Vector3 end)
      : t_(t), channel_(channel), end_(end) {}
  bool SwapEnds() override {
    std::swap(start_, end_);
    return true;
  }
  float Distance() const override { return glm::distance(start_, end_); }
  WaypointRange Apply(float v, const PassInfo& p) override {
    Vector3 value = glm::mix(start_, end_, v);
    if (p.increment != 0) value += (end_ - start_) * static_cast<float>(p.increment);
    switch (channel_) {
      case TransformChannel::Position:
        t_->SetPosition(value);
        break;
      case TransformChannel::LocalPosition:
        t_->SetLocalPosition(value);
        break;
      case TransformChannel::LocalScale:
        t_->SetLocalScale(value);
        break;
    }
    return {};
  }

 protected:
  void DoCapture(bool relative) override {
    switch (channel_) {
      case TransformChannel::Position:
        start_ = t_->position();
        break;
      case TransformChannel::LocalPosition:
        start_ = t_->localPosition();
        break;
      case TransformChannel::LocalScale:
        start_ = t_->localScale();
        break;
    }
    if (relative) end_ += start_;
  }

 private:
  // Borrowed, not owned, and used without a null check: the transform has to exist whenever
  // Capture or Apply runs.
  Transform* t_;
  TransformChannel channel_;
  Vector3 start_{0};
  Vector3 end_;
};

// Tweens the alpha channel alone, so its ends are plain floats although the getter and setter
// carry whole colours.
class AlphaPlugin final : public TweenPlugin {
 public:
  AlphaPlugin(Getter<Color> get, Setter<Color> set, float end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}
  bool SwapEnds() override {
    std::swap(start_, end_);
    return true;
  }
  float Distance() const override { return std::fabs(end_ - start_); }
  WaypointRange Apply(float v, const PassInfo& p) override {
    // Read the colour each time: a colour tween running alongside keeps its channels.
    Color c = get_();
    // Needs no branch for increment 0, because the added term is then zero.
    c.a = Mix(start_, end_, v) + (end_ - start_) * static_cast<float>(p.increment);
    set_(c);
    return {};
  }

 protected:
  void DoCapture(bool relative) override {
    start_ = get_().a;
    if (relative) end_ += start_;
  }

 private:
  Getter<Color> get_;
  Setter<Color> set_;
  float start_ = 0;
  float end_;
};

// The mode decides which fields count: Shortest blends the quaternion pair, Angles blends the
// Euler pair, and AddLocal applies a growing share of endEuler_ on top of startQ_.
class RotationPlugin final : public TweenPlugin {
 public:
  RotationPlugin(Getter<Quaternion> get, Setter<Quaternion> set, Quaternion endQ, Vector3 endEuler,
                 RotateMode mode)
      : get_(std::move(get)), set_(std::move(set)), mode_(mode), endQ_(endQ), endEuler_(endEuler) {}

  bool SwapEnds() override {
    // In this mode the end is a turn added to the start, not an orientation of its own, so there
    // is nothing to exchange.
    if (mode_ == RotateMode::AddLocal) return false;
    std::swap(startQ_, endQ_);
    std::swap(startEuler_, endEuler_);
    return true;
  }
  float Distance() const override {
    switch (mode_) {
      case RotateMode::Shortest: {
        // q and -q are the same rotation, hence the absolute value; the cap at 1 keeps a rounding
        // excess out of acos. Orientations 90 degrees apart have a dot product of about 0.707,
        // whose acos is 45 degrees, doubled to 90.
        const float d = std::min(1.0f, std::fabs(glm::dot(startQ_, endQ_)));
        return 2 * std::acos(d) * math::kRad2Deg;
      }
      case RotateMode::Angles:
        // Measures the turn as written, not the shortest one: from 350 to 10 degrees about one
        // axis counts as 340.
        return glm::length(endEuler_ - startEuler_);
      case RotateMode::AddLocal:
        return glm::length(endEuler_);
    }
    return 0;
  }
  WaypointRange Apply(float v, const PassInfo& p) override {
    const float inc = static_cast<float>(p.increment);
    switch (mode_) {
      case RotateMode::Shortest:
        if (p.increment == 0) {
          set_(glm::slerp(startQ_, endQ_, v));
        } else {
          // `step` is the start-to-end turn in the start's local frame. Its power replays the
          // finished cycles and the slerp from identity adds the current part, so increment 2 with
          // v 0.5 gives two and a half steps.
          const Quaternion step = glm::inverse(startQ_) * endQ_;
          set_(startQ_ * glm::pow(step, inc) * glm::slerp(Quaternion(1, 0, 0, 0), step, v));
        }
        break;
      case RotateMode::Angles:
        // Blends the angles before converting them to a quaternion, so turns of more than 180
        // degrees are really travelled.
        set_(math::Euler(glm::mix(startEuler_, endEuler_, v) + (endEuler_ - startEuler_) * inc));
        break;
      case RotateMode::AddLocal:
        // Multiplying on the right turns about the local axes. With 90 degrees about y, v 0.5 and
        // increment 1, the added turn is 135 degrees.
        set_(startQ_ * math::Euler(endEuler_ * (v + inc)));
        break;
    }
    return {};
  }

 protected:
  void DoCapture(bool relative) override {
    startQ_ = get_();
    switch (mode_) {
      case RotateMode::Shortest:
        // Right multiplication again: a relative end is an offset in the target's own frame.
        if (relative) endQ_ = startQ_ * endQ_;
        break;
      case RotateMode::Angles:
        // The angles are derived from the quaternion, which keeps no count of full turns, so they
        // may differ from the numbers last assigned to the target.
        startEuler_ = math::EulerAngles(startQ_);
        if (relative) endEuler_ += startEuler_;
        break;
      // endEuler_ is already an offset from the start, so `relative` changes nothing here.
      case RotateMode::AddLocal:
        break;
    }
  }

 private:
  Getter<Quaternion> get_;
  Setter<Quaternion> set_;
  RotateMode mode_;
  Quaternion startQ_{1, 0, 0, 0};
  Quaternion endQ_;
  Vector3 startEuler_{0};
  Vector3 endEuler_;
};

// Moves in a straight line from start to end and adds a number of vertical hops on the y axis.
class JumpPlugin final : public TweenPlugin {
 public:
  // At least one jump is enforced: with zero, `hops` in Apply would stay 0 and the height would
  // have no effect.
  JumpPlugin(Getter<Vector3> get, Setter<Vector3> set, Vector3 end, float height, int jumps)
      : get_(std::move(get)),
        set_(std::move(set)),
        end_(end),
        height_(height),
        jumps_(std::max(1, jumps)) {}
  bool SwapEnds() override {
    std::swap(start_, end_);
    return true;
  }
  // Straight-line distance; the height of the hops is not counted.
  float Distance() const override { return glm::distance(start_, end_); }
  WaypointRange Apply(float v, const PassInfo& p) override {
    Vector3 value = glm::mix(start_, end_, v) + (end_ - start_) * static_cast<float>(p.increment);
    // Each hop is a parabola over its share of the progress, peaking at `height`.
    const float hops = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(jumps_);
    // The fraction within the current hop. At v 1 it is 0 again, so the last hop lands exactly on
    // the line; the clamp above keeps an overshooting ease from beginning another.
    const float f = hops - std::floor(hops);
    // 4f(1-f) is 0 at both ends and 1 in the middle. With height 2, two jumps and v 0.25, f is 0.5
    // and the lift is the full 2.
    value.y += height_ * 4 * f * (1 - f);
    set_(value);
    return {};
  }

 protected:
  void DoCapture(bool relative) override {
    start_ = get_();
    if (relative) end_ += start_;
  }

 private:
  Getter<Vector3> get_;
  Setter<Vector3> set_;
  Vector3 start_{0};
  Vector3 end_;
  float height_;
  int jumps_;
};

// Moves along a TweenPath by distance, optionally turning the target to face its travel, and keeps
// track of which waypoints were passed. It inherits the base SwapEnds, so it refuses to swap.
class PathPlugin final : public TweenPlugin {
 public:
  PathPlugin(Getter<Vector3> get, Setter<Vector3> set, Setter<Quaternion> setRotation,
             std::vector<Vector3> points, const PathOptions& o)
      : get_(std::move(get)),
        set_(std::move(set)),
        setRotation_(std::move(setRotation)),
        path_(std::move(points), o.type, o.closed, o.resolution),
        orientation_(o.orientation),
        up_(o.up) {}

  float Distance() const override { return path_.length(); }
  // Makes the next Apply count as a first pass; Waypoints then sets last_ anew, so it need not be
  // cleared here.
  void ResetPasses() override { lastPass_ = -1; }

  WaypointRange Apply(float v, const PassInfo& p) override {
    const int n = static_cast<int>(path_.waypointCount());
    if (n == 0) return {};
    const float length = path_.length();
    // Clamped, unlike the value plugins: an overshooting ease waits at the end of the path.
    const float d = std::clamp(v, 0.0f, 1.0f) * length;
    // Moves each incremental cycle on by the vector from first to last waypoint, so on an open
    // path it starts where the previous one ended.
    const Vector3 shift = (path_.waypoint(static_cast<size_t>(n - 1)) - path_.waypoint(0)) *
                          static_cast<float>(p.increment);
    set_(path_.PointAt(d) + shift);
    if (orientation_ != PathOrientation::None && setRotation_) {
      // On a yoyo's way back the path's direction is reversed, so the target faces where it is
      // going.
      const Vector3 dir = path_.DirectionAt(d) * (p.backward ? -1.0f : 1.0f);
      const Quaternion q = LookRotation(dir, up_, orientation_ == PathOrientation::Yaw);
      if (q.w != 0 || q.x != 0 || q.y != 0 || q.z != 0) setRotation_(q);
    }
    return Waypoints(d, p, n);
  }

 protected:
  void DoCapture(bool relative) override {
    // Shifts the whole path by the current position. The getter is read only for relative paths;
    // otherwise the points are already absolute.
    if (relative) path_.Offset(get_());
  }

 private:
  // Returns the waypoints crossed since the last call. last_ is the memory between calls: going
  // forward -1 means none passed yet, going backward n plays that part. The scans rely on waypoint
  // distances rising with the index.
  WaypointRange Waypoints(float d, const PassInfo& p, int n) {
    if (p.pass != lastPass_) {
      // Starting forward after a forward pass (or afresh) means a jump back to the first point;
      // a yoyo turn continues from the waypoint just reached.
      if (!p.backward && (lastPass_ < 0 || !lastBackward_)) last_ = -1;
      // History starting with a backward pass has no earlier turn to continue from, so the count
      // begins beyond the last point.
      if (p.backward && lastPass_ < 0) last_ = n;
      lastPass_ = p.pass;
      lastBackward_ = p.backward;
    }
    // Tolerance grows with the path, so rounding at a waypoint neither delays nor repeats its
    // report: 0.005 for a length of 500, and never below 0.00001.
    const float eps = 1e-5f * std::max(1.0f, path_.length());
    if (!p.backward) {
      int reached = -1;
      while (reached + 1 < n && path_.waypointDistance(static_cast<size_t>(reached + 1)) <= d + eps)
        ++reached;
      if (p.silent) {
        // Only points strictly behind count as reported, so the one underfoot is still due.
        int passed = -1;
        while (passed + 1 < n && path_.waypointDistance(static_cast<size_t>(passed + 1)) < d - eps)
          ++passed;
        last_ = passed;
        return {};
      }
      if (reached <= last_) return {};
      // One large step can cross several points. With waypoints at 0, 4 and 10, last_ 0 and d 10,
      // `reached` is 2 and the range is 1 to 2.
      WaypointRange r{last_ + 1, reached, 1};
      last_ = reached;
      return r;
    }
    // Mirror of the forward scan: finds the lowest index not yet behind the moving target. After a
    // turn at the last of three points last_ is 2, so the first report is 1 and the end point is
    // not repeated.
    int reached = n;
    while (reached - 1 >= 0 && path_.waypointDistance(static_cast<size_t>(reached - 1)) >= d - eps)
      --reached;
    if (p.silent) {
      int passed = n;
      while (passed - 1 >= 0 && path_.waypointDistance(static_cast<size_t>(passed - 1)) > d + eps)
        --passed;
      last_ = passed;
      return {};
    }
    if (reached >= last_) return {};
    WaypointRange r{last_ - 1, reached, -1};
    last_ = reached;
    return r;
  }

  Getter<Vector3> get_;
  Setter<Vector3> set_;
  Setter<Quaternion> setRotation_;
  TweenPath path_;
  PathOrientation orientation_;
  Vector3 up_;
  int lastPass_ = -1;
  bool lastBackward_ = false;
  int last_ = -1;  // the waypoint reported last
};

// A shake is a chain of swings, each roughly back the way the last one came.
std::vector<Vector3> ShakeKeys(const WobbleCurve& c) {
  // Two segments at least, so there is always one key between the resting ends and Offset has a
  // pair to blend. Vibrato 10 over 0.5 seconds gives 5 segments and 6 keys.
  const int segments =
      std::max(2, static_cast<int>(std::lround(static_cast<float>(c.vibrato) * c.duration)));
  // The loop below fills neither the first nor the last key, so a shake leaves from the origin and
  // returns to it even without fading.
  std::vector<Vector3> keys(static_cast<size_t>(segments) + 1, Vector3(0));
  // Removes axes with zero strength before normalising, so the remaining axes get a full-length
  // swing.
  const Vector3 mask(c.strength.x != 0 ? 1.0f : 0.0f, c.strength.y != 0 ? 1.0f : 0.0f,
                     c.strength.z != 0 ? 1.0f : 0.0f);
  Random& rnd = Random::Shared();
  // An even z and an even angle spread the directions evenly over the sphere. The max guards the
  // square root against a tiny negative from rounding.
  auto randomUnit = [&rnd] {
    const float z = rnd.Range(-1.0f, 1.0f);
    const float a = rnd.Range(0.0f, 2 * glm::pi<float>());
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return Vector3(r * std::cos(a), r * std::sin(a), z);
  };
  auto inMask = [&mask](Vector3 v) {
    v *= mask;
    const float len = glm::length(v);
    return len > 1e-6f ? v / len : Vector3(0);
  };
  Vector3 dir = inMask(randomUnit());
  for (int i = 1; i < segments; ++i) {
    if (i > 1) {
      Vector3 back = -dir;
      // Turning about an axis perpendicular to `back` makes the angle exactly the deviation from
      // straight back. If the random vector is parallel there is no axis, and the swing stays
      // straight.
      const Vector3 axis = glm::cross(back, randomUnit());
      if (glm::length(axis) > 1e-6f) {
        const float angle = rnd.Range(-c.randomness, c.randomness) * math::kDeg2Rad;
        back = glm::angleAxis(angle, glm::normalize(axis)) * back;
      }
      const Vector3 masked = inMask(back);
      // If masking leaves nothing of the turned direction, the plain reverse is used, so the swing
      // is not lost.
      dir = glm::length(masked) > 0 ? masked : -dir;
    }
    // With 5 segments the four swings are scaled by 0.8, 0.6, 0.4 and 0.2.
    const float fade =
        c.fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1.0f;
    keys[static_cast<size_t>(i)] = dir * c.strength * fade;
  }
  return keys;
}

// Plays an offset around the captured origin, for a vector or a rotation. Exactly one getter and
// setter pair is expected: DoCapture chooses by getQ_ and Apply by setQ_, so both must belong to
// the same kind.
class WobblePlugin final : public TweenPlugin {
 public:
  WobblePlugin(Getter<Vector3> get, Setter<Vector3> set, Getter<Quaternion> getQ,
               Setter<Quaternion> setQ, const WobbleCurve& c)
      : get_(std::move(get)),
        set_(std::move(set)),
        getQ_(std::move(getQ)),
        setQ_(std::move(setQ)),
        curve_(c) {
    // Keys are drawn once, at creation, so every loop of a shake repeats the same swings.
    if (!c.punch) keys_ = ShakeKeys(c);
  }
  WaypointRange Apply(float v, const PassInfo&) override {
    // The clamp is required, since Offset converts the progress to an unsigned index. The pass is
    // ignored, so incremental loops do not drift.
    const Vector3 offset = Offset(std::clamp(v, 0.0f, 1.0f));
    if (setQ_)
      setQ_(originQ_ * math::Euler(offset));
    else
      set_(origin_ + offset);
    return {};
  }

 protected:
  void DoCapture(bool) override {
    if (getQ_)
      originQ_ = getQ_();
    else
      origin_ = get_();
  }

 private:
  Vector3 Offset(float v) const {
    if (curve_.punch) {
      // Number of half sine waves over the whole duration, at least one. Vibrato 10 over 0.5
      // seconds gives 5; at v 0.1 the sine is 1 and the offset is 0.9 of the strength.
      const float swings = std::max(1.0f, static_cast<float>(curve_.vibrato) * curve_.duration);
      float s = std::sin(swings * glm::pi<float>() * v);
      if (s < 0) s *= curve_.elasticity;
      // The factor 1 - v damps the swings and brings the punch to zero at the end, even when
      // `swings` is not a whole number.
      return curve_.strength * ((1 - v) * s);
    }
    const float x = v * static_cast<float>(keys_.size() - 1);
    // Capped so that i + 1 remains a valid key: with 6 keys and v 1, x is 5 and i is 4, and the
    // blend factor of 1 selects the last key.
    const size_t i = std::min(static_cast<size_t>(x), keys_.size() - 2);
    return glm::mix(keys_[i], keys_[i + 1], x - static_cast<float>(i));
  }

  Getter<Vector3> get_;
  Setter<Vector3> set_;
  Getter<Quaternion> getQ_;
  Setter<Quaternion> setQ_;
  WobbleCurve curve_;
  std::vector<Vector3> keys_;
  Vector3 origin_{0};
  Quaternion originQ_{1, 0, 0, 0};
};

}  // namespace

template <class T>
std::unique_ptr<TweenPlugin> MakeValuePlugin(Getter<T> get, Setter<T> set, T end) {
  return std::make_unique<ValuePlugin<T>>(std::move(get), std::move(set), end);
}
// The template body is visible only in this file, so each supported type has to be instantiated
// here; a new one without its line fails at link time.
template std::unique_ptr<TweenPlugin> MakeValuePlugin<float>(Getter<float>, Setter<float>, float);
template std::unique_ptr<TweenPlugin> MakeValuePlugin<Vector2>(Getter<Vector2>, Setter<Vector2>,
                                                               Vector2);
template std::unique_ptr<TweenPlugin> MakeValuePlugin<Vector3>(Getter<Vector3>, Setter<Vector3>,
                                                               Vector3);
template std::unique_ptr<TweenPlugin> MakeValuePlugin<Vector4>(Getter<Vector4>, Setter<Vector4>,
                                                               Vector4);
template std::unique_ptr<TweenPlugin> MakeValuePlugin<Color>(Getter<Color>, Setter<Color>, Color);

std::unique_ptr<TweenPlugin> MakeTransformPlugin(Transform* t, TransformChannel channel,
                                                 Vector3 end) {
  return std::make_unique<TransformPlugin>(t, channel, end);
}

std::unique_ptr<TweenPlugin> MakeAlphaPlugin(Getter<Color> get, Setter<Color> set, float end) {
  return std::make_unique<AlphaPlugin>(std::move(get), std::move(set), end);
}

std::unique_ptr<TweenPlugin> MakeRotationPlugin(Getter<Quaternion> get, Setter<Quaternion> set,
                                                Quaternion end) {
  // The Euler end is a filler, as the Shortest mode never uses it for its result.
  return std::make_unique<RotationPlugin>(std::move(get), std::move(set), end, Vector3(0),
                                          RotateMode::Shortest);
}

std::unique_ptr<TweenPlugin> MakeRotationPlugin(Getter<Quaternion> get, Setter<Quaternion> set,
                                                Vector3 eulerEnd, RotateMode mode) {
  // Passes the end in both forms, because the mode decides whether the quaternion or the angles
  // are read.
  return std::make_unique<RotationPlugin>(std::move(get), std::move(set), math::Euler(eulerEnd),
                                          eulerEnd, mode);
}

std::unique_ptr<TweenPlugin> MakeJumpPlugin(Getter<Vector3> get, Setter<Vector3> set, Vector3 end,
                                            float height, int jumps) {
  return std::make_unique<JumpPlugin>(std::move(get), std::move(set), end, height, jumps);
}

std::unique_ptr<TweenPlugin> MakePathPlugin(Getter<Vector3> get, Setter<Vector3> set,
                                            Setter<Quaternion> setRotation,
                                            std::vector<Vector3> points,
                                            const PathOptions& options) {
  return std::make_unique<PathPlugin>(std::move(get), std::move(set), std::move(setRotation),
                                      std::move(points), options);
}

std::unique_ptr<TweenPlugin> MakeWobblePlugin(Getter<Vector3> get, Setter<Vector3> set,
                                              const WobbleCurve& curve) {
  // The null rotation functions become empty std::functions, which is how WobblePlugin recognises
  // the vector case.
  return std::make_unique<WobblePlugin>(std::move(get), std::move(set), nullptr, nullptr, curve);
}

std::unique_ptr<TweenPlugin> MakeWobbleRotationPlugin(Getter<Quaternion> get,
                                                      Setter<Quaternion> set,
                                                      const WobbleCurve& curve) {
  return std::make_unique<WobblePlugin>(nullptr, nullptr, std::move(get), std::move(set), curve);
}

}  // namespace engine::tween_detail
