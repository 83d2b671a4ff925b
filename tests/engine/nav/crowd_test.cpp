// Agents of the crowd: walking, avoiding each other, crossing links, warps.
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/nav/nav_fixture.h"

namespace engine::test {
namespace {

// The two agents walk the same line towards each other, so neither can arrive without giving way.
TEST_F(NavTest, AgentsSwapPlacesWithoutPassingThroughEachOther) {
  Block("Floor", -10, 10, -4, 4);
  Surface();
  NavMeshAgent* a = Agent({-6, 0, 0}, "A");
  NavMeshAgent* b = Agent({6, 0, 0}, "B");
  Frames(1);
  ASSERT_TRUE(a->SetDestination({6, 0, 0}));
  ASSERT_TRUE(b->SetDestination({-6, 0, 0}));
  // Starts above any distance the 20 by 8 floor allows. The minimum is taken every frame because
  // an overlap midway would no longer show at the end.
  float closest = 100;
  for (int i = 0; i < 500; ++i) {
    Frames(1);
    closest = std::min(closest, glm::length(a->transform().position() - b->transform().position()));
  }
  EXPECT_TRUE(Near(a->transform().position(), {6, 0, 0}, 0.3f));
  EXPECT_TRUE(Near(b->transform().position(), {-6, 0, 0}, 0.3f));
  // Touching agents are 1.0 apart, so the bound leaves 0.2 for them to press together.
  EXPECT_GT(closest, 0.8f) << "two agents of radius 0.5 kept apart";
  EXPECT_LT(glm::length(a->velocity()), 0.1f);
}

// Packed too close for avoidance to find free ways, the agents push past each other instead
// of stalling, and still never overlap.
TEST_F(NavTest, TwoPacksCrossAHallAndEveryAgentArrives) {
  Block("Floor", -10, 10, -3, 3);
  Surface();
  std::vector<NavMeshAgent*> agents;
  std::vector<Vector3> goals;
  for (int row = 0; row < 3; ++row)
    for (int side = 0; side < 2; ++side)
      for (int col = 0; col < 2; ++col) {
        // The left pack starts at x = -6 and -4.9, the right one at 6 and 7.1, in rows 1.1 apart.
        // That is just over two radii, so no agents overlap at the start.
        const float x = (side ? 6.0f : -6.0f) + static_cast<float>(col) * 1.1f;
        const float z = static_cast<float>(row - 1) * 1.1f;
        agents.push_back(Agent({x, 0, z}));
        // Goals mirror x and keep the row, so the packs meet head on and the goals are again 1.1
        // apart, leaving room for all to stand.
        goals.push_back({-x, 0, z});
      }
  Frames(1);
  for (size_t i = 0; i < agents.size(); ++i) ASSERT_TRUE(agents[i]->SetDestination(goals[i]));
  float closest = 100;
  for (int f = 0; f < 1500; ++f) {
    Frames(1);
    for (size_t i = 0; i < agents.size(); ++i)
      for (size_t j = i + 1; j < agents.size(); ++j)
        closest = std::min(closest, glm::length(agents[i]->transform().position() -
                                                agents[j]->transform().position()));
  }
  for (size_t i = 0; i < agents.size(); ++i)
    EXPECT_TRUE(Near(agents[i]->transform().position(), goals[i], 0.6f)) << "agent " << i;
  EXPECT_GT(closest, 0.6f) << "agents of radius 0.5 kept apart";
}

TEST_F(NavTest, AgentMadeBeforeTheBakeJoinsOnceThereIsAMesh) {
  NavMeshAgent* a = Agent({-4, 0, 0});
  EXPECT_FALSE(a->SetDestination({4, 0, 0})) << "no mesh yet";
  Block("Floor", -10, 10, -4, 4);
  Surface();
  // The agent has to pick up the new mesh during this frame, after which the destination refused
  // above is accepted.
  Frames(1);
  EXPECT_TRUE(a->isOnNavMesh());
  ASSERT_TRUE(a->SetDestination({4, 0, 0}));
  EXPECT_TRUE(Near(a->destination(), {4, 0, 0}, 0.2f));
  Frames(5);
  // The whole way is 8, so after five frames less than 2 of it may be gone.
  EXPECT_GT(a->remainingDistance(), 6.0f);
  std::vector<Vector3> corners;
  a->GetCorners(corners);
  ASSERT_GE(corners.size(), 2u);
  EXPECT_TRUE(Near(corners.back(), {4, 0, 0}, 0.2f));
  Frames(300);
  EXPECT_TRUE(Near(a->transform().position(), {4, 0, 0}, 0.2f));
  // The walk was along +x. A forward x above 0.95 means facing within about 18 degrees of that.
  EXPECT_GT(a->transform().forward().x, 0.95f) << "turned to face where it went";
}

TEST_F(NavTest, AgentLostWithItsSurfaceWalksOnOnceItIsBack) {
  Block("Floor", -10, 10, -4, 4);
  NavMeshSurface* surface = Surface();
  NavMeshAgent* a = Agent({-6, 0, 0});
  Frames(1);
  ASSERT_TRUE(a->SetDestination({6, 0, 0}));
  Frames(20);
  // Switched off while the agent is still on its way. The destination is not set again afterwards,
  // so the agent must have kept it.
  surface->SetEnabled(false);
  Frames(5);
  EXPECT_FALSE(a->isOnNavMesh());
  const Vector3 stranded = a->transform().position();
  Frames(20);
  EXPECT_TRUE(Near(a->transform().position(), stranded, 1e-4f)) << "no mesh, no steps";
  surface->SetEnabled(true);
  Frames(300);
  EXPECT_TRUE(a->isOnNavMesh());
  EXPECT_TRUE(Near(a->transform().position(), {6, 0, 0}, 0.3f)) << "on to the same destination";
}

TEST_F(NavTest, StoppingDistanceStopsShort) {
  Block("Floor", -10, 10, -4, 4);
  Surface();
  NavMeshAgent* a = Agent({-6, 0, 0});
  a->SetStoppingDistance(2);
  Frames(1);
  a->SetDestination({6, 0, 0});
  Frames(400);
  // Stops 2 short of x = 6, so at about 4.
  EXPECT_NEAR(a->transform().position().x, 4, 0.6f);
  EXPECT_TRUE(Near(a->destination(), {6, 0, 0}, 0.2f)) << "the destination stays";
}

// Two floors with a gap from x = -1 to 1, joined only by a link whose ends lie 0.2 inside each
// edge. An agent can reach the other side only over the link.
class LinkCrossing : public NavTest {
 public:
  NavMeshLink* link = nullptr;
  void SetUp() override {
    Block("A", -10, -1, -3, 3);
    Block("B", 1, 10, -3, 3);
    Surface();
    link = Link({-1.2f, 0, 0}, {1.2f, 0, 0});
    link->gameObject().SetName("Gap Link");
  }
};

TEST_F(LinkCrossing, AgentCrossesByItself) {
  NavMeshAgent* a = Agent({-5, 0, 0});
  Frames(1);
  a->SetDestination({5, 0, 0});
  bool sawLink = false;
  for (int i = 0; i < 400; ++i) {
    Frames(1);
    // The crossing is over before the loop ends, so it has to be caught frame by frame.
    sawLink |= a->isOnOffMeshLink();
  }
  EXPECT_TRUE(sawLink);
  EXPECT_FALSE(a->isOnOffMeshLink());
  EXPECT_TRUE(Near(a->transform().position(), {5, 0, 0}, 0.2f));
}

TEST_F(LinkCrossing, OwnerCarriesTheAgentAcross) {
  NavMeshAgent* a = Agent({-5, 0, 0});
  a->SetAutoTraverseOffMeshLink(false);
  Frames(1);
  a->SetDestination({5, 0, 0});
  // Bounds the wait below, so an agent that never reaches the link fails the assertion instead of
  // looping forever.
  int frames = 0;
  while (!a->isOnOffMeshLink() && frames++ < 400) Frames(1);
  ASSERT_TRUE(a->isOnOffMeshLink());
  const NavLinkState& on = a->currentLink();
  EXPECT_EQ(on.owner.Get(), &link->gameObject());
  EXPECT_TRUE(Near(on.start, {-1.2f, 0, 0}, 0.05f));
  EXPECT_TRUE(Near(on.end, {1.2f, 0, 0}, 0.05f));

  // It waits on the link however long the owner takes, and follows the owner's moves.
  const Vector3 held = a->transform().position();
  Frames(30);
  EXPECT_TRUE(a->isOnOffMeshLink());
  EXPECT_TRUE(Near(a->transform().position(), held, 1e-4f));
  // On the link the agent takes over a position off the mesh as it is, without being pulled back
  // to the floor.
  a->transform().SetPosition({0, 1, 0});  // mid-jump
  Frames(1);
  EXPECT_TRUE(Near(a->transform().position(), {0, 1, 0}, 1e-4f));

  a->CompleteOffMeshLink();
  EXPECT_FALSE(a->isOnOffMeshLink());
  EXPECT_TRUE(Near(a->transform().position(), {1.2f, 0, 0}, 1e-4f)) << "snapped to the end";
  Frames(300);
  EXPECT_TRUE(Near(a->transform().position(), {5, 0, 0}, 0.2f)) << "walked on to its destination";
}

TEST_F(LinkCrossing, WarpLeavesTheLinkAndMovingTheObjectWarps) {
  NavMeshAgent* a = Agent({-5, 0, 0});
  a->SetAutoTraverseOffMeshLink(false);
  Frames(1);
  a->SetDestination({5, 0, 0});
  for (int i = 0; i < 400 && !a->isOnOffMeshLink(); ++i) Frames(1);
  ASSERT_TRUE(a->isOnOffMeshLink());
  // Warping drops the link and the speed at once, with no frame run in between.
  EXPECT_TRUE(a->Warp({-6, 0, 2}));
  EXPECT_FALSE(a->isOnOffMeshLink());
  EXPECT_TRUE(Near(a->transform().position(), {-6, 0, 2}, 1e-4f));
  EXPECT_LT(glm::length(a->velocity()), 1e-4f);
  EXPECT_FALSE(a->Warp({0, 20, 0})) << "nowhere near the mesh";

  // Drops the old destination first, or the agent could walk off from its new place during the two
  // frames below.
  a->ResetPath();
  a->transform().SetPosition({6, 0, -1});
  Frames(2);
  EXPECT_TRUE(Near(a->transform().position(), {6, 0, -1}, 0.15f));
  // A fresh destination is accepted, which shows that the agent itself moved over and not just its
  // object.
  EXPECT_TRUE(a->SetDestination({8, 0, -1}));
  Frames(200);
  EXPECT_TRUE(Near(a->transform().position(), {8, 0, -1}, 0.2f));
}

}  // namespace
}  // namespace engine::test
