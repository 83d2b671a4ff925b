/*
 * Loads a scene asset and a settings asset from the fixture folder and checks that their values
 * arrive in live components and in the physics world. The fixture registers the component types
 * and sets the content root before a test body runs, since loading relies on both. The scene test
 * first reads fields back through getters, then steps the world and uses queries to show that the
 * shapes were really built from those fields. The settings test applies an asset, then a
 * default-constructed value.
 */
#include "engine/content/content.h"

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_types.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

class PhysicsContentTest : public PhysicsTest {
 public:
  PhysicsContentTest() {
    RegisterPhysicsTypes();
    content.SetRoot(PHYSICS_FIXTURES);
  }
  Content& content = engine.Get<Content>();
};

// T cannot be deduced from the arguments, so callers spell it out, as in On<Rigidbody>("Crate").
// The reference points into the component that the scene object holds.
template <class T>
T& On(const char* name) {
  GameObject* go = GameObject::Find(name);
  EXPECT_NE(go, nullptr) << name;
  T* t = go->GetComponent<T>();
  EXPECT_NE(t, nullptr) << name;
  return *t;
}

TEST_F(PhysicsContentTest, SceneFieldsReachTheComponents) {
  engine.scenes().LoadScene("Course");
  EXPECT_EQ(On<BoxCollider>("Ground").size(), Vector3(40, 1, 40));
  auto& zone = On<BoxCollider>("Zone");
  EXPECT_TRUE(zone.isTrigger());
  EXPECT_EQ(zone.center(), Vector3(0, 0.5f, 0));
  auto& crate = On<Rigidbody>("Crate");
  EXPECT_EQ(crate.mass(), 2);
  EXPECT_EQ(crate.drag(), 0.5f);
  EXPECT_EQ(crate.angularDrag(), 0.1f);
  EXPECT_TRUE(crate.freezeRotation());
  EXPECT_EQ(On<SphereCollider>("Ball").radius(), 0.25f);
  auto& pillar = On<CapsuleCollider>("Pillar");
  EXPECT_EQ(pillar.height(), 3);
  EXPECT_EQ(pillar.direction(), CapsuleCollider::kZ);
  EXPECT_EQ(On<MeshCollider>("Ramp").mesh(), "Primitives/Ramp");
  auto& player = On<CharacterController>("Player");
  EXPECT_EQ(player.radius(), 0.4f);
  EXPECT_EQ(player.height(), 1.8f);
  EXPECT_EQ(player.center(), Vector3(0, 0.9f, 0));
  EXPECT_EQ(player.stepOffset(), 0.25f);
  EXPECT_EQ(player.slopeLimit(), 50);
  EXPECT_EQ(player.skinWidth(), 0.05f);
  EXPECT_EQ(player.minMoveDistance(), 0);
  EXPECT_FALSE(player.detectCollisions());

  Frames(100);
  EXPECT_NEAR(GameObject::Find("Crate")->transform().position().y, 0.5f, 0.02f);
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({6, 5, 0.4f}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Ramp");
  EXPECT_NEAR(hit.point.y, 0.9f, 1e-3f) << "the ramp rises towards +z";
  // The end cap is met at half the height, 3 / 2 = 1.5. An upright pillar would be met at its
  // radius instead.
  ASSERT_TRUE(physics.Raycast({-6, 1.5f, 5}, {0, 0, -1}, hit));
  EXPECT_NEAR(hit.point.z, 1.5f, 1e-3f) << "the pillar lies along z";
  // A capsule 1.8 tall centred 0.9 up spans 0 to 1.8 above an object at the origin, so it covers
  // 1.5. Without the centre it would end at 0.9.
  EXPECT_TRUE(physics.CheckSphere({0, 1.5f, 0}, 0.1f)) << "the player's capsule, centred";
}

TEST_F(PhysicsContentTest, SettingsSetGravityTriggersAndIgnoredLayers) {
  ASSERT_TRUE(Layers::SetName(12, "Runner"));
  ASSERT_TRUE(Layers::SetName(13, "Chaser"));
  // Emptied first, so the message looked for below can only come from loading or applying these
  // settings.
  Log::Get().Clear();
  physics.Apply(*content.Load<PhysicsSettings>("Datas/Physics"));
  EXPECT_EQ(physics.gravity(), Vector3(0, -20, 0));
  EXPECT_FALSE(physics.queriesHitTriggers());
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(12, 13));
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(13, 12));
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(12, 12));
  EXPECT_TRUE(Log::Get().Contains("unknown layer \"Nowhere\""));

  // A pair set by hand beforehand shows that applying replaces the layer matrix and does not add
  // to it.
  physics.IgnoreLayerCollision(1, 2);
  physics.Apply(PhysicsSettings{});
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(1, 2)) << "each apply starts from all-collide";
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(12, 13));
  EXPECT_EQ(physics.gravity(), Vector3(0, -9.81f, 0));
}

}  // namespace
}  // namespace engine::test
