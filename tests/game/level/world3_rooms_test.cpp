// World 3 played through the stick and the jump key from a returning player's save: rooms are
// crossed to the next checkpoint, the court's guard catches a player who lingers, the bomb opens
// the rock wall, and the getaway car delivers the player into the end gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../player/course_fixture.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "game/flow/flow_screens.h"
#include "game/items/bomb_plan_z.h"
#include "gui/gui_controller.h"

namespace level_test {
namespace {

// One leg of a route: run at (x, z) until the feet pass z (either way), jumping as the leg begins.
struct Leg {
  float x, z;
  bool jump = false;
  double wait = 0;  // seconds stood still before the leg
};

class WorldThreeTest : public player_test::CourseTest {
 protected:
  void SetUp() override {}

  // At the start of room `room` (1-based) of world 3, every earlier room unlocked.
  void StartAt(int room) {
    flow_test::StoreUnlocked({"world_unlocked_world_2", "world_unlocked_world_3"});
    for (int w = 1; w <= 2; ++w)
      for (int i = 1; i <= 8; ++i)
        engine::Prefs::SetInt("FEATURE_UNLOCKED_w" + std::to_string(w) + "_room" + std::to_string(i), 1);
    for (int i = 1; i <= room; ++i) engine::Prefs::SetInt("FEATURE_UNLOCKED_w3_room" + std::to_string(i), 1);
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return flow_test::player().IsActivated; }));
    ASSERT_EQ(activeScene(), "World 3");
    Run(0.3);
    origin = feet();
  }

  // The stick that moves the player towards `to` in the camera's frame, full length.
  void StickTowards(const engine::Vector3& to) {
    engine::Vector3 d = to - feet();
    d.y = 0;
    const float len = std::hypot(d.x, d.z);
    if (len < 1e-4f) return Stick(0, 0);
    engine::Camera* cam = engine::Camera::main();
    const float yaw = cam ? cam->transform().eulerAngles().y : 0.0f;
    const engine::Vector3 in = glm::inverse(engine::math::Euler({0, yaw, 0})) * (d / len);
    Stick(in.x, in.z);
  }

  // Runs the legs in order (z relative to the room's start); false once the player dies or a leg
  // takes longer than `perLeg` seconds.
  bool Route(const std::vector<Leg>& legs, double perLeg = 6) {
    for (const Leg& leg : legs) {
      if (leg.wait > 0) {
        Stick(0, 0);
        Run(leg.wait);
      }
      const engine::Vector3 to(leg.x, feet().y, origin.z + leg.z);
      const float dir = to.z >= feet().z ? 1.0f : -1.0f;
      if (leg.jump) {
        StickTowards(to);
        TapJump();
      }
      const bool ok = RunUntil([&] {
        StickTowards(engine::Vector3(leg.x, feet().y, origin.z + leg.z));
        return !p().IsAlive || dir * (feet().z - to.z) >= 0;
      }, perLeg);
      if (!ok || !p().IsAlive) {
        Stick(0, 0);
        ADD_FAILURE() << "leg to (" << leg.x << ", " << leg.z << ") ended at (" << feet().x << ", "
                      << feet().y << ", " << feet().z - origin.z << ") alive=" << p().IsAlive;
        return false;
      }
    }
    Stick(0, 0);
    return true;
  }

  template <class T>
  T& Find(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    T* c = go ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }

  bool Reached(const std::string& room) {
    const auto rooms = ReachedRooms();
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
  }

  engine::Vector3 origin{0};
};

TEST_F(WorldThreeTest, GatehouseIsCrossedRoundItsLobstersBladeAndHiddenTrap) {
  StartAt(1);
  // Start 4 m into the pad; the moat is z 3..15 from here, the ledge at 15, the trap lane 19..31.
  ASSERT_TRUE(Route({{-2.2f, 5}, {-2.2f, 8.5f}, {2.2f, 11}, {2.2f, 13}, {0, 17}, {-2.2f, 22}, {-2.2f, 29}, {0, 30.6f}, {0, 34, true},
                     {0, 47}}, 8));
  EXPECT_TRUE(Reached("w3_room2"));
}

TEST_F(WorldThreeTest, CourtGuardBombWallAndCrateLetARunnerThrough) {
  StartAt(2);
  // The court is z 3..17 with its guard at 14; steps at 17 and 19.5; the gap's lip at 22.
  ASSERT_TRUE(Route({{-5, 6}, {-5, 16}, {0, 16.6f}, {0, 18, true}, {0, 19.1f}, {0, 20.6f, true},
                     {0, 21.6f}, {0, 25.5f, true}, {1.5f, 31}, {0, 33.4f}}, 6));
  // The bomb is planted: back off its blast, then through where the wall stood and the crate.
  auto& spot = Find<BombPlanZ>("Sentry Court Bomb Spot");
  EXPECT_TRUE(spot.IsBurning());
  ASSERT_TRUE(Route({{0, 28}}));
  Run(4.5);
  ASSERT_TRUE(Route({{0, 40}, {0, 55}}, 8));
  EXPECT_TRUE(Reached("w3_room3"));
}

TEST_F(WorldThreeTest, CourtGuardCatchesAPlayerWhoLingers) {
  StartAt(2);
  ASSERT_TRUE(Route({{0, 9}}));
  EXPECT_TRUE(RunUntil([this] { return !p().IsAlive; }, 8));
}

}  // namespace
}  // namespace level_test
