// The controller's life: views, death and revival, the shield, teleports, move input while
// not in control.
#include "course_fixture.h"
#include "game/player/volumes/player_trigger_area_z.h"
#include "gui/gui_controller.h"

namespace player_test {
namespace {

using KeltoExtension::GUI::GUIController;

// Without creating a screen that was never opened.
bool Shown(const char* screen) {
  // Looks among the screens already made. A name not found, an entry without a screen and an
  // inactive screen all count as not shown.
  auto& made = GUIController::Ins()->instantiatedGUIs;
  auto it = made.find(screen);
  return it != made.end() && it->second && it->second->gameObject().activeSelf();
}

using ControllerTest = CourseTest;

TEST_F(ControllerTest, FirstPersonViewAndBack) {
  Place("Flat Start");
  const GameConfigsZ& views = *flow_test::gameplay().configs;
  flow_test::data().SetIsTPS(false);
  EXPECT_FALSE(p().isTPS);
  // The radius has to change together with the flag, since no frame runs before the check.
  EXPECT_FLOAT_EQ(p().controller->radius(), views.FPSConfigs.PlayerRadius);
  flow_test::data().SetIsTPS(true);
  EXPECT_TRUE(p().isTPS);
  EXPECT_FLOAT_EQ(p().controller->radius(), views.TPSConfigs.PlayerRadius);
}

TEST_F(ControllerTest, DeathIsSeenInThirdPersonAndReviveRestoresTheStoredView) {
  Place("Flat Start");
  flow_test::data().SetIsTPS(false);
  Counter dead, revived;
  // The handler keeps a reference to its counter, so the counters have to stay where they are for
  // as long as they are subscribed.
  Count(PlayerZ::OnDead, dead);
  Count(PlayerZ::OnRevive, revived);
  p().Die(true, false);
  p().Die(true, false);  // a second hazard in the same frame
  EXPECT_EQ(dead.count, 1);
  EXPECT_FALSE(p().IsAlive);
  EXPECT_TRUE(p().isTPS) << "death forces third person";
  ASSERT_EQ(analytics->Count("player_die"), 1u);
  EXPECT_EQ(analytics->events.back()["params"]["view"], "fps") << "the stored view is logged";

  // 1.8 s is short of the 2 s wait and 1.8 + 0.4 = 2.2 s is past it, so the two runs bracket the
  // moment the offer opens.
  Run(1.8);
  EXPECT_FALSE(Shown("PlayGUIZ"));
  EXPECT_FALSE(Shown("ReviveGUIZ")) << "the offer waits 2 s";
  Run(0.4);
  EXPECT_TRUE(Shown("ReviveGUIZ"));
  EXPECT_FALSE(Shown("RipGUIZ"));

  flow_test::gameplay().Revive();
  EXPECT_TRUE(p().IsAlive);
  EXPECT_FALSE(p().isTPS) << "back to the stored first-person view";
  EXPECT_EQ(revived.count, 1);
  EXPECT_EQ(dead.count, 1);
}

TEST_F(ControllerTest, ARevivalBeforeTheDeathScreenCancelsIt) {
  Place("Flat Start");
  p().Die(true, false);
  Run(1);
  flow_test::gameplay().Revive();
  // This ends 1 + 2 = 3 s after the death, past the 2 s mark, so a death screen still pending
  // would have opened by now.
  Run(2);
  EXPECT_TRUE(p().IsAlive);
  EXPECT_FALSE(Shown("ReviveGUIZ"));
  EXPECT_FALSE(Shown("RipGUIZ"));
  EXPECT_TRUE(Shown("PlayGUIZ"));
}

TEST_F(ControllerTest, FallDeathOffersNoRevive) {
  Place("Flat Start");
  Hang(20);
  ASSERT_TRUE(RunUntil([&] { return !p().IsAlive; }, 5));
  Run(2.1);
  EXPECT_TRUE(Shown("RipGUIZ"));
  EXPECT_FALSE(Shown("ReviveGUIZ"));
}

TEST_F(ControllerTest, ShieldTurnsAwayDeathUnlessItMust) {
  Place("Flat Start");
  p().ToggleShield(true);
  p().Die(true, false);
  EXPECT_TRUE(p().IsAlive);
  EXPECT_TRUE(p().shield->activeSelf());
  // The second argument makes the death go through the shield, which the blocked call above left
  // active.
  p().Die(true, true);
  EXPECT_FALSE(p().IsAlive);
}

TEST_F(ControllerTest, MoveInputIsDroppedWhileDeadOrDeactivated) {
  Place("Flat Start");
  p().Deactive();
  Stick(0, 1);
  Run(0.3);
  EXPECT_EQ(p().charVelocity.z, 0);
  // The stick is still held forward from before, so movement resumes without a new push.
  p().ActiveIfAlive();
  Run(0.2);
  EXPECT_GT(p().charVelocity.z, 0);
  // The stick is let go before the death, so the push that follows is a fresh one and has to be
  // dropped because the player is dead.
  Stick(0, 0);
  Frames(2);
  p().Die(false, false);
  Stick(0, 1);
  Run(0.3);
  EXPECT_EQ(p().charVelocity.z, 0);
}

TEST_F(ControllerTest, TeleportSendsExitsBeforeEnters) {
  auto* a = engine::GameObject::Find("Area A")->GetComponent<PlayerTriggerAreaZ>();
  auto* b = engine::GameObject::Find("Area B")->GetComponent<PlayerTriggerAreaZ>();
  std::vector<std::string> seen;
  auto log = [&seen](const char* what) {
    return [&seen, what](PlayerZ*) { seen.push_back(what); };
  };
  auto s1 = a->OnTriggerPlayerEnter.Subscribe(log("enter A"));
  auto s2 = a->OnTriggerPlayerExit.Subscribe(log("exit A"));
  auto s3 = b->OnTriggerPlayerEnter.Subscribe(log("enter B"));
  auto s4 = b->OnTriggerPlayerExit.Subscribe(log("exit B"));
  const engine::Quaternion yawed = engine::math::Euler({20, 90, 10});
  p().SetPosition(a->transform().position(), yawed);
  Run(0.2);
  EXPECT_NEAR(p().transform().eulerAngles().x, 0, 1e-3f) << "only the yaw is taken";
  EXPECT_NEAR(p().transform().eulerAngles().y, 90, 1e-3f);
  // Jumping straight from A to B has to report the exit before the enter. The run that follows
  // gives the physics step time to repeat either, which the exact list would show. No exit from B
  // is expected, as the player ends inside it.
  p().SetPosition(b->transform().position(), yawed);
  Run(0.2);
  EXPECT_EQ(seen, (std::vector<std::string>{"enter A", "exit A", "enter B"}))
      << "and the physics step reports nothing twice";
}

}  // namespace
}  // namespace player_test
