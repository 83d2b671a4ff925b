// Contact traps and catchers on the mechanisms course, walked into by the real player.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "game/flow/booster_manager_z.h"
#include "game/level/lobster_trap_z.h"
#include "game/level/trap_character_z.h"
#include "game/level/trap_effect_z.h"
#include "game/level/trap_z.h"
#include "game/screens/gift_gui_z.h"
#include "gui/gui_controller.h"
#include "kit/transform_extension.h"
#include "mechanisms_fixture.h"

namespace level_test {
namespace {

using KeltoExtension::GUI::GUIController;

bool IsOpen(const char* screen) {
  auto& guis = GUIController::Ins()->instantiatedGUIs;
  auto it = guis.find(screen);
  return it != guis.end() && it->second && it->second->gameObject().activeSelf();
}

size_t EventCount(const API::LogEvent::MemoryAnalyticsService& a, const char* name) {
  size_t n = 0;
  for (const auto& e : a.events) n += e["event"] == name ? 1 : 0;
  return n;
}

struct KillCase {
  const char* lane;
  bool shielded;
  bool dies;
  const char* offer;  // the screen the death leads to
};

class KillTrapTest : public MechanismsTest, public testing::WithParamInterface<KillCase> {};

// Walking through the whole trap kills once, whatever the frames spent inside it; a shield
// saves the player unless the trap forces the death, which also takes the revive offer away.
TEST_P(KillTrapTest, KillsOnceAndOnlyThroughTheShieldWhenForced) {
  const KillCase& c = GetParam();
  CountDeaths();
  Place(std::string(c.lane) + " Start");
  p().ToggleShield(c.shielded);
  WalkUntil([] { return false; }, 1.5);
  EXPECT_EQ(deaths.count, c.dies ? 1 : 0);
  EXPECT_EQ(p().IsAlive, !c.dies);
  if (!c.dies) {
    EXPECT_GT(feet().z, 67) << "walked on through it";
    return;
  }
  Run(2.2);
  EXPECT_TRUE(IsOpen(c.offer));
}

INSTANTIATE_TEST_SUITE_P(Lanes, KillTrapTest,
                         testing::Values(KillCase{"Spikes", false, true, "ReviveGUIZ"},
                                         KillCase{"Spikes", true, false, ""},
                                         KillCase{"Blade", false, true, "RipGUIZ"},
                                         KillCase{"Blade", true, true, "RipGUIZ"},
                                         KillCase{"Hidden Trap", false, true, "ReviveGUIZ"}),
                         [](const auto& param) {
                           std::string n = std::string(param.param.lane) +
                                           (param.param.shielded ? "Shielded" : "");
                           std::erase(n, ' ');
                           return n;
                         });

TEST_F(MechanismsTest, TrackedTrapLogsWhereItStruck) {
  Place("Blade Start");
  WalkUntil([this] { return !p().IsAlive; }, 2);
  ASSERT_EQ(EventCount(*analytics, "trigger_trap"), 1u);
  for (const auto& e : analytics->events)
    if (e["event"] == "trigger_trap") {
      EXPECT_EQ(e["params"]["location"], "blade");
    }
}

TEST_F(MechanismsTest, HiddenTrapShowsItsSpikesOnlyWhenItStrikes) {
  engine::GameObject& spikes = Object("Hidden Trap").transform().Find("Spikes")->gameObject();
  EXPECT_FALSE(spikes.activeSelf());
  Place("Hidden Trap Start");
  ASSERT_TRUE(WalkUntil([this] { return !p().IsAlive; }, 2));
  EXPECT_TRUE(spikes.activeSelf());
}

// A spent trap that vanishes stays away through an in-place revive, and is back after a replay.
TEST_F(MechanismsTest, VanishingKillTrapComesBackOnlyOnReplay) {
  auto& trap = Get<TrapZ>("Spikes");
  trap.disapearAfterAffect = true;
  Place("Spikes Start");
  ASSERT_TRUE(WalkUntil([this] { return !p().IsAlive; }, 2));
  EXPECT_FALSE(trap.gameObject().activeSelf());
  flow_test::gameplay().Revive();
  Frames(2);
  EXPECT_FALSE(trap.gameObject().activeSelf());
  flow_test::gameplay().Replay();
  EXPECT_TRUE(trap.gameObject().activeSelf());
}

// The timed blades come up at once, stay 3 s, and come back every period.
TEST_F(MechanismsTest, TimedBladesRiseOnTheirBeat) {
  auto& timed = Get<TrapEffectZ>("Timed Blade");
  engine::GameObject& blades = *timed.trapObject.Get();
  const float period = timed.delayCaller.timeDelay;
  ASSERT_GT(period, TrapEffectZ::kShowTime);
  Run(0.1);
  EXPECT_TRUE(blades.activeSelf());
  Run(TrapEffectZ::kShowTime);
  EXPECT_FALSE(blades.activeSelf());
  Run(period - TrapEffectZ::kShowTime - 0.2);
  EXPECT_FALSE(blades.activeSelf());
  Run(0.2);
  EXPECT_TRUE(blades.activeSelf());
}

// The lobster turns on a player who comes from the side, kills half a second later, and
// turns back to its first heading on the revive.
TEST_F(MechanismsTest, LobsterTurnsSnapsAndTurnsBackOnRevive) {
  auto& lobster = Get<LobsterTrapZ>("Lobster");
  auto& anim = Get<engine::Animator>("Lobster");
  const engine::Vector3 at = lobster.transform().position();
  const engine::Quaternion first = lobster.transform().rotation();
  CountDeaths();
  p().SetPosition(at + engine::Vector3(1, 1.05f, 0), lobster.transform().rotation());
  Run(0.35);
  const engine::Quaternion facing =
      KeltoExtension::TransformExtension::GetCharacterLookRotation(at, p().transform().position());
  EXPECT_NEAR(std::abs(glm::dot(lobster.transform().rotation(), facing)), 1, 1e-3)
      << "faces the player";
  EXPECT_EQ(anim.CurrentStateName(), "Attack");
  EXPECT_EQ(deaths.count, 0) << "not before half a second";
  Run(0.25);
  EXPECT_EQ(deaths.count, 1);
  p().Revive();
  Run(0.35);
  EXPECT_NEAR(std::abs(glm::dot(lobster.transform().rotation(), first)), 1, 1e-4);
}

// Its patrol stops while it attacks and goes on after the revive.
TEST_F(MechanismsTest, LobsterPausesItsPatrolToAttack) {
  auto& lobster = Get<LobsterTrapZ>("Lobster");
  ASSERT_NE(lobster.moveObject.Get(), nullptr);
  engine::Transform& patrol = lobster.moveObject->transform();
  Run(0.8);
  const engine::Vector3 before = patrol.position();
  Run(0.2);
  ASSERT_GT(glm::length(patrol.position() - before), 0.01f) << "patrolling";
  p().SetPosition(lobster.transform().position() + engine::Vector3(1, 1.05f, 0),
                  engine::Quaternion(1, 0, 0, 0));
  Frames(2);
  const engine::Vector3 caught = patrol.position();
  Run(0.6);
  EXPECT_FALSE(p().IsAlive);
  EXPECT_LT(glm::length(patrol.position() - caught), 1e-4f) << "held still";
  p().SetPosition(lobster.transform().position() + engine::Vector3(0, 1.05f, -6),
                  engine::Quaternion(1, 0, 0, 0));
  p().Revive();
  Run(1);
  EXPECT_GT(glm::length(patrol.position() - caught), 0.01f) << "on its way again";
}

TEST_F(MechanismsTest, LobsterLeavesAShieldedPlayerAlone) {
  auto& lobster = Get<LobsterTrapZ>("Lobster");
  const engine::Quaternion first = lobster.transform().rotation();
  p().ToggleShield(true);
  p().SetPosition(lobster.transform().position() + engine::Vector3(1, 1.05f, 0), first);
  Run(1);
  EXPECT_TRUE(p().IsAlive);
  EXPECT_NEAR(std::abs(glm::dot(lobster.transform().rotation(), first)), 1, 1e-4);
}

// The creature holds the player still, then: no shield offer due kills with the revive offer;
// an offer taken (the shield on) lets the player go; an offer declined kills without one.
TEST_F(MechanismsTest, TrapCreatureCatchesThenKillsWithTheReviveOffer) {
  CountDeaths();
  Place("Trap Creature Start");
  ASSERT_TRUE(WalkUntil([this] { return !p().IsActivated; }, 3)) << "held";
  EXPECT_TRUE(p().IsAlive);
  Run(0.6);
  EXPECT_EQ(deaths.count, 1);
  Run(2.1);
  EXPECT_TRUE(IsOpen("ReviveGUIZ"));
}

TEST_F(MechanismsTest, TrapCreatureAnswerDecidesTheCatch) {
  struct Case {
    const char* name;
    bool shieldTaken, offerShown;
    bool alive;
    const char* offer;
  };
  const Case cases[] = {{"offer taken", true, true, true, ""},
                        {"offer declined", false, true, false, "RipGUIZ"},
                        {"no offer due", false, false, false, "ReviveGUIZ"}};
  auto& creature = Get<TrapCharacterZ>("Trap Creature");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p().Revive();
    p().ToggleShield(false);
    Place("Spikes Start");  // well away from every trap
    p().Deactive();
    p().ToggleShield(c.shieldTaken);
    creature.Catch(p(), c.offerShown);
    EXPECT_EQ(p().IsAlive, c.alive);
    EXPECT_EQ(p().IsActivated, true) << "control is back (the dead get it on revive)";
    if (!c.alive) {
      Run(2.1);
      EXPECT_TRUE(IsOpen(c.offer));
      GUIController::Ins()->Close(c.offer);
    }
  }
}

// With a shield offer due (the room's second death), the catch waits on the offer: taken, the
// player walks on shielded; declined, the player dies with no revive offer.
class TrapCreatureOfferTest : public MechanismsTest, public testing::WithParamInterface<bool> {};

TEST_P(TrapCreatureOfferTest, ShieldOfferDecidesTheCatch) {
  const bool take = GetParam();
  BoosterManagerZ& boosters = *BoosterManagerZ::Ins();
  boosters.numPlayerDieInRoom = boosters.numDieToShowShield.at(0);
  ASSERT_TRUE(boosters.CanShowShield());
  Place("Trap Creature Start");
  ASSERT_TRUE(WalkUntil([this] { return !p().IsActivated; }, 3));
  ASSERT_TRUE(RunUntil([] { return IsOpen("GiftGUIZ"); }, 2)) << "the shield offered";
  EXPECT_TRUE(p().IsAlive) << "held, not dead, while the offer is up";
  auto* gift = GUIController::Ins()->GetGUI<GiftGUIZ>();
  if (take)
    gift->OnClickGet();
  else
    gift->OnClickClose();
  ASSERT_TRUE(RunUntil([] { return !IsOpen("GiftGUIZ"); }, 10));
  Run(0.5);
  EXPECT_EQ(p().IsAlive, take);
  EXPECT_EQ(p().IsInvincible, take);
  if (take) {
    EXPECT_TRUE(p().IsActivated) << "control is back";
  } else {
    Run(2.1);
    EXPECT_TRUE(IsOpen("RipGUIZ"));
    EXPECT_FALSE(IsOpen("ReviveGUIZ"));
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, TrapCreatureOfferTest, testing::Values(true, false),
                         [](const auto& param) { return param.param ? "Taken" : "Declined"; });

TEST_F(MechanismsTest, TrapCreatureIgnoresAShieldedPlayer) {
  p().ToggleShield(true);
  Place("Trap Creature Start");
  WalkUntil([] { return false; }, 2);
  EXPECT_TRUE(p().IsActivated);
  EXPECT_TRUE(p().IsAlive);
}

// Every revive draws a new pose from the controller's "PoseType".
TEST_F(MechanismsTest, TrapCreaturePosesOnEveryRevive) {
  auto& anim = Get<engine::Animator>("Trap Creature");
  bool seen[2] = {false, false};
  for (int i = 0; i < 20; ++i) {
    p().Revive();
    Run(0.3);
    const int pose = anim.GetInteger("PoseType");
    ASSERT_GE(pose, 0);
    ASSERT_LT(pose, 2);
    seen[pose] = true;
    EXPECT_EQ(anim.CurrentStateName(), "Pose" + std::to_string(pose));
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}

}  // namespace
}  // namespace level_test
