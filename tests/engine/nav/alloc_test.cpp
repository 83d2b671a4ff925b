// A steady crowd step (agents walking back and forth, path queries) must not touch the heap.
#include <gtest/gtest.h>

#include "tests/engine/nav/nav_fixture.h"
#include "tests/support/allocation_counter.h"

namespace engine::test {
namespace {

// Walks between two points and asks for its corners, as a bot does.
struct Pacer : Component {
  Vector3 a, b;
  bool toB = true;
  std::vector<Vector3> corners;
  NavPath path;
  void Start() override {
    corners.reserve(256);
    path.corners.reserve(256);
  }
  void Update() override {
    auto* agent = GetComponent<NavMeshAgent>();
    if (agent->remainingDistance() < 0.3f || !agent->hasPath()) {
      toB = !toB;
      agent->SetDestination(toB ? b : a);
    }
    agent->GetCorners(corners);
    Navigation::Get().CalculatePath(transform().position(), toB ? b : a, path);
    NavHit hit;
    Navigation::Get().SamplePosition(transform().position(), hit, 2);
    Navigation::Get().Raycast(transform().position(), toB ? b : a, hit);
  }
};

TEST_F(NavTest, SteadyCrowdStepsDoNotAllocate) {
  Block("Floor", -20, 20, -20, 20);
  Block("Wall", -10, 10, -0.5f, 0.5f, 2, 2);
  Surface();
  for (int i = 0; i < 16; ++i) {
    const float x = static_cast<float>(i % 8) * 4 - 14;
    NavMeshAgent* agent = Agent({x, 0, i < 8 ? -10.0f : 10.0f});
    auto* pacer = agent->gameObject().AddComponent<Pacer>();
    pacer->a = {x, 0, i < 8 ? -10.0f : 10.0f};
    pacer->b = {-x, 0, i < 8 ? 10.0f : -10.0f};
  }
  Frames(300);
  const long before = parkour::testing::AllocationCount();
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  Frames(200);
  EXPECT_EQ(parkour::testing::AllocationCount() - before, 0);
}

}  // namespace
}  // namespace engine::test
