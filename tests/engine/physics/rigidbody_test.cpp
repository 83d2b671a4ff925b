/*
 * Checks how bodies move and how they relate to their transforms, colliders and records in the
 * physics world. Each test builds a crate or a cart in the air or on a ground box, changes the
 * body, runs fixed steps with Frames and reads the result back through the transform, the body or
 * a query. Some checks come before the next frame on purpose, to separate what takes effect at
 * once from what waits for a step.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

using RigidbodyTest = PhysicsTest;

// The box collider is there before the body is added, so the body has to pick up a collider that
// already exists.
GameObject* Crate(PhysicsTest& t, Vector3 position) {
  GameObject* go = t.Box("Crate", position, {1, 1, 1});
  go->AddComponent<Rigidbody>();
  return go;
}

TEST_F(RigidbodyTest, ADynamicBoxFallsAndRestsOnTheGround) {
  Ground();
  GameObject* crate = Crate(*this, {0, 3, 0});
  auto* body = crate->GetComponent<Rigidbody>();
  EXPECT_EQ(crate->GetComponent<BoxCollider>()->attachedRigidbody(), body);
  Frames(10);
  EXPECT_LT(crate->transform().position().y, 3 - 0.1f) << "written back while it falls";
  EXPECT_LT(body->velocity().y, -1);
  Frames(200);
  // Half the crate's height above the ground's top at y = 0.
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(glm::length(body->velocity()), 0, 0.05f);
  EXPECT_TRUE(Near(crate->transform().up(), {0, 1, 0}, 0.01f));
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.rigidbody(), body);
  EXPECT_NEAR(hit.point.y, 1, 0.02f) << "queries see it where it came to rest";
}

TEST_F(RigidbodyTest, AKinematicFenceTurnsDynamicAndFliesUp) {
  Ground();
  GameObject* fence = Crate(*this, {0, 0.5f, 0});
  auto* body = fence->GetComponent<Rigidbody>();
  body->SetIsKinematic(true);
  Frames(20);
  EXPECT_NEAR(fence->transform().position().y, 0.5f, 1e-4f) << "kinematic bodies stay put";
  body->SetIsKinematic(false);
  body->AddForce({0, 15, 0}, ForceMode::Impulse);
  // Read before any step: an impulse shows in the velocity at once.
  EXPECT_NEAR(body->velocity().y, 15, 1e-3f) << "an impulse of 15 on a mass of 1";
  Frames(10);
  // Without gravity it would rise 15 * 0.2 = 3 in these ten steps, so 2 leaves room for what
  // gravity takes off.
  EXPECT_GT(fence->transform().position().y, 2);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassOrNot) {
  struct Case {
    ForceMode mode;
    float expected;  // velocity after one step of 0.02 s, mass 2, push 10
  };
  // With push 10, mass 2 and a step of 0.02 s: Force gives 10 * 0.02 / 2 = 0.1, Acceleration
  // leaves out the mass for 0.2, Impulse leaves out the time for 5, and VelocityChange leaves out
  // both for 10.
  const Case cases[] = {{ForceMode::Force, 0.1f},
                        {ForceMode::Acceleration, 0.2f},
                        {ForceMode::Impulse, 5},
                        {ForceMode::VelocityChange, 10}};
  for (const Case& c : cases) {
    GameObject* go = Crate(*this, {0, 10, 0});
    auto* body = go->GetComponent<Rigidbody>();
    body->SetMass(2);
    body->SetUseGravity(false);
    body->AddForce({10, 0, 0}, c.mode);
    Frames(1);
    EXPECT_NEAR(body->velocity().x, c.expected, 1e-3f) << static_cast<int>(c.mode);
    // The next crate appears at the same place, so this one is destroyed and a frame run to be rid
    // of it first.
    GameObject::Destroy(go);
    Frames(1);
  }
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsAndMovePositionArrivesAtTheStep) {
  GameObject* go = Crate(*this, {0, 10, 0});
  auto* body = go->GetComponent<Rigidbody>();
  body->SetUseGravity(false);
  // Writing the transform of a dynamic body moves the body too, by the end of the next step.
  go->transform().SetPosition({5, 10, 0});
  Frames(1);
  EXPECT_TRUE(Near(body->position(), {5, 10, 0}, 1e-4f));

  body->SetIsKinematic(true);
  body->MovePosition({6, 10, 0});
  EXPECT_TRUE(Near(go->transform().position(), {5, 10, 0}, 1e-4f)) << "not before the step";
  Frames(1);
  EXPECT_TRUE(Near(go->transform().position(), {6, 10, 0}, 1e-4f));
  EXPECT_TRUE(Near(body->position(), {6, 10, 0}, 1e-4f));
}

TEST_F(RigidbodyTest, ChildCollidersJoinTheBodyAndLeaveWithIt) {
  Ground();
  GameObject* cart = GameObject::Create("Cart");
  cart->transform().SetPosition({0, 3, 0});
  GameObject* wheel = GameObject::Create("Wheel", &cart->transform());
  wheel->transform().SetLocalPosition({1, 0, 0});
  auto* sphere = wheel->AddComponent<SphereCollider>();
  auto* body = cart->AddComponent<Rigidbody>();
  // The body was added to the parent after the child's collider, and owns it before any frame has
  // run.
  EXPECT_EQ(sphere->attachedRigidbody(), body);
  Frames(100);
  EXPECT_NEAR(wheel->transform().position().y, 0.5f, 0.05f) << "the body fell on its wheel";

  body->SetEnabled(false);
  EXPECT_EQ(sphere->attachedRigidbody(), nullptr);
  const float y = cart->transform().position().y;
  Frames(10);
  // Compared exactly: once the body is disabled, nothing may write to the transform, not even a
  // rounding error.
  EXPECT_EQ(cart->transform().position().y, y) << "no body, no fall";
  RaycastHit hit;
  EXPECT_TRUE(physics.Raycast(wheel->transform().position() + Vector3(0, 5, 0), {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, sphere) << "still a collider of its own";
}

// The world keeps a record while a component is enabled: disabling closes it, and a body keeps
// its velocities through that.
TEST_F(RigidbodyTest, RecordsCloseWithTheirComponentsAndBodiesKeepTheirVelocities) {
  GameObject* crate = Crate(*this, {0, 10, 0});
  auto* body = crate->GetComponent<Rigidbody>();
  auto* box = crate->GetComponent<BoxCollider>();
  body->SetUseGravity(false);
  body->SetVelocity({3, 0, 0});
  body->SetAngularVelocity({0, 2, 0});
  // Counts are compared with this starting point, so the test does not care what else the world
  // holds.
  const size_t colliders = physics.colliderCount(), bodies = physics.bodyCount();
  const HandleId key = box->physicsKey();
  ASSERT_TRUE(key);

  body->SetEnabled(false);
  box->SetEnabled(false);
  EXPECT_EQ(physics.bodyCount(), bodies - 1);
  EXPECT_EQ(physics.colliderCount(), colliders - 1);
  EXPECT_FALSE(body->physicsKey());
  EXPECT_FALSE(box->physicsKey());
  EXPECT_TRUE(Near(body->velocity(), {3, 0, 0}, 1e-4f)) << "kept while not simulated";

  // The collider returns before its body, so the body must claim it when it is enabled in turn.
  box->SetEnabled(true);
  body->SetEnabled(true);
  EXPECT_FALSE(box->physicsKey() == key) << "a new record under a new key";
  EXPECT_EQ(box->attachedRigidbody(), body);
  EXPECT_TRUE(Near(body->angularVelocity(), {0, 2, 0}, 1e-4f));
  Frames(1);
  // One step at speed 3 covers 3 * 0.02 = 0.06.
  EXPECT_NEAR(crate->transform().position().x, 3 * kStep, 1e-3f) << "simulated at its old speed";
  GameObject::Destroy(crate);
  Frames(1);
  EXPECT_EQ(physics.bodyCount(), bodies - 1);
  EXPECT_EQ(physics.colliderCount(), colliders - 1);
}

TEST_F(RigidbodyTest, IgnoredLayersFallThrough) {
  GameObject* ground = Ground();
  ground->SetLayer(9);
  GameObject* crate = Crate(*this, {0, 2, 0});
  crate->SetLayer(8);
  physics.IgnoreLayerCollision(8, 9);
  Frames(60);
  // A crate held by the ground would rest at y = 0.5; below -1 its centre has passed the ground's
  // underside.
  EXPECT_LT(crate->transform().position().y, -1);
}

}  // namespace
}  // namespace engine::test
