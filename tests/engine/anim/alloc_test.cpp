// Animators stepping, switching states, fading and raising events must not touch the heap
// frame after frame. Its own binary: it links the counting operator new.
#include <gtest/gtest.h>

#include "engine/anim/anim_types.h"
#include "engine/anim/animator.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "tests/support/allocation_counter.h"

namespace engine {
namespace {

// Runs twenty animators for 200 frames so that their buffers can grow, then counts heap
// allocations over the next 400 and expects none.
TEST(AnimatorAllocTest, SteadyFramesAllocateNothing) {
  Engine engine;
  Content content{engine};
  RegisterAnimTypes();
  content.SetRoot("tests/engine/anim/fixtures");
  auto* controller = content.Load<AnimatorController>("Animators/Hopper");
  std::vector<Animator*> animators;
  int events = 0;
  std::vector<Subscription> subs;
  for (int i = 0; i < 20; ++i) {
    GameObject* o = GameObject::Create("Hopper");
    GameObject::Create("Arm", &o->transform());
    GameObject::Create("Leg", &o->transform());
    Animator* a = o->AddComponent<Animator>();
    a->SetController(controller);
    subs.push_back(a->OnEvent.Subscribe([&events](std::string_view) { ++events; }));
    animators.push_back(a);
  }
  // Hashed once up front, so the frames set parameters by number instead of by name.
  const int speed = Animator::StringToHash("Speed"), jump = Animator::StringToHash("Jump");
  auto frame = [&](int f) {
    for (Animator* a : animators) {
      // Speed changes every 40 frames and Jump is set every 90, so the measured frames 200 to 599
      // hold jumps at 270, 360, 450 and 540 as well as several speed changes.
      a->SetFloat(speed, (f / 40) % 2 ? 1.0f : 0.0f);
      if (f % 90 == 0) a->SetTrigger(jump);
    }
    engine.Step(1.0 / 60);
  };
  for (int f = 0; f < 200; ++f) frame(f);
  const long before = parkour::testing::AllocationCount();
  // Without the counting operator new both readings would be 0, and the difference would pass
  // without having measured anything.
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  const int eventsBefore = events;
  for (int f = 200; f < 600; ++f) frame(f);
  EXPECT_EQ(parkour::testing::AllocationCount() - before, 0);
  EXPECT_GT(events, eventsBefore) << "events fired during the measured frames";
}

}  // namespace
}  // namespace engine
