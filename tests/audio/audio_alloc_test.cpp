// Playing effects and music, frame after frame, must not touch the heap once items exist. Its
// own binary: it links the counting operator new.
#include <gtest/gtest.h>

#include "tests/audio/audio_test_support.h"
#include "tests/support/allocation_counter.h"

namespace KeltoExtension {
namespace {

class AudioAllocTest : public audio_test::AudioTest {};

TEST_F(AudioAllocTest, SteadyEffectsAllocateNothing) {
  StartManager();
  const engine::AudioClip* shortFx = Clip(0.1);
  const engine::AudioClip* longFx = Clip(0.5);
  const engine::AudioClip *song = Clip(3), *other = Clip(3);
  manager->ChangeBGMusic(song);
  auto round = [&](int i) {
    manager->PlaySFX(shortFx);
    manager->Play3DSFX(longFx, {static_cast<float>(i), 0, 0});
    manager->PlayDelaySFX(shortFx, 0.2f);
    manager->PlayButtonClickSFX();
    if (i % 40 == 0) manager->ChangeBGMusic(i % 80 ? song : other);
    Frames(4);
  };
  for (int i = 0; i < 200; ++i) round(i);
  const long before = parkour::testing::AllocationCount();
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  for (int i = 0; i < 400; ++i) round(i);
  EXPECT_EQ(parkour::testing::AllocationCount() - before, 0);
}

}  // namespace
}  // namespace KeltoExtension
