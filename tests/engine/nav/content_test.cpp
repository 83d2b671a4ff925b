// The navigation components read from a scene file, and the mesh they make.
#include "engine/content/content.h"
#include "engine/nav/nav_types_registry.h"
#include "engine/physics/physics_types.h"
#include "tests/engine/nav/nav_fixture.h"

namespace engine::test {
namespace {

// The types are registered and the content root is set before the scene loads, since loading
// depends on both. The expected figures come from the Gap scene, so the two must change together.
TEST_F(NavTest, SceneFileBuildsTheMeshItsComponentsDescribe) {
  RegisterPhysicsTypes();
  RegisterNavTypes();
  Content& content = engine.Get<Content>();
  content.SetRoot(NAV_FIXTURES);
  engine.scenes().LoadScene("Gap");
  Frames(1);

  const auto* surface = GameObject::Find("Surface")->GetComponent<NavMeshSurface>();
  EXPECT_FLOAT_EQ(surface->settings.agentRadius, 0.4f);
  EXPECT_EQ(surface->settings.tileSize, 32);
  EXPECT_FLOAT_EQ(nav.AreaCost(NavAreas::kJump), 3);
  const auto* post = GameObject::Find("Post")->GetComponent<NavMeshObstacle>();
  EXPECT_EQ(post->shape, NavObstacleShape::Cylinder);
  auto* walker = GameObject::Find("Walker")->GetComponent<NavMeshAgent>();
  EXPECT_FLOAT_EQ(walker->speed, 5);
  EXPECT_FALSE(walker->autoTraverseOffMeshLink);
  EXPECT_EQ(walker->avoidancePriority, 10);

  EXPECT_EQ(Path({-6, 0, 0}, {8, 0, 0}), NavPathStatus::Complete) << "across the one-way link";
  // The link does not lead back, so the path stops on the near side of the gap and is Partial
  // instead of Complete.
  EXPECT_EQ(Path({8, 0, 0}, {-6, 0, 0}), NavPathStatus::Partial);
  NavHit hit;
  EXPECT_FALSE(nav.SamplePosition({6, 0, 0}, hit, 0.3f)) << "the post carves its floor";
  // The floor lies 1 below this point, outside the 0.3 search, so a hit could only come from the
  // collider.
  EXPECT_FALSE(nav.SamplePosition({-5, 1, 1}, hit, 0.3f)) << "a collider that is not static";
}

}  // namespace
}  // namespace engine::test
