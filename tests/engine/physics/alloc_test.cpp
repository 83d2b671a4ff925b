// Steady physics steps (controllers walking in and out of triggers, a body at rest, queries)
// must not touch the heap. Its own binary: it links the counting operator new.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/allocation_counter.h"

namespace engine::test {
namespace {

// Walks in a circle and probes around, as a player does each frame.
struct Circler : Component {
  float angle = 0;
  std::vector<Collider*> near;
  void Start() override { near.reserve(64); }
  void Update() override {
    angle += 3 * Time::deltaTime();
    auto* cc = GetComponent<CharacterController>();
    cc->Move(Vector3(std::cos(angle) * 4, -1, std::sin(angle) * 4) * Time::deltaTime());
    Physics& physics = Physics::Get();
    const Vector3 p = transform().position();
    RaycastHit hit;
    physics.SphereCast(p, 0.4f, {0, -1, 0}, hit, 2,
                       {.triggers = QueryTriggerInteraction::Ignore, .ignoreCollider = cc});
    physics.Raycast(p, transform().forward(), hit, 3);
    physics.OverlapCapsule(p, p + Vector3(0, 1, 0), 0.5f, near, {.ignoreHierarchy = &transform()});
    physics.RaycastAll(p + Vector3(0, 5, 0), {0, -1, 0}, 10);
  }
};

struct Counter : Component {
  int calls = 0;
  void OnTriggerEnter(Collider&) override { ++calls; }
  void OnTriggerStay(Collider&) override { ++calls; }
  void OnTriggerExit(Collider&) override { ++calls; }
};

TEST_F(PhysicsTest, SteadyStepsDoNotAllocate) {
  Ground();
  for (int i = 0; i < 40; ++i)
    Box("Block", {static_cast<float>(i % 8) * 3 - 12, 0.5f, static_cast<float>(i / 8) * 3 - 7},
        {1, 1, 1});
  for (int i = 0; i < 16; ++i)
    Box("Zone", {static_cast<float>(i % 4) * 4 - 6, 1, static_cast<float>(i / 4) * 4 - 6},
        {2.5f, 2, 2.5f}, true);
  Box("Crate", {20, 0.5f, 20}, {1, 1, 1})->AddComponent<Rigidbody>();
  for (int i = 0; i < 8; ++i) {
    CharacterController* cc = Controller({static_cast<float>(i) * 2 - 8, 0, 0});
    cc->gameObject().AddComponent<Circler>()->angle = static_cast<float>(i);
    cc->gameObject().AddComponent<Counter>();
  }
  Frames(400);  // buffers grow to their size, the crate comes to rest
  const long before = parkour::testing::AllocationCount();
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  Frames(200);
  EXPECT_EQ(parkour::testing::AllocationCount() - before, 0);
  EXPECT_GT(physics.triggerPairCount(), 0u) << "the scene exercised triggers";
  EXPECT_GT(GameObject::Find("Player")->GetComponent<Counter>()->calls, 0);
}

}  // namespace
}  // namespace engine::test
