// One frame of many characters running the character controller: parameters written, states
// switching, clips sampled onto seven limbs each.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/anim/anim_types.h"
#include "engine/anim/animator.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "tests/support/allocation_counter.h"

namespace {

void BM_CharacterAnimators(benchmark::State& state) {
  engine::Engine engine;
  engine::Content content{engine};
  // Registration comes before the load, so the controller's type is known when the content is
  // read.
  engine::RegisterAnimTypes();
  content.SetRoot(ANIM_CONTENT);
  auto* controller = content.Load<engine::AnimatorController>("Animators/Character");
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject* root = engine::GameObject::Create("Character");
    engine::Transform* hips = &engine::GameObject::Create("Hips", &root->transform())->transform();
    engine::Transform* spine = &engine::GameObject::Create("Spine", hips)->transform();
    // With the hips, the spine and the two legs below, these make the seven limbs.
    for (const char* n : {"Head", "ArmL", "ArmR"}) engine::GameObject::Create(n, spine);
    for (const char* n : {"LegL", "LegR"}) engine::GameObject::Create(n, hips);
    auto* a = root->AddComponent<engine::Animator>();
    a->SetController(controller);
    animators.push_back(a);
  }
  // Hashed once, so the timed loop sets parameters by number and not by string.
  const int speed = engine::Animator::StringToHash("MoveSpeed");
  const int jump = engine::Animator::StringToHash("Jump");
  int frame = 0;
  long allocations = 0;
  for (auto _ : state) {
    const long before = parkour::testing::AllocationCount();
    for (size_t i = 0; i < animators.size(); ++i) {
      // Speed flips every 50 frames, shifted by the character's index: character 0 starts moving
      // at frame 50, character 10 at frame 40. State switches are thus spread over frames.
      animators[i]->SetFloat(speed, ((frame + static_cast<int>(i)) / 50) % 2 ? 1.0f : 0.0f);
      // Each character jumps once in 120 frames, also shifted by index, so with up to 100
      // characters at most one trigger is set per frame.
      if ((frame + static_cast<int>(i)) % 120 == 0) animators[i]->SetTrigger(jump);
    }
    engine.Step(1.0 / 60);
    // Counts the parameter writes and the step together. No warm-up precedes the loop, so
    // first-frame allocations are part of the average.
    allocations += parkour::testing::AllocationCount() - before;
    ++frame;
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frame));
}
BENCHMARK(BM_CharacterAnimators)->Arg(1)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
