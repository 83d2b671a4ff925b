// The route planner on small rooms built in code: which moves it finds from the mesh alone,
// which it refuses, and the room links it takes.
#include "game/autopilot/route_planner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/autopilot/autopilot_link.h"
#include "game/autopilot/hazards.h"
#include "game/bots/off_mesh_link_extension.h"
#include "game/level/transporter_z.h"
#include "tests/engine/nav/nav_fixture.h"

namespace {

using autopilot::Abilities;
using autopilot::MoveKind;
using autopilot::RoutePlanner;
using autopilot::Step;
using engine::Vector3;

struct Box {
  float x0, x1, z0, z1, top;
};

struct Case {
  std::string name;
  std::vector<Box> boxes;
  Vector3 goal;
  bool found;
  int jumps;  // moves that leave the mesh on the way (0: walk only)
};

class RoutePlannerTest : public engine::test::NavTest {
 protected:
  // The shipped worlds' bake settings, for the player's size.
  void Bake() {
    engine::NavMeshSurface* s = Surface();
    s->settings = {.agentRadius = 0.35f,
                   .agentHeight = 1.8f,
                   .agentClimb = 0.4f,
                   .agentSlope = 40,
                   .cellSize = 0.15f,
                   .cellHeight = 0.1f,
                   .tileSize = 64};
    Frames(2);
  }
  bool Plan(const Vector3& from, const Vector3& goal) {
    hazards.Collect(engine.world());
    if (!planner.Build(engine.world(), hazards)) return false;
    return planner.Plan(from, goal, steps);
  }
  int Jumps() const {
    int n = 0;
    for (const Step& s : steps) n += s.kind == MoveKind::Jump || s.kind == MoveKind::Climb;
    return n;
  }

