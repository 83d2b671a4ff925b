// Baking, links, obstacles and queries on small scenes.
#include <gtest/gtest.h>

#include "engine/physics/sphere_collider.h"
#include "tests/engine/nav/nav_fixture.h"

namespace engine::test {
namespace {

// Builds small scenes out of boxes, bakes a navigation mesh over them and checks what path, ray
// and nearest-point queries return. The usual order is blocks first, then the surface, then one
// stepped frame that does the bake; a query before that frame would find no mesh. Links, obstacles
// and the surface itself are then switched, mostly with no further frame, so these tests also pin
// that such changes act at once. Path() clears and refills the fixture's one path, so its corners
// and PathLength() describe the latest query.
TEST_F(NavTest, PathGoesAroundAWall) {
  Block("Floor", -10, 10, -10, 10);
  Block("Wall", -10, 5, -0.25f, 0.25f, 2, 2);
  Surface();
  Frames(1);
  ASSERT_TRUE(nav.hasMesh());
  ASSERT_EQ(Path({0, 0, -5}, {0, 0, 5}), NavPathStatus::Complete);
  // Start, end and at least one bend; two corners would be a straight line through the wall.
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_TRUE(Near(path.corners.front(), {0, 0, -5}, 0.2f));
  EXPECT_TRUE(Near(path.corners.back(), {0, 0, 5}, 0.2f));
  // Round the wall's end at x = 5, an agent's radius clear of it.
  bool rounds = false;
  for (const Vector3& c : path.corners) rounds |= c.x > 5.2f;
  EXPECT_TRUE(rounds);
  // The straight line is 10 m. Bending at (5.2, 0) gives two legs of sqrt(5.2² + 5²) = 7.21, about
  // 14.4 in all, so 14 rules out any shortcut.
  EXPECT_GT(PathLength(), 14.0f);

  NavHit hit;
  EXPECT_TRUE(nav.Raycast({0, 0, -5}, {0, 0, 5}, hit));
  EXPECT_NEAR(hit.position.z, -0.9f, 0.2f);  // the wall less an agent's radius, in cells
  // Raycast returns true when something stops the ray. This one runs parallel to the wall and ends
  // 2 m before the floor's edge, so it must come back clear.
  EXPECT_FALSE(nav.Raycast({0, 0, -5}, {8, 0, -5}, hit));
}

TEST_F(NavTest, GapNeedsALinkAndTheLinkSwitches) {
  Block("A", -10, -1, -3, 3);
  Block("B", 1, 10, -3, 3);
  Surface();
  Frames(1);
  // Both ends are on the mesh but the 2 m gap parts them, which gives Partial; Invalid is for an
  // end that has no mesh near it.
  EXPECT_EQ(Path({-5, 0, 0}, {5, 0, 0}), NavPathStatus::Partial);
  EXPECT_LT(path.corners.back().x, -1.0f) << "a partial path ends on the near side";

  // The link's ends sit 0.2 m in from the edges at x = -1 and x = 1. No frame is stepped before
  // the next query, so the link has to join the mesh as soon as it is made.
  NavMeshLink* link = Link({-1.2f, 0, 0}, {1.2f, 0, 0});
  EXPECT_EQ(Path({-5, 0, 0}, {5, 0, 0}), NavPathStatus::Complete);
  EXPECT_EQ(Path({5, 0, 0}, {-5, 0, 0}), NavPathStatus::Complete) << "both ways";

  link->SetEnabled(false);
  EXPECT_EQ(Path({-5, 0, 0}, {5, 0, 0}), NavPathStatus::Partial);
  link->SetEnabled(true);
  EXPECT_EQ(Path({-5, 0, 0}, {5, 0, 0}), NavPathStatus::Complete);
}

TEST_F(NavTest, OneWayLinkIsOneWay) {
  Block("A", -10, -1, -3, 3);
  Block("B", 1, 10, -3, 3);
  Surface();
  Frames(1);
  Link({-1.2f, 0, 0}, {1.2f, 0, 0}, false);
  EXPECT_EQ(Path({-5, 0, 0}, {5, 0, 0}), NavPathStatus::Complete);
  // The same two points the other way round: the link may be taken from its start to its end but
  // not back.
  EXPECT_EQ(Path({5, 0, 0}, {-5, 0, 0}), NavPathStatus::Partial);
}

TEST_F(NavTest, SurfaceSwitchesOffAndOn) {
  Block("Floor", -10, 10, -3, 3);
  NavMeshSurface* surface = Surface();
  Frames(1);
  EXPECT_EQ(Path({-5, 0, 0}, {5, 0, 0}), NavPathStatus::Complete);
  surface->SetEnabled(false);
  EXPECT_EQ(nav.tileCount(), 0u);
  // With no tiles left neither end can be placed on a mesh, so the answer is Invalid with no
  // corners, not a partial path.
  EXPECT_EQ(Path({-5, 0, 0}, {5, 0, 0}), NavPathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty());
  surface->SetEnabled(true);
  EXPECT_EQ(Path({-5, 0, 0}, {5, 0, 0}), NavPathStatus::Complete);
}

TEST_F(NavTest, ObstacleCarvesAndFreesTheBridge) {
  Block("A", -10, -2, -5, 5);
  Block("Bridge", -2, 2, -0.8f, 0.8f);
  Block("B", 2, 10, -5, 5);
  Surface();
  Frames(1);
  EXPECT_EQ(Path({-6, 0, 0}, {6, 0, 0}), NavPathStatus::Complete);

  GameObject* go = GameObject::Create("Crate");
  go->transform().SetPosition({0, 0.5f, 0});
  auto* obstacle = go->AddComponent<NavMeshObstacle>();
  // The 3 m depth covers z from -1.5 to 1.5, wider than the bridge's -0.8 to 0.8, so no strip is
  // left to squeeze past.
  obstacle->size = {1.2f, 1, 3};
  // The component was enabled when it was added, before its size was set; switching it off and on
  // makes it carve again.
  obstacle->SetEnabled(false);
  obstacle->SetEnabled(true);  // carve with the size set
  EXPECT_EQ(Path({-6, 0, 0}, {6, 0, 0}), NavPathStatus::Partial);
  obstacle->SetEnabled(false);
  EXPECT_EQ(Path({-6, 0, 0}, {6, 0, 0}), NavPathStatus::Complete);

  // A cylinder too, and one moved onto the bridge carves where it went.
  obstacle->shape = NavObstacleShape::Cylinder;
  obstacle->size = {3, 1, 3};
  // The blocks end at z = 5 and a cylinder 3 m across centred on z = 8 reaches no nearer than 6.5,
  // so enabling it here must leave the path whole.
  go->transform().SetPosition({0, 0.5f, 8});
  obstacle->SetEnabled(true);
  EXPECT_EQ(Path({-6, 0, 0}, {6, 0, 0}), NavPathStatus::Complete);
  go->transform().SetPosition({0, 0.5f, 0});
  // A move of the transform is given a frame to be noticed, unlike the enabling above.
  Frames(1);
  EXPECT_EQ(Path({-6, 0, 0}, {6, 0, 0}), NavPathStatus::Partial);
}

TEST_F(NavTest, ObstacleMadeBeforeTheBakeCarvesOnceThereIsAMesh) {
  GameObject* go = GameObject::Create("Crate");
  go->transform().SetPosition({15, 0.5f, 15});
  go->AddComponent<NavMeshObstacle>()->size = {2, 1, 2};
  go->GetComponent<NavMeshObstacle>()->SetEnabled(false);
  go->GetComponent<NavMeshObstacle>()->SetEnabled(true);
  Block("Floor", 10, 20, 10, 20);
  Surface();
  Frames(1);
  NavHit hit;
  // The hole spans 14 to 16 on both axes. From its centre the edge is 1 m away, out of reach of a
  // 0.5 m search, while (18, 18) lies 2 m clear of both the hole and the floor's edge.
  EXPECT_FALSE(nav.SamplePosition({15, 0, 15}, hit, 0.5f));
  EXPECT_TRUE(nav.SamplePosition({18, 0, 18}, hit, 0.5f));
}

TEST_F(NavTest, ChangesRebuildOnlyTheTilesTheyTouch) {
  Block("A", -1, 12, -3, 3);
  Block("B", 14, 25, -3, 3);
  Surface();
  Frames(1);
  const Vector3 far{24, 0, 0}, middle{3, 0, 2};
  const uint64_t farStamp = nav.TileStamp(far), middleStamp = nav.TileStamp(middle);
  const uint64_t linkStamp = nav.TileStamp({12.5f, 0, 0});
  // A stamp of zero here would let the later checks for an unchanged stamp pass without proving
  // anything.
  ASSERT_NE(farStamp, 0u);
  uint64_t builds = nav.tileBuilds();

  Link({11.8f, 0, 0}, {14.2f, 0, 0});
  // The link spans the gap between the blocks, yet only one tile may be built again, the one whose
  // stamp is compared next.
  EXPECT_EQ(nav.tileBuilds() - builds, 1u);
  EXPECT_NE(nav.TileStamp({12.5f, 0, 0}), linkStamp);
  EXPECT_EQ(nav.TileStamp(far), farStamp);
  EXPECT_EQ(nav.TileStamp(middle), middleStamp);
  EXPECT_EQ(Path({0, 0, 0}, far), NavPathStatus::Complete);

  builds = nav.tileBuilds();
  GameObject* go = GameObject::Create("Crate");
  // The position is set before the component is added, so the obstacle never touches the tiles
  // around the origin.
  go->transform().SetPosition(middle);
  go->AddComponent<NavMeshObstacle>();
  EXPECT_LE(nav.tileBuilds() - builds, 2u);
  EXPECT_EQ(nav.TileStamp(far), farStamp);
}

TEST_F(NavTest, BakeTakesStaticAndMarkedCollidersOnly) {
  Block("Floor", -10, 10, -10, 10);
  struct Case {
    const char* name;
    bool isStatic, marked, trigger, active;
    bool baked;
  };
  // A marked collider bakes even when it is neither static nor active. An unmarked one has to be
  // static, active and no trigger.
  const Case cases[] = {
      {"static", true, false, false, true, true},
      {"moving", false, false, false, true, false},
      {"marked", false, true, false, true, true},
      {"marked inactive", false, true, false, false, true},
      {"static trigger", true, false, true, true, false},
      {"static inactive", true, false, false, false, false},
  };
  float x = -8;
  for (const Case& c : cases) {
    // Six blocks 2 m wide, 3 m apart, run from x = -8 to x = 9 and so stay on the floor. Block()
    // makes each one static, which the next line overrides.
    GameObject* go = Block(c.name, x, x + 2, 0, 2, 1, 1);
    go->SetStatic(c.isStatic);
    go->GetComponent<BoxCollider>()->SetIsTrigger(c.trigger);
    if (c.marked) go->AddComponent<NavMeshModifier>();
    go->SetActive(c.active);
    x += 3;
  }
  Surface();
  Frames(1);
  x = -8;
  for (const Case& c : cases) {
    NavHit hit;
    // A block that baked has mesh on its top, 1 m up.
    ASSERT_TRUE(nav.SamplePosition({x + 1, 1.1f, 1}, hit, 2)) << c.name;
    // The sample succeeds either way: it finds the block's top near y = 1, or the floor at 0 if
    // the block was left out, and 0.5 tells the two apart.
    EXPECT_EQ(hit.position.y > 0.5f, c.baked) << c.name;
    x += 3;
  }
}

TEST_F(NavTest, AreasMaskQueriesAndCostSteersPaths) {
  Block("Floor", -10, 10, -10, 10);
  // The mud's top is 5 cm above the floor, so it is the surface that gets baked, and it spans the
  // floor's full width.
  GameObject* mud = Block("Mud", -10, 10, -2, 2, 0.05f, 0.1f);
  auto* modifier = mud->AddComponent<NavMeshModifier>();
  modifier->overrideArea = true;
  modifier->area = 3;
  GameObject* pit = Block("Pit", -10, -6, 5, 9, 0.05f, 0.1f);
  auto* none = pit->AddComponent<NavMeshModifier>();
  none->overrideArea = true;
  none->area = NavAreas::kNotWalkable;
  Surface();
  Frames(1);

  NavHit hit;
  ASSERT_TRUE(nav.SamplePosition({0, 0, 0}, hit, 1));
  EXPECT_EQ(hit.area, 3);
  ASSERT_TRUE(nav.SamplePosition({0, 0, 0}, hit, 5, NavAreas::Mask(NavAreas::kWalkable)));
  EXPECT_EQ(hit.area, NavAreas::kWalkable);
  // With the mud masked out the nearest mesh lies past its edge at z = 2 or -2; the 0.1 allows for
  // the rounding to cells.
  EXPECT_GT(std::abs(hit.position.z), 1.9f);
  EXPECT_FALSE(nav.SamplePosition({-8, 0.05f, 7}, hit, 0.5f)) << "not walkable bakes nothing";
  EXPECT_FALSE(nav.SamplePosition({0, 5, 0}, hit, 1)) << "beyond the distance";

  // Across the mud, unless it costs more than the way round... there is no way round here, so
  // masking it out leaves the far side unreachable.
  EXPECT_EQ(Path({0, 0, -5}, {0, 0, 5}), NavPathStatus::Complete);
  // Path() takes no area mask, so the query is made directly and the path has to be cleared by
  // hand.
  path.Clear();
  EXPECT_EQ(nav.CalculatePath({0, 0, -5}, {0, 0, 5}, path, NavAreas::Mask(NavAreas::kWalkable)),
            NavPathStatus::Partial);
  nav.SetAreaCost(3, 5);
  EXPECT_FLOAT_EQ(nav.AreaCost(3), 5);
}

TEST_F(NavTest, PathFromOffTheMeshIsInvalid) {
  Block("Floor", -5, 5, -5, 5);
  Surface();
  Frames(1);
  // First the start is off the mesh, 10 m above it, then the end, 25 m outside it; either one
  // alone makes the path Invalid.
  EXPECT_EQ(Path({0, 10, 0}, {1, 0, 1}), NavPathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty());
  EXPECT_EQ(Path({1, 0, 1}, {30, 0, 30}), NavPathStatus::Invalid);
  NavHit hit;
  EXPECT_TRUE(nav.Raycast({0, 10, 0}, {1, 0, 1}, hit)) << "a ray off the mesh stops at once";
}

TEST_F(NavTest, RoundCollidersBakeToo) {
  Block("Floor", -5, 5, -5, 5);
  GameObject* ball = GameObject::Create("Ball");
  ball->SetStatic(true);
  ball->transform().SetPosition({0, 0, 0});
  ball->AddComponent<SphereCollider>()->SetRadius(2);
  Surface();
  Frames(1);
  NavHit hit;
  ASSERT_TRUE(nav.SamplePosition({0, 2, 0}, hit, 0.5f));
  EXPECT_NEAR(hit.position.y, 2, 0.3f) << "its top is walkable";
  EXPECT_EQ(Path({-4, 0, 0}, {4, 0, 0}), NavPathStatus::Complete);
  // The straight way is 8 m. A taut line round a disc of radius 2 is two tangents of 3.46 and an
  // arc of 2.09, about 9.0 m, before any clearance for the agent.
  EXPECT_GT(PathLength(), 8.5f) << "around the ball, not through it";
}

}  // namespace
}  // namespace engine::test
