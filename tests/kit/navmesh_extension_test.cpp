// Mesh conveniences on a small scene: a floor with a wall across part of it, and an island.
#include <gtest/gtest.h>

#include "kit/navmesh_extension.h"
#include "kit/transform_extension.h"
#include "tests/engine/nav/nav_fixture.h"

namespace engine::test {
namespace {

namespace NE = KeltoExtension::NavmeshExtension;

// The wall spans x -10 to 5 near z 3, so a walk from z 0 to z 8 has to go round its end at x 5.
// The floor stops at x 10 and the island starts at x 20, with nothing between to walk on.
class NavmeshExtensionTest : public NavTest {
 public:
  void SetUp() override {
    Block("Floor", -10, 10, -10, 10);
    Block("Wall", -10, 5, 2.75f, 3.25f, 2, 2);
    Block("Island", 20, 24, -2, 2);
    Surface();
    Frames(1);
  }
};

TEST_F(NavmeshExtensionTest, SampleFailsFarFromTheMesh) {
  EXPECT_TRUE(Near(NE::SamplePosition({1, 0.5f, 1}, 1), {1, 0, 1}, 0.15f));
  const Vector3 failed = NE::SamplePosition({1, 30, 1}, 1);
  EXPECT_FALSE(NE::IsSampled(failed));
  // Failure is told by a point absurdly far away, not by a separate flag, so a result needs
  // IsSampled before it is used as a position.
  EXPECT_GT(glm::length(failed), 9999999.0f);
}

TEST_F(NavmeshExtensionTest, PathsAndTheirLengths) {
  EXPECT_TRUE(NE::GetPath({0, 0, 0}, {0, 30, 8}, 1).empty()) << "an end off the mesh";
  EXPECT_EQ(NE::TotalNavmeshPathMagnitude({0, 0, 0}, {0, 30, 8}, 1), 0);
  EXPECT_NEAR(NE::TotalNavmeshPathMagnitude({-5, 0, -5}, {5, 0, -5}, 1), 10, 0.2f);
  // Round the wall's end: longer than straight across.
  EXPECT_GT(NE::TotalNavmeshPathMagnitude({0, 0, 0}, {0, 0, 8}, 1), 12);

  GameObject* go = GameObject::Create("Walker");
  go->transform().SetPosition({-5, 0, -5});
  EXPECT_FLOAT_EQ(KeltoExtension::TransformExtension::TotalNavmeshPathMagnitude(
                      go->transform(), {5, 0, -5}, 1),
                  NE::TotalNavmeshPathMagnitude({-5, 0, -5}, {5, 0, -5}, 1));

  EXPECT_TRUE(NE::HasPath({0, 0, 0}, {0, 0, 8}));
  EXPECT_FALSE(NE::HasPath({0, 0, 0}, {22, 0, 0})) << "the island is cut off";
  EXPECT_FALSE(NE::HasPath({0, 0, 0}, {0, 5, 0})) << "no sampling: 5 m up is off the mesh";
}

TEST_F(NavmeshExtensionTest, MovablePointsFanOutFromForward) {
  // At distance 3 from z -5, ahead is z -2, the sides are x -3 and 3, and behind is z -8. Behind
  // appears twice, so callers must accept duplicates.
  const std::vector<Vector3> points = NE::GetMovablePoints({0, 0, -5}, 99, 2, 3);
  ASSERT_EQ(points.size(), 5u);
  const Vector3 expected[] = {{0, 0, -2}, {-3, 0, -5}, {3, 0, -5}, {0, 0, -8}, {0, 0, -8}};
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(Near(points[i], expected[i], 0.15f)) << i;

  // A wall in the way stops the point short of it.
  const Vector3 blocked = NE::GetMovablePoint({0, 0, 0}, {0, 0, 2}, 6);
  // Six metres along +z would end beyond the wall, whose near face is at z 2.75; the point must
  // stay just in front of it.
  EXPECT_LT(blocked.z, 2.5f);
  EXPECT_GT(blocked.z, 1.5f);
  // Past the mesh's edge the sample comes back to the edge.
  EXPECT_NEAR(NE::GetMovablePoint({8, 0, 0}, {1, 0, 0}, 4).x, 9.4f, 0.2f);
}

TEST_F(NavmeshExtensionTest, FurthestAndNearestByPathLength) {
  const Vector3 target{0, 0, 0};
  const std::vector<Vector3> points{{4, 0, 0}, {0, 0, 8}, {-4, 0, 0}};
  // (0, 0, 8) is only 8 away in a line but furthest along the mesh.
  EXPECT_TRUE(Near(NE::GetFurthestInNav(points, target, 1), {0, 0, 8}, 1e-5f));
  EXPECT_TRUE(Near(NE::GetFurthestInNav({}, target, 1), {0, 0, 0}, 0));

  std::vector<Transform*> marks;
  for (const Vector3 p : {Vector3(6, 0, 0), Vector3(3, 0, 0), Vector3(3, 0, 0)}) {
    GameObject* go = GameObject::Create("Mark");
    go->transform().SetPosition(p);
    marks.push_back(&go->transform());
  }
  // Both marks at x 3 are equally near and beat the one at x 6; the earlier in the list is kept.
  EXPECT_EQ(NE::GetNearestInNav<Transform>(marks, target, 1), marks[1]) << "first on ties";
  GameObject* island = GameObject::Create("Island mark");
  island->transform().SetPosition({22, 0, 0});
  marks.push_back(&island->transform());
  // With no path the length is 0, which beats the 3 of the reachable marks. A caller that wants
  // only reachable targets has to filter them first, for example with HasPath.
  EXPECT_EQ(NE::GetNearestInNav<Transform>(marks, target, 1), marks[3])
      << "an unreachable one measures 0";
  EXPECT_EQ(NE::GetNearestInNav<Transform>({}, target, 1), nullptr);
}

}  // namespace
}  // namespace engine::test
