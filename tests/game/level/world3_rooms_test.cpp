// World 3 played through the stick and the jump key from a returning player's save: rooms are
// crossed to the next checkpoint, the court's guard catches a player who lingers, the bomb opens
// the rock wall, the gatehouse's Lamps button is the gatehouse's own, and the getaway car drives
// the player through the end gate and the final fence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../player/course_fixture.h"
#include "engine/core/math.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/flow/flow_screens.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/enemies/police_bot_z.h"
#include "game/items/bomb_plan_z.h"
#include "game/items/item_data_z.h"
#include "game/items/storage_manager_z.h"
#include "gui/base_pause_gui.h"
#include "gui/gui_controller.h"

namespace level_test {
namespace {

// One leg of a route: run at (x, z) until the feet pass it along the way the leg set out,
// jumping as the leg begins.
struct Leg {
  float x, z;
  bool jump = false;
  double wait = 0;  // seconds stood still before the leg
  double up = 0;    // seconds the jump key is held as the leg begins: the up control in water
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
      engine::Vector3 way = to - feet();
      way.y = 0;
      if (leg.jump) {
        StickTowards(to);
        TapJump();
      }
      if (leg.up > 0) {
        engine.input().KeyDown(engine::Key::Space);
        RunUntil([&] { StickTowards(to); return false; }, leg.up);
        engine.input().KeyUp(engine::Key::Space);
      }
      const bool ok = RunUntil([&] {
        StickTowards(engine::Vector3(leg.x, feet().y, origin.z + leg.z));
        engine::Vector3 left = feet() - to;
        left.y = 0;
        return !p().IsAlive || glm::dot(left, way) >= 0;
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

  // The warden's fight, when the hall has its boss: shielded (as by the shield offered beside the
  // way, whose gift popup has tests of its own), the launcher from the way in, across the start
  // trigger, then standing while the launcher fires; once it has fallen, through its door.
  bool BeatTheWarden() {
    if (!engine::GameObject::Find("Warden Hall Boss")) return true;
    p().ToggleShield(true);
    if (!Route({{0, 14.8f}})) return false;
    const auto beaten = [] { return engine::Prefs::GetInt("boss_defeated_w3_room9_boss") == 1; };
    RunUntil([&] { return beaten() || !p().IsAlive; }, 20);
    return beaten() && p().IsAlive && Route({{0, 27, false, 3}, {0, 31}});
  }

  template <class T>
  T& Find(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    T* c = go ? go->GetComponentInChildren<T>(true) : nullptr;
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }

  bool Reached(const std::string& room) {
    const auto rooms = ReachedRooms();
    return std::find(rooms.begin(), rooms.end(), room) != rooms.end();
  }

  engine::Vector3 origin{0};
};

// A runner's route through each room, z from where the room's start puts the feet.
struct RoomRoute {
  const char* name;
  int room;
  std::vector<Leg> legs;
  // The route instead once the room holds this object: a creature that must be fed first.
  const char* fedMark = nullptr;
  std::vector<Leg> fedLegs = {};
};
void PrintTo(const RoomRoute& r, std::ostream* os) { *os << r.name; }

const RoomRoute kRoutes[] = {
    // Weave round the lobsters' halves of the moat, climb, round the blade and the hidden spikes,
    // over the plates and through the raised portcullis.
    {"MoatGatehouse", 1, {{-2.2f, 5}, {-2.2f, 8.5f}, {2.2f, 11}, {2.2f, 13}, {0, 17}, {-2.2f, 22},
                          {-2.2f, 29}, {0, 30.6f}, {0, 37.4f}, {0, 42, true}, {0, 53.8f}}},
    // Along the court's side past the guard, up the steps, the bomb to its spot, back off the
    // blast, through where the wall stood and the crate.
    {"SentryCourt", 2, {{-5, 6}, {-5, 16}, {0, 16.6f}, {0, 18, true}, {0, 19.1f}, {0, 20.6f, true},
                        {0, 21.6f}, {0, 25.5f, true}, {1.5f, 31}, {0, 33.4f}, {0, 28}, {0, 40, false, 4.5},
                        {0, 53.5f}}},
    // Lure the bombers out and back to the pad while their fuses burn; the beam, between the bear
    // traps, beside the burning flagstones, the map button for the drawbridge.
    {"PowderStore", 3, {{0, 9}, {0, -3}, {0, 8, false, 3.5}, {0, 20.6f}, {0, 28}, {0, 31.5f}, {1.6f, 33},
                        {1.6f, 37}, {2.2f, 39}, {0, 39.2f, false, 1.5}, {0, 56.5f}}},
    // Past the monkey's side, onto the bird's back; it flies up to the wall's top; on past the goo
    // boss without stopping; the chained pads.
    {"FalconRoost", 4, {{-3, 12}, {0, 15.5f}, {0, 16.8f, true}, {0, 30, false, 3.5}, {0, 33.4f},
                        {0, 37.5f, true}, {-1.5f, 44}, {-1.5f, 51}, {0, 52.4f}, {0, 67.4f}}},
    // The spring up the tower, the jump down, the fish from the chest, over the ice and past the
    // bear; with its bowl, the fish into the bowl, back while it walks there, then past.
    {"BearCellar", 5, {{0, 12}, {0, 16.5f}, {0, 20.5f, true}, {1.2f, 26.5f}, {1.2f, 27.2f, false, 1.5},
                       {2.5f, 42, false, 1.5}, {2.5f, 51}, {0, 61}},
     "Bear Cellar Bear Notch Wall",
     {{0, 12}, {0, 16.5f}, {0, 20.5f, true}, {1.2f, 26.5f}, {1.2f, 27.2f, false, 1.5},
      {3.6f, 43, false, 1.5}, {3.6f, 46.8f}, {0, 42, false, 3}, {0, 61, false, 3}}},
    // Into the pool and up off its floor, across before the monster comes, out onto the ledge;
    // jump the glass and the vanishing slab, run the collapsing one.
    // The hungry monster, once in, takes the fish and the meat lying before it, then its door goes.
    {"SunkenCistern", 6, {{0, 1}, {0, 18, false, 0, 0.3}, {0, 22.6f}, {0, 26.8f, true}, {0, 27.6f},
                          {0, 31.8f, true}, {0, 39.5f}, {0, 44, true}, {0, 69.5f}},
     "Sunken Cistern Monster Fish",
     {{0, 1}, {0, 18, false, 0, 0.3}, {0, 22.6f}, {0, 26.8f, true}, {0, 27.6f}, {0, 31.8f, true},
      {0, 39.5f}, {0, 44, true}, {-1.5f, 48.8f}, {1.5f, 50.8f}, {0, 52.2f}, {0, 69.5f, false, 6}}},
    // Slalom round the turrets, the blade and the trap creature on the free side, over the embers.
    {"TurretWalk", 7, {{3, 10}, {3, 14.2f}, {-3, 15.8f}, {-3, 19.2f}, {3, 20.8f}, {3, 24.5f},
                       {-2.2f, 27}, {-2.2f, 35}, {0, 35.6f}, {0, 39.5f, true}, {0, 51.8f}}},
    // Past the face trigger and up the ladder ahead of the guard; the chest on top; up the vent.
    {"WatchtowerChase", 8, {{1.5f, 5}, {0, 18.5f}, {0, 21}, {1.2f, 30}, {1.2f, 30.6f, false, 1.5},
                            {0, 34.9f}, {0, 40, false, 2.5}, {0, 56}}},
};

class WorldThreeRoomTest : public WorldThreeTest, public ::testing::WithParamInterface<RoomRoute> {};

TEST_P(WorldThreeRoomTest, ARunnerReachesTheNextRoom) {
  const RoomRoute& r = GetParam();
  StartAt(r.room);
  const bool fed = r.fedMark && engine::GameObject::Find(r.fedMark);
  ASSERT_TRUE(Route(fed ? r.fedLegs : r.legs, 8));
  EXPECT_TRUE(Reached("w3_room" + std::to_string(r.room + 1)));
}

INSTANTIATE_TEST_SUITE_P(Rooms, WorldThreeRoomTest, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<RoomRoute>& param) { return std::string(param.param.name); });

// The pad's whole width is its checkpoint: a runner along its edge reaches the room.
TEST_F(WorldThreeTest, ARunnerAlongThePadsEdgeReachesTheRoom) {
  StartAt(1);
  ASSERT_TRUE(Route({{-2.2f, 5}, {-2.2f, 8.5f}, {2.2f, 11}, {2.2f, 13}, {0, 17}, {-2.2f, 22}, {-2.2f, 29},
                     {0, 30.6f}, {0, 37.4f}, {0, 42, true}, {2.6f, 48}, {2.6f, 54.5f}}));
  EXPECT_TRUE(Reached("w3_room2"));
}

TEST_F(WorldThreeTest, TheLampsButtonShowsInTheGatehouseOnly) {
  StartAt(1);
  engine::GameObject* lamps = engine::GameObject::Find("Moat Gatehouse Gatehouse Lamps");
  auto& button = Find<engine::ui::Button>("Moat Gatehouse Lamps Switch");
  ASSERT_NE(lamps, nullptr);
  EXPECT_FALSE(button.gameObject().activeInHierarchy()) << "on the way to the gatehouse";
  ASSERT_TRUE(Route({{-2.2f, 5}, {-2.2f, 8.5f}, {2.2f, 11}, {2.2f, 13}, {0, 17}, {-2.2f, 22}, {-2.2f, 29},
                     {0, 30.6f}, {0, 33}}));
  Run(0.2);
  ASSERT_TRUE(button.gameObject().activeInHierarchy()) << "in the gatehouse";
  button.Press();
  EXPECT_FALSE(lamps->activeSelf());
  button.Press();
  EXPECT_TRUE(lamps->activeSelf());
  ASSERT_TRUE(Route({{0, 39}}));
  Run(0.2);
  EXPECT_FALSE(button.gameObject().activeInHierarchy()) << "through the gate";
  // Back at the room's start after a death, it waits for the gatehouse again.
  GameplayManagerZ::Ins()->Replay();
  EXPECT_TRUE(RunUntil([this] { return p().IsAlive && p().IsActivated; }, 5));
  EXPECT_FALSE(button.gameObject().activeInHierarchy());
}

TEST_F(WorldThreeTest, CourtGuardCatchesAPlayerWhoLingers) {
  StartAt(2);
  ASSERT_TRUE(Route({{0, 9}}));
  auto& guard = Find<PoliceBotZ>("Sentry Court Guard");
  EXPECT_TRUE(RunUntil([this] { return !p().IsAlive; }, 8));
  EXPECT_TRUE(guard.chased);
}

TEST_F(WorldThreeTest, TheRockWallStandsUntilTheBombGoesOff) {
  StartAt(2);
  // Straight past the bomb: the wall holds.
  ASSERT_TRUE(Route({{-5, 6}, {-5, 16}, {0, 16.6f}, {0, 18, true}, {0, 19.1f}, {0, 20.6f, true},
                     {-1.5f, 21.6f}, {-1.5f, 25.5f, true}, {0, 30}}, 6));
  auto& spot = Find<BombPlanZ>("Sentry Court Bomb Spot");
  EXPECT_FALSE(RunUntil([&] { StickTowards(origin + engine::Vector3(0, 0, 40)); return feet().z > origin.z + 36; }, 3));
  EXPECT_FALSE(spot.IsBurning());
  // With the bomb planted it burns, and the way is open once it has gone off.
  ASSERT_TRUE(Route({{1.5f, 31.1f}, {0, 33.4f}}));
  EXPECT_TRUE(spot.IsBurning());
  ASSERT_TRUE(Route({{0, 28}, {0, 38, false, 4.5}}));
  EXPECT_TRUE(p().IsAlive);
}

TEST_F(WorldThreeTest, TheCartTakesItsCrateToTheBreakerAndTheCoinsRise) {
  StartAt(2);
  const engine::GameObject* cart = engine::GameObject::Find("Sentry Court Crate Cart");
  const engine::GameObject* lift = engine::GameObject::Find("Sentry Court Coin Riser");
  const engine::GameObject* plate = engine::GameObject::Find("Sentry Court Cart Plate");
  ASSERT_TRUE(cart && lift && plate);
  const engine::Transform* crate = cart->transform().Find("Crate");
  const engine::Transform* riser = lift->transform().Find("Riser");
  ASSERT_TRUE(crate && riser);
  const float down = riser->position().y;
  const engine::Vector3 at = plate->transform().position() - origin;
  ASSERT_TRUE(Route({{-5, 6}, {-5, 16}, {0, 16.6f}, {0, 18, true}, {0, 19.1f}, {0, 20.6f, true},
                     {0, 21.6f}, {0, 25.5f, true}, {1.5f, 31}, {0, 33.4f}, {0, 28},
                     {0, 40, false, 4.5}, {1.5f, at.z}, {at.x, at.z}}, 8));
  Stick(0, 0);
  EXPECT_TRUE(RunUntil([&] { return !crate->gameObject().activeInHierarchy(); }, 5));
  Run(1.5);
  // Out of the floor to where a runner takes them.
  EXPECT_NEAR(riser->position().y - down, 2.2f, 0.05f);
}

TEST_F(WorldThreeTest, GooBossHitsAPlayerWhoStandsInItsRange) {
  StartAt(4);
  ASSERT_TRUE(Route({{-3, 12}, {0, 15.5f}, {0, 16.8f, true}, {0, 30, false, 3.5}, {0, 33.4f},
                     {0, 37.5f, true}, {-1.5f, 46}}, 8));
  EXPECT_TRUE(RunUntil([this] { return !p().IsAlive; }, 8));
}

TEST_F(WorldThreeTest, CellarChestGivesItsFish) {
  StartAt(5);
  ASSERT_TRUE(Route({{0, 12}, {0, 16.5f}, {0, 20.5f, true}, {1.2f, 26.5f}, {1.2f, 27.2f, false, 1.5}}));
  Run(1.5);
  StorageManagerZ* storage = p().storage.Get();
  ASSERT_NE(storage, nullptr);
  const auto* fish = content.Load<ItemDataZ>("Datas/Items/item_fish");
  EXPECT_TRUE(storage->HasItem(fish));
}

TEST_F(WorldThreeTest, CellarTrappedChestBlowsUpUnderWhoeverOpensIt) {
  StartAt(5);
  ASSERT_TRUE(Route({{0, 12}, {0, 16.5f}, {0, 20.5f, true}, {-1.2f, 26}}));
  const engine::Vector3 chest = origin + engine::Vector3(-1.2f, 0, 27.5f);
  EXPECT_TRUE(RunUntil([&] {
    StickTowards(chest);
    return !p().IsAlive;
  }, 4));
}

TEST_F(WorldThreeTest, FaceGuardWaitsForItsFaceThenChases) {
  StartAt(8);
  auto& guard = Find<PoliceBotZ>("Watchtower Chase Face Guard");
  Run(3);
  EXPECT_FALSE(guard.isReady);
  // Past the trigger, then standing in the yard: it comes for the player.
  ASSERT_TRUE(Route({{1.5f, 6}}));
  EXPECT_TRUE(RunUntil([this] { return !p().IsAlive; }, 10));
  EXPECT_TRUE(guard.chased);
}

TEST_F(WorldThreeTest, TheWardenFallsToTheLauncherAndItsDoorOpens) {
  StartAt(9);
  if (!engine::GameObject::Find("Warden Hall Launcher")) GTEST_SKIP() << "no boss in the hall yet";
  EXPECT_TRUE(BeatTheWarden());
  EXPECT_TRUE(p().IsAlive);
}

// The parked car stays out of the bake: the way on runs straight into it.
TEST_F(WorldThreeTest, TheWayRunsIntoTheParkedCar) {
  StartAt(9);
  const engine::GameObject* car = engine::GameObject::Find("Warden Hall Getaway Car");
  ASSERT_NE(car, nullptr);
  const engine::Vector3 at = car->transform().position();
  engine::NavHit hit;
  EXPECT_FALSE(engine::Navigation::Get().Raycast(at - engine::Vector3(0, 0, 4), at + engine::Vector3(0, 0, 3), hit))
      << "stopped at " << hit.position.z - at.z;
}

TEST_F(WorldThreeTest, TheGetawayCarDrivesThroughTheEndGateAndTheFinalFence) {
  StartAt(9);
  ASSERT_TRUE(BeatTheWarden());
  const engine::GameObject* fence = engine::GameObject::Find("Warden Hall Final Fence");
  ASSERT_NE(fence, nullptr);
  const engine::Collider* block = fence->transform().Find("Block")->gameObject().GetComponent<engine::Collider>();
  const engine::Rigidbody* board = fence->transform().Find("Board 1")->gameObject().GetComponent<engine::Rigidbody>();
  ASSERT_TRUE(block && board);
  // Through the hall, onto the plate that slides the bridge out, across, off the spring bomb onto
  // the wall, down, and into the car.
  ASSERT_TRUE(Route({{0, 34.4f}, {0, 48, false, 2.5}, {0, 50.1f}, {0, 54.5f, true}, {0, 70.5f}}, 8));
  auto* restart = dynamic_cast<KeltoExtension::GUI::BasePauseGUI*>(
      KeltoExtension::GUI::GUIController::Ins()->GetGUI(FlowScreens::kRestartGame));
  ASSERT_NE(restart, nullptr);
  ASSERT_TRUE(RunUntil([&] { return restart->isPaused; }, 12));
  EXPECT_FALSE(p().IsActivated) << "seated in the car";
  EXPECT_TRUE(block->enabled()) << "the offer comes before the fence";
  // Declined, the car drives on and breaks the fence, and then the game starts over all the same.
  engine::Transform* cancel = restart->transform().Find("Panel/Cancel");
  ASSERT_NE(cancel, nullptr);
  cancel->gameObject().GetComponent<engine::ui::Button>()->Press();
  ASSERT_TRUE(RunUntil([&] { return !block->enabled(); }, 4));
  EXPECT_FALSE(board->isKinematic());
  EXPECT_TRUE(RunUntil([] { return engine::Prefs::GetInt("world_unlocked_world_3") == 0; }, 6));
}

// Beside the road, a small arch offers the start over on foot.
TEST_F(WorldThreeTest, TheStartOverArchOffersARestart) {
  StartAt(9);
  ASSERT_TRUE(BeatTheWarden());
  ASSERT_TRUE(Route({{0, 34.4f}, {0, 48, false, 2.5}, {0, 50.1f}, {0, 54.5f, true}, {0, 62}, {-2.5f, 66},
                     {-3.8f, 67}}, 8));
  auto* restart = dynamic_cast<KeltoExtension::GUI::BasePauseGUI*>(
      KeltoExtension::GUI::GUIController::Ins()->GetGUI(FlowScreens::kRestartGame));
  ASSERT_NE(restart, nullptr);
  EXPECT_TRUE(RunUntil([&] { return restart->isPaused; }, 2));
  EXPECT_TRUE(p().IsActivated) << "on foot";
}

}  // namespace
}  // namespace level_test