  RoutePlanner planner{Abilities{}};  // a jump of 1.5 m, 3.8 m long at 6 m/s
  autopilot::Hazards hazards;
  std::vector<Step> steps;
};

TEST_F(RoutePlannerTest, FindsTheMovesARoomNeedsFromItsMeshAlone) {
  const Box start{-3, 3, 0, 6, 0};
  const std::vector<Case> cases = {
      {"one floor", {{-3, 3, 0, 14, 0}}, {0, 0, 12}, true, 0},
      {"a 2 m gap", {start, {-3, 3, 8, 14, 0}}, {0, 0, 12}, true, 1},
      {"a 1.2 m block across the way, then down",
       {{-3, 3, 0, 4, 0}, {-3, 3, 4, 6, 1.2f}, {-3, 3, 6, 12, 0}},
       {0, 0, 10},
       true,
       2},
      {"a ledge 2.5 m up", {start, {-3, 3, 6, 12, 2.5f}}, {0, 2.5f, 10}, true, 1},
      {"a drop of 4 m", {{-3, 3, 0, 6, 4}, {-3, 3, 6, 12, 0}}, {0, 0, 10}, true, 1},
      {"a 6 m gap", {start, {-3, 3, 12, 18, 0}}, {0, 0, 16}, false, 0},
      {"a wall 5 m up", {start, {-3, 3, 6, 12, 5}}, {0, 5, 10}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int i = 0;
    for (const Box& b : c.boxes)
      Block("Box " + std::to_string(i++), b.x0, b.x1, b.z0, b.z1, b.top, 1);
    Bake();
    ASSERT_EQ(Plan({0, c.boxes.front().top, 1}, c.goal), c.found);
    if (c.found) {
      EXPECT_EQ(Jumps(), c.jumps);
      ASSERT_FALSE(steps.empty());
      EXPECT_LT(glm::length(steps.back().to - c.goal), 0.01f);
      // Each step begins where the one before it ends.
      for (size_t k = 1; k < steps.size(); ++k)
        EXPECT_LT(glm::length(steps[k].from - steps[k - 1].to), 0.01f) << "step " << k;
    }
    engine.world().DestroyAll();
    Frames(1);
  }
}

TEST_F(RoutePlannerTest, NoJumpLandsOnATrap) {
  Block("Start", -3, 3, 0, 6);
  Block("Far", -3, 3, 8, 14);
  // Spikes over the far side's middle: the way lands beside them.
  engine::GameObject* spikes = Block("Spikes", -1.5f, 1.5f, 8, 10, 0.5f, 0.5f);
  spikes->SetTag("Trap");
  Bake();
  ASSERT_TRUE(Plan({0, 0, 1}, {0, 0, 13}));
  ASSERT_EQ(Jumps(), 1);
  for (const Step& s : steps) {
    if (s.kind == MoveKind::Jump) {
      EXPECT_GT(std::abs(s.to.x), 1.5f + autopilot::Hazards::kMargin);
    }
  }
  // Walking across, past the spikes: round their corner on the mesh's side, not through them.
  const Vector3 aim = hazards.Avoid({-2.4f, 0, 9}, {2.4f, 0, 9});
  EXPECT_LT(aim.x, -1.5f - autopilot::Hazards::kMargin);
  EXPECT_GT(aim.z, 10 + autopilot::Hazards::kMargin);
  // Nothing in the way: straight on.
  EXPECT_EQ(hazards.Avoid({-2.4f, 0, 12}, {2.4f, 0, 12}), Vector3(2.4f, 0, 12));
}

TEST_F(RoutePlannerTest, TakesTheRoomsOwnLinksOnlyWhereThePlayerReaches) {
  // A 3 m gap with a link whose ends lie well inside the platforms, and a 6 m gap that only a
  // rival's arc crosses.
  Block("Start", -3, 3, 0, 6);
  Block("Near", -3, 3, 9, 15);
  Block("Far", -3, 3, 21, 27);
  engine::NavMeshLink* near = Link({0, 0, 4.5f}, {0, 0, 10.5f}, false);
  near->gameObject().AddComponent<NPBot::OffMeshLinkExtension>();
  engine::NavMeshLink* far = Link({0, 0, 13.5f}, {0, 0, 22.5f}, false);
  far->gameObject().AddComponent<NPBot::OffMeshLinkExtension>();
  Bake();
  ASSERT_TRUE(Plan({0, 0, 1}, {0, 0, 13}));
  EXPECT_EQ(Jumps(), 1);
  EXPECT_FALSE(Plan({0, 0, 1}, {0, 0, 25}));
}

// Up a wall no jump reaches, on what carries the player: a lift whose car rests on the floor,
// and a pair of hints onto and off a deck that stands above the floor.
TEST_F(RoutePlannerTest, RidesWhatCarriesThePlayerUpAWall) {
  const auto kinds = [&] {
    std::vector<MoveKind> k;
    for (const Step& s : steps) k.push_back(s.kind);
    return k;
  };
  {
    SCOPED_TRACE("lift");
    Block("Floor", -3, 3, 0, 10);
    Block("Wall", -3, 3, 10, 16, 4, 5);
    engine::GameObject* bottom = engine::GameObject::Create("Bottom");
    engine::GameObject* top = engine::GameObject::Create("Top");
    bottom->transform().SetPosition({0, 0, 8.5f});
    top->transform().SetPosition({0, 4, 8.5f});
    engine::GameObject* car = engine::GameObject::Create("Car");
    car->transform().SetPosition({0, 0, 8.5f});
    auto* lift = car->AddComponent<LiftZ>();
    lift->startPos = &bottom->transform();
    lift->destination = &top->transform();
    Bake();
    ASSERT_TRUE(Plan({0, 0, 1}, {0, 4, 14}));
    const std::vector<MoveKind> want = {MoveKind::Walk, MoveKind::Wait, MoveKind::Jump,
                                        MoveKind::Walk};
    EXPECT_EQ(kinds(), want);
    EXPECT_LT(glm::length(steps[0].to - Vector3(0, 0, 8.5f)), 0.01f);
    engine.world().DestroyAll();
    Frames(1);
  }
  {
    SCOPED_TRACE("hints onto a deck above the floor");
    Block("Floor", -3, 3, 0, 10);
    Block("Wall", -3, 3, 10, 16, 4, 5);
    Bake();
    EXPECT_FALSE(Plan({0, 0, 1}, {0, 4, 14}));
    const auto hint = [](const Vector3& a, const Vector3& b) {
      auto* h = engine::GameObject::Create("Hint")->AddComponent<AutopilotLink>();
      h->start = a;
      h->end = b;
    };
    hint({0, 0, 4}, {0, 1.4f, 6});
    hint({0, 4.9f, 9}, {0, 4, 12});
    ASSERT_TRUE(Plan({0, 0, 1}, {0, 4, 14}));
    const std::vector<MoveKind> want = {MoveKind::Walk, MoveKind::Jump, MoveKind::Wait,
                                        MoveKind::Jump, MoveKind::Walk};
    EXPECT_EQ(kinds(), want);
  }
}

}  // namespace
