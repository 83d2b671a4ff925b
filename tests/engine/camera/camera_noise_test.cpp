/*
 * Tests the noise function on its own, then its effect on a camera shot. The direct tests sample
 * GradientNoise over a long range of t for bounds, smoothness and repeatability. The stage tests
 * build cameras that differ only in seed or gain and compare their states frame by frame, so the
 * cameras must be updated in lockstep with the same time step.
 */
#include <cmath>
#include <vector>

#include "tests/engine/camera/camera_fixture.h"

namespace engine::test {
namespace {

TEST(GradientNoiseTest, BoundedSmoothAndZeroOnTheLattice) {
  // prev starts at t = 0 while the first sample is at t = -99.987. Both sit at or beside whole
  // numbers, where the noise is zero, so the first comparison is not a false jump.
  float lo = 0, hi = 0, prev = GradientNoise(7, 0, 0);
  for (int i = 1; i <= 20000; ++i) {
    const float t = static_cast<float>(i) * 0.013f - 100;
    const float n = GradientNoise(7, 0, t);
    lo = std::min(lo, n);
    hi = std::max(hi, n);
    EXPECT_LT(std::fabs(n - prev), 0.1f) << "jump at " << t;
    prev = n;
  }
  EXPECT_GE(lo, -1.0f);
  EXPECT_LE(hi, 1.0f);
  EXPECT_LT(lo, -0.3f);  // it does move
  EXPECT_GT(hi, 0.3f);
  for (int k = -3; k <= 3; ++k) EXPECT_FLOAT_EQ(GradientNoise(7, 0, static_cast<float>(k)), 0);
}

TEST(GradientNoiseTest, RepeatsPerSeedAndDiffersAcrossSeedsAndChannels) {
  int sameSeedDiffers = 0, otherSeedDiffers = 0, otherChannelDiffers = 0;
  for (int i = 0; i < 200; ++i) {
    const float t = static_cast<float>(i) * 0.37f + 0.1f;
    sameSeedDiffers += GradientNoise(3, 1, t) != GradientNoise(3, 1, t);
    otherSeedDiffers += GradientNoise(3, 1, t) != GradientNoise(4, 1, t);
    otherChannelDiffers += GradientNoise(3, 1, t) != GradientNoise(3, 2, t);
  }
  EXPECT_EQ(sameSeedDiffers, 0);
  // The limit of 190 out of 200 leaves room for coincidences: at i = 70, t comes to about 26, a
  // whole number, where the noise can vanish for both sides.
  EXPECT_GT(otherSeedDiffers, 190);
  EXPECT_GT(otherChannelDiffers, 190);
}

class NoiseStageTest : public CameraTest {
 public:
  // A gain of 0 gives a reference camera that still runs the noise stage.
  VirtualCamera* Shaken(const std::string& name, uint32_t seed, float gain) {
    VirtualCamera* cam = Virtual(name, 5);
    auto* noise = cam->gameObject().AddComponent<CameraNoise>();
    noise->seed = seed;
    noise->amplitudeGain = gain;
    return cam;
  }
};

TEST_F(NoiseStageTest, OffsetStaysWithinAmplitudeAndSameSeedRepeats) {
  VirtualCamera* clean = Shaken("Clean", 5, 0);
  VirtualCamera* first = Shaken("First", 5, 2);
  VirtualCamera* second = Shaken("Second", 5, 2);
  const CameraNoise& n = *first->noise();
  // Noise on each axis lies in [-1, 1], so the offset is at most the length of the amplitude
  // vector times the gain of 2, plus a little for rounding.
  const float maxOffset = glm::length(n.positionAmplitude) * 2 + 1e-4f;
  float largest = 0;
  for (int i = 0; i < 300; ++i) {
    const CameraState c = clean->UpdateState(0.02f);
    const CameraState s1 = first->UpdateState(0.02f);
    const CameraState s2 = second->UpdateState(0.02f);
    const float offset = glm::length(s1.position - c.position);
    largest = std::max(largest, offset);
    ASSERT_LE(offset, maxOffset) << "frame " << i;
    ASSERT_LE(AngleBetween(s1.rotation, c.rotation), glm::length(n.rotationAmplitude) * 2 + 0.01f);
    // Exact equality is fair here, since both cameras do the same arithmetic on the same inputs.
    ASSERT_EQ(s1.position, s2.position) << "frame " << i;
    ASSERT_EQ(s1.rotation, s2.rotation) << "frame " << i;
  }
  // Without this, noise that never moved the camera would pass every check above.
  EXPECT_GT(largest, 0.01f);
}

TEST_F(NoiseStageTest, ZeroAmplitudeLeavesTheShotUntouched) {
  VirtualCamera* plain = Virtual("Plain", 5);
  VirtualCamera* still = Shaken("Still", 9, 0);
  for (int i = 0; i < 50; ++i) {
    const CameraState p = plain->UpdateState(0.02f);
    const CameraState s = still->UpdateState(0.02f);
    ASSERT_EQ(p.position, s.position);
    ASSERT_EQ(p.rotation, s.rotation);
  }
}

}  // namespace
}  // namespace engine::test
