/*
 * Checks easing curves as functions from progress to eased value, mostly through properties that
 * hold for a whole family: exact ends, no going back, mirror symmetry. The table groups the in,
 * out and in-out form of each shape so that they can be compared with one another. Tests that
 * cover every ease cast an index below kEaseCount to the enum, which needs the values to be
 * numbered from zero without gaps.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

struct Family {
  const char* name;
  Ease in, out, inOut;
  bool monotonic;  // Back and Elastic overshoot; Bounce comes back down between hops
};

const std::vector<Family> kFamilies = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, false},
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    // Exact equality on purpose: a formula that only approaches 0 or 1 has to be pinned at its
    // ends.
    EXPECT_EQ(EaseValue(e, 0.0f), 0.0f) << EaseName(e);
    EXPECT_EQ(EaseValue(e, 1.0f), 1.0f) << EaseName(e);
    // Just inside the ends the curve must already be close, or a tween would jump at its end.
    EXPECT_NEAR(EaseValue(e, 1e-6f), 0.0f, 0.01f) << EaseName(e);
    // Floats just below 1 are about 6e-8 apart, so 1 - 1e-6 is still less than 1 and the curve
    // itself is evaluated.
    EXPECT_NEAR(EaseValue(e, 1 - 1e-6f), 1.0f, 0.01f) << EaseName(e);
  }
}

TEST(EaseTest, NonOvershootingEasesNeverGoBack) {
  // Linear has no in and out forms, so it is not in the table and is added by hand.
  std::vector<Ease> eases = {Ease::Linear};
  for (const Family& f : kFamilies)
    if (f.monotonic) eases.insert(eases.end(), {f.in, f.out, f.inOut});
  for (Ease e : eases) {
    float previous = 0;
    for (int k = 1; k <= 1000; ++k) {
      const float v = EaseValue(e, static_cast<float>(k) / 1000);
      // The slack of 1e-6 absorbs rounding where a curve is nearly flat.
      ASSERT_GE(v, previous - 1e-6f) << EaseName(e) << " at " << k;
      ASSERT_LE(v, 1.0f) << EaseName(e);
      previous = v;
    }
  }
}

// Out is In played backwards, and InOut is symmetric about its middle; a wrong constant in any
// one formula breaks these.
TEST(EaseTest, OutMirrorsInAndInOutIsSymmetric) {
  for (const Family& f : kFamilies) {
    for (int k = 0; k <= 20; ++k) {
      const float t = static_cast<float>(k) / 20;
      // For Quad at t = 0.25, out gives 1 - 0.75^2 = 0.4375 and in(0.75) is 0.5625, so both sides
      // agree.
      EXPECT_NEAR(EaseValue(f.out, t), 1 - EaseValue(f.in, 1 - t), 1e-4f) << f.name << " t=" << t;
      EXPECT_NEAR(EaseValue(f.inOut, t), 1 - EaseValue(f.inOut, 1 - t), 1e-4f)
          << f.name << " t=" << t;
    }
    // At the middle the symmetry reads v = 1 - v, which leaves 0.5 as the only answer.
    EXPECT_NEAR(EaseValue(f.inOut, 0.5f), 0.5f, 1e-5f) << f.name;
  }
}

TEST(EaseTest, KnownValuesAndOvershoots) {
  EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
  // 1 - 0.5^3 = 0.875.
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutCubic, 0.5f), 0.875f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InQuint, 0.5f), 1.0f / 32);
  // 1 - cos(45 degrees), and that cosine is the square root of one half.
  EXPECT_NEAR(EaseValue(Ease::InSine, 0.5f), 1 - std::sqrt(0.5f), 1e-6f);
  EXPECT_NEAR(EaseValue(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5f);  // the first landing

  // Returns the highest or lowest of 1001 samples. The start value of -10 or 10 lies far outside
  // the curves, so the first sample replaces it.
  auto extreme = [](Ease e, bool highest) {
    float m = highest ? -10.0f : 10.0f;
    for (int k = 0; k <= 1000; ++k) {
      const float v = EaseValue(e, static_cast<float>(k) / 1000);
      m = highest ? std::max(m, v) : std::min(m, v);
    }
    return m;
  };
  EXPECT_NEAR(extreme(Ease::OutBack, true), 1.1f, 0.01f);  // about 10 % past the end
  EXPECT_NEAR(extreme(Ease::InBack, false), -0.1f, 0.01f);
  EXPECT_GT(extreme(Ease::OutElastic, true), 1.2f);
  EXPECT_LE(extreme(Ease::OutBounce, true), 1.0f);
}

TEST(EaseTest, UnsetMeansTheDefaultAndNamesRoundTrip) {
  for (float t : {0.2f, 0.5f, 0.9f})
    EXPECT_EQ(EaseValue(Ease::Unset, t), EaseValue(kDefaultEase, t));
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    EXPECT_EQ(EaseFromName(EaseName(e)), e);
  }
  EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
  // Lookup is case-sensitive, and an unknown name gives an empty optional instead of a fallback
  // ease.
  EXPECT_FALSE(EaseFromName("outback").has_value());
  EXPECT_FALSE(EaseFromName("Flash").has_value());
}

}  // namespace
}  // namespace engine
