// Togglers on bare objects: the visibility rules and how a group reports its end; then the
// course's plate-opened gates walked through by the real player.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "game/level/button_switch_z.h"
#include "game/level/collapse_ground_z.h"
#include "game/level/move_object_once.h"
#include "game/level/scene_markers_z.h"
#include "game/level/toggler_group_z.h"
#include "game/level/toggler_z.h"
#include "game/player/graphic/character_animator_z.h"
#include "mechanisms_fixture.h"

namespace level_test {
namespace {

using engine::GameObject;

class BareTogglerTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  engine::Engine engine;
};

// Shown exactly when the state differs from activeOnOpen, whichever way it got there.
TEST_F(BareTogglerTest, ActiveTogglerVisibility) {
  struct Case {
    bool activeOnOpen, isOpen, shown;
  };
  const Case cases[] = {
      {false, true, true}, {false, false, false}, {true, true, false}, {true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "activeOnOpen " << c.activeOnOpen << " open " << c.isOpen);
    GameObject* go = GameObject::Create("Gate");
    auto* t = go->AddComponent<ActiveTogglerZ>();
    t->activeOnOpen = c.activeOnOpen;
    t->SetState(c.isOpen);
    EXPECT_EQ(go->activeSelf(), c.shown);
    // Open and Close land on the same looks and report at once.
    int finished = 0;
    t->SetState(!c.isOpen);
    if (c.isOpen)
      t->Open([&] { ++finished; });
    else
      t->Close([&] { ++finished; });
    EXPECT_EQ(go->activeSelf(), c.shown);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(BareTogglerTest, GroupTogglerShowsOneSideEachAndSkipsEmptySides) {
  GameObject* on = GameObject::Create("On");
  GameObject* off = GameObject::Create("Off");
  auto* t = GameObject::Create("Group")->AddComponent<GroupTogglerZ>();
  t->onGroup = on;
  t->offGroup = off;
  t->SetState(true);
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
  t->SetState(false);
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
  t->offGroup = nullptr;
  t->SetState(true);  // nothing to hide: no crash, the other side still follows
  EXPECT_TRUE(on->activeSelf());
}

// A toggler that never reports its end, as the move and spin togglers do.
class SilentTogglerZ : public TogglerZ {
 public:
  void SetState(bool) override {}
  void Open(std::function<void()>) override {}
  void Close(std::function<void()>) override {}
};

TEST_F(BareTogglerTest, GroupFinishesOnceAfterEveryTogglerReported) {
  struct Case {
    const char* name;
    int instant, silent;
    int finishes;
  };
  const Case cases[] = {
      {"two instant togglers", 2, 0, 1},
      {"one instant", 1, 0, 1},
      {"empty list", 0, 0, 0},
      {"one never reports", 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* group = GameObject::Create("Group")->AddComponent<TogglerGroupZ>();
    std::vector<GameObject*> shown;
    for (int i = 0; i < c.instant; ++i) {
      GameObject* go = GameObject::Create("Door");
      auto* t = go->AddComponent<ActiveTogglerZ>();
      group->toggles.push_back(t);
      shown.push_back(go);
    }
    for (int i = 0; i < c.silent; ++i)
      group->toggles.push_back(GameObject::Create("Fan")->AddComponent<SilentTogglerZ>());
    group->SetState(false);
    for (GameObject* go : shown) EXPECT_FALSE(go->activeSelf());
    int finished = 0;
    group->Open([&] { ++finished; });
    EXPECT_EQ(finished, c.finishes);
    for (GameObject* go : shown) EXPECT_TRUE(go->activeSelf()) << "every toggler opened";
  }
}

TEST_F(BareTogglerTest, ButtonSwitchFlipsItsObjectOnEveryClick) {
  GameObject* target = GameObject::Create("Bridge");
  auto* button = GameObject::Create("Button")->AddComponent<engine::ui::Button>();
  auto* sw = GameObject::Create("Switch")->AddComponent<ButtonSwitchZ>();
  sw->activeButton = button;
  sw->target = target;
  Frames(1);
  button->onClick();
  EXPECT_FALSE(target->activeSelf());
  button->onClick();
  EXPECT_TRUE(target->activeSelf());
}

// Cleared before any first frame, so a navigation surface baking on its own first frame
// already leaves the object out.
TEST_F(BareTogglerTest, DisableStaticMakesItsObjectMovableBeforeAnyFirstFrame) {
  GameObject* go = GameObject::Create("Crate");
  go->SetStatic(true);
  go->AddComponent<DisableStaticZ>();
  EXPECT_FALSE(go->isStatic());
  Frames(1);
  EXPECT_FALSE(go->isStatic());
}

// A transform toggler on a bare door: how far a state change goes, and when it reports.
class TransformTogglerTest : public BareTogglerTest {
 protected:
  TransformTogglerTest() {
    door = GameObject::Create("Door");
    toggler = GameObject::Create("Toggler")->AddComponent<TransformTogglerZ>();
    toggler->main = &door->transform();
    toggler->timeOpen = 1;
    toggler->closeConfig.Position = {0, 0, 0};
    toggler->openConfig.Position = {0, 3, 0};
    toggler->openConfig.Angle = {0, 90, 0};
    toggler->openConfig.Scale = {2, 2, 2};
    toggler->SetState(false);
  }
  engine::Transform& t() { return door->transform(); }
  GameObject* door;
  TransformTogglerZ* toggler;
};

TEST_F(TransformTogglerTest, OpenMovesTurnsAndScalesTogetherThenReportsOnce) {
  int finished = 0;
  toggler->Open([&] { ++finished; });
  Frames(31);
  EXPECT_NEAR(t().localPosition().y, 1.5f, 0.1f);
  EXPECT_NEAR(t().localScale().x, 1.5f, 0.1f);
  EXPECT_NEAR(t().localEulerAngles().y, 45, 3);
  EXPECT_EQ(finished, 0);
  Frames(40);
  EXPECT_FLOAT_EQ(t().localPosition().y, 3);
  EXPECT_NEAR(t().localEulerAngles().y, 90, 0.01f);
  EXPECT_FLOAT_EQ(t().localScale().z, 2);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(engine::TweenSystem::Current().IsTweening(toggler->TweenId()));
}

// Cut short, it shows the closed placement at once and never reports the open.
TEST_F(TransformTogglerTest, OpenInterruptedBySetStateStopsAtTheClosedPlacement) {
  int finished = 0;
  toggler->Open([&] { ++finished; });
  Frames(30);
  ASSERT_GT(t().localPosition().y, 0.5f);
  toggler->SetState(false);
  EXPECT_EQ(t().localPosition(), engine::Vector3(0));
  EXPECT_EQ(t().localScale(), engine::Vector3(1));
  Frames(60);
  EXPECT_EQ(t().localPosition(), engine::Vector3(0)) << "nothing still running";
  EXPECT_EQ(finished, 0);
}

TEST_F(TransformTogglerTest, CloseGoesBackWithoutReportingAndSpeedMovesByUnits) {
  toggler->SetState(true);
  int finished = 0;
  toggler->Close([&] { ++finished; });
  Frames(70);
  EXPECT_EQ(t().localPosition(), engine::Vector3(0));
  EXPECT_EQ(finished, 0) << "Close takes no callback";

  // 3 units at 6 per second: there in half a second.
  toggler->timeOpen = 6;
  toggler->setSpeedBase = true;
  toggler->Open([&] { ++finished; });
  Frames(20);
  EXPECT_NEAR(t().localPosition().y, 2, 0.25f);
  Frames(15);
  EXPECT_EQ(finished, 1);
}

// The move toggler's SetState jumps the platform to an end; Open sends it along its path.
TEST_F(BareTogglerTest, MoveTogglerJumpsOrTravelsAndNeverReports) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  b->transform().SetPosition({0, 0, 10});
  GameObject* platform = GameObject::Create("Platform");
  auto* once = platform->AddComponent<MoveObjectOnce>();
  once->timeMove = 1;
  once->points = {&a->transform(), &b->transform()};
  auto* toggler = GameObject::Create("Toggler")->AddComponent<ToggleMoveObject>();
  toggler->moveObject = once;
  Frames(2);

  toggler->SetState(true);
  EXPECT_EQ(platform->transform().position(), engine::Vector3(0, 0, 10)) << "at the end at once";
  Frames(5);
  EXPECT_EQ(platform->transform().position(), engine::Vector3(0, 0, 10)) << "not along the path";
  toggler->SetState(false);
  EXPECT_EQ(platform->transform().position(), engine::Vector3(0));

  int finished = 0;
  toggler->Open([&] { ++finished; });
  Frames(31);
  EXPECT_GT(platform->transform().position().z, 2);
  EXPECT_LT(platform->transform().position().z, 8);
  Frames(60);
  EXPECT_FLOAT_EQ(platform->transform().position().z, 10);
  toggler->Close([&] { ++finished; });
  EXPECT_EQ(platform->transform().position(), engine::Vector3(0));
  EXPECT_EQ(finished, 0);
}

// The course: a plate opens the gate ahead; a replay closes it again.
class PlateGateTest : public MechanismsTest, public testing::WithParamInterface<const char*> {};

TEST_P(PlateGateTest, PlateOpensTheGateAndTheReplayClosesIt) {
  const std::string lane = GetParam();
  GameObject& start = Object(lane + " Start");
  // Past the plate, the closed gate stops the walk.
  p().SetPosition(start.transform().position() + engine::Vector3(0, 0, 4.6f),
                  start.transform().rotation());
  Run(0.3);
  WalkUntil([] { return false; }, 1.5);
  EXPECT_LT(feet().z, 86) << "held by the closed gate";

  Place(lane + " Start");
  ASSERT_TRUE(WalkUntil([this] { return feet().z > 89; }, 4)) << "walked through the open gate";
  EXPECT_TRUE(
      Get<CollapseGroundZ>(lane == "Active Toggler" ? "Active Plate" : "Group Plate").isCollapsed);

  flow_test::gameplay().Replay();
  Frames(1);
  p().SetPosition(start.transform().position() + engine::Vector3(0, 0, 4.6f),
                  start.transform().rotation());
  Run(0.3);
  WalkUntil([] { return false; }, 1.5);
  EXPECT_LT(feet().z, 86) << "closed again by the replay";
}

INSTANTIATE_TEST_SUITE_P(Lanes, PlateGateTest, testing::Values("Active Toggler", "Group Toggler"),
                         [](const auto& param) {
                           std::string n = param.param;
                           std::erase(n, ' ');
                           return n;
                         });

// The plates of the spin and animation lanes: stepping on one opens its toggler, a replay
// closes it again.
TEST_F(MechanismsTest, PlatesStartTheFanAndTheMannequin) {
  engine::Transform& rotor = *Object("Spin Fan").transform().Find("Rotor");
  const engine::Quaternion rest = rotor.localRotation();
  auto* mannequin = Object("Mannequin").GetComponent<CharacterAnimatorZ>();
  ASSERT_NE(mannequin, nullptr);
  struct Case {
    const char* lane;
    std::function<bool()> open;
  };
  const Case cases[] = {
      {"Spin Toggler", [&] { return std::abs(glm::dot(rotor.localRotation(), rest)) < 0.99f; }},
      {"Anim Toggler", [&] { return mannequin->CurrentState() == AnimationState::Happy; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lane);
    EXPECT_FALSE(c.open());
    Place(std::string(c.lane) + " Start");
    EXPECT_TRUE(WalkUntil([&] { return c.open(); }, 2)) << "opened by the plate";
    flow_test::gameplay().Replay();
    Frames(2);
    EXPECT_FALSE(c.open()) << "closed by the replay";
  }
}

// A plate sends a bridge into the gap, or lets a drawbridge fall across it, and the player walks
// over to the far deck.
class BridgeTest : public MechanismsTest, public testing::WithParamInterface<const char*> {};

TEST_P(BridgeTest, PlateOpensTheWayAcrossTheGap) {
  const std::string lane = GetParam();
  Place(lane + " Start");
  ASSERT_TRUE(WalkUntil([this] { return feet().z > 82.3f; }, 2)) << "on the plate";
  Run(5);  // the bridge's wait and trip, or the drawbridge's fall
  ASSERT_TRUE(WalkUntil([this] { return feet().z > 88.5f; }, 3)) << "crossed";
  EXPECT_NEAR(feet().y, 2, 0.2f) << "on the far deck, not in the gap";
}

INSTANTIATE_TEST_SUITE_P(Lanes, BridgeTest, testing::Values("Move Toggler", "Transform Toggler"),
                         [](const auto& param) {
                           std::string n = param.param;
                           std::erase(n, ' ');
                           return n;
                         });

TEST_F(MechanismsTest, WithoutThePlateTheGapStaysOpen) {
  for (const char* lane : {"Move Toggler", "Transform Toggler"}) {
    SCOPED_TRACE(lane);
    p().Revive();
    GameObject& start = Object(std::string(lane) + " Start");
    // Past the plate: the walk ends in the gap.
    p().SetPosition(start.transform().position() + engine::Vector3(0, 0, 3),
                    start.transform().rotation());
    Run(0.3);
    WalkUntil([this] { return feet().y < 1; }, 2);
    EXPECT_LT(feet().y, 1);
  }
}

// The course's screen button: each press shows or hides the wall of its lane.
TEST_F(MechanismsTest, SwitchButtonOpensTheWallAhead) {
  auto& sw = Get<ButtonSwitchZ>("Switch Button");
  engine::GameObject& wall = Object("Switch Wall");
  Place("Button Switch Start");
  WalkUntil([] { return false; }, 1.5);
  EXPECT_LT(feet().z, 86) << "held by the wall";
  sw.activeButton->onClick();
  EXPECT_FALSE(wall.activeSelf());
  EXPECT_TRUE(WalkUntil([this] { return feet().z > 88; }, 2));
  sw.activeButton->onClick();
  EXPECT_TRUE(wall.activeSelf());
}

}  // namespace
}  // namespace level_test
