// The bots' agent wrappers: link jumps, speeds and boosts, priorities, dropped destinations.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "game/bots/navmesh_agent_c_controller_z.h"
#include "kit/navmesh_extension.h"
#include "kit/transform_extension.h"
#include "tests/game/bots/bot_fixture.h"

namespace engine::test {
namespace {

using NPBot::AgentController;

// Drives the bots' controllers through whole engine frames on small baked floors and checks what
// the wrapper makes of its nav agent. A test lays out the ground, creates a bot, gives orders and
// steps frames until the state it waits for appears, with a cap on the count so a bot that never
// gets there fails instead of hanging. Jumps are watched through the start and finish events,
// which stamp the frame number, so durations are frame differences times the fixed step. Where
// only the jump should move the bot, its agent is switched off first. The last test covers the
// lighter guard controller, which shares none of the jump code used here.
struct JumpLog {
  int starts = 0, finishes = 0;
  uint64_t startFrame = 0, finishFrame = 0;
  // Starts at -1 so that a jump reporting a bonus of 0 can be told from a start event that never
  // came.
  float bonus = -1;
  std::vector<Subscription> subscriptions;
};

// The callbacks write into the log by reference, so it must stay in place for as long as they can
// fire.
void Watch(AgentController& c, JumpLog& log) {
  log.subscriptions.push_back(c.OnStartJump.Subscribe([&log](float bonus) {
    ++log.starts;
    log.bonus = bonus;
    log.startFrame = Time::frameCount();
  }));
  log.subscriptions.push_back(c.OnFinishJump.Subscribe([&log] {
    ++log.finishes;
    log.finishFrame = Time::frameCount();
  }));
}

TEST_F(BotTest, JumpLastsByDistanceAndBoost) {
  struct Case {
    float distance, agentSpeedFactor, seconds;
  };
  // Doubling the agent's speed halves the time: 5 m takes 1.0 s at x1 and 0.5 s at x2.
  const Case cases[] = {{2, 1, 0.5f}, {2, 2, 0.25f}, {5, 1, 1.0f}, {5, 2, 0.5f}};
  Block("Floor", -20, 20, -5, 5);
  Surface();
  Frames(1);
  for (const Case& c : cases) {
    AgentController* bot = Bot({0, 0, 0});
    Frames(1);
    // Set on the agent and not through the controller, so bot->speed keeps its base value and the
    // ratio between the two is the boost under test.
    bot->Agent()->SetSpeed(bot->speed * c.agentSpeedFactor);
    bot->Agent()->SetEnabled(false);  // the jump alone moves it
    JumpLog log;
    Watch(*bot, log);
    bool finished = false;
    bot->Jump({0, 0, c.distance}, nullptr, [&finished] { finished = true; });
    // At 0.02 s a frame the cap is 4 s, well past the longest case of 1 s.
    for (int i = 0; i < 200 && !finished; ++i) Frames(1);
    ASSERT_TRUE(finished) << c.distance;
    const float seconds = static_cast<float>(log.finishFrame - log.startFrame) * kStep;
    EXPECT_NEAR(seconds, c.seconds, 0.03f) << c.distance << " at x" << c.agentSpeedFactor;
    EXPECT_EQ(log.bonus, 0) << "no link, no bonus";
    EXPECT_TRUE(Near(bot->transform().position(), {0, 0, c.distance}, 1e-4f));
    EXPECT_FALSE(bot->isJumping());
    // The bot goes, and a frame passes, before the next case puts a new one on the same spot.
    GameObject::Destroy(&bot->gameObject());
    Frames(1);
  }
}

TEST_F(BotTest, JumpTurnsFirstUnlessAlreadyFacing) {
  Block("Floor", -20, 20, -5, 5);
  Surface();
  AgentController* bot = Bot({0, 0, 0});
  Frames(1);
  bot->Agent()->SetEnabled(false);
  JumpLog log;
  Watch(*bot, log);
  const uint64_t called = Time::frameCount();
  bot->transform().SetRotation(math::Euler(Vector3(0, 15, 0)));  // within 20 degrees
  bot->Jump({0, 0, 3}, nullptr, {});
  Frames(1);
  EXPECT_EQ(log.starts, 1);
  EXPECT_LE(log.startFrame, called + 1) << "the arc starts on the next frame";
  EXPECT_GT(bot->transform().position().z, 0) << "and moves then";
  // Two seconds, enough for the arc to land, so the second jump starts from rest at z = 3.
  Frames(100);

  // Facing away, it turns towards the destination before leaving the ground.
  JumpLog away;
  // The first log stays subscribed and counts this jump too, so a fresh one is needed to see the
  // second jump alone.
  Watch(*bot, away);
  bot->Jump({0, 0, 0}, nullptr, {});  // from z = 3 back to the start: behind it
  Frames(2);
  EXPECT_EQ(away.starts, 0);
  EXPECT_TRUE(Near(bot->transform().position(), {0, 0, 3}, 1e-4f)) << "still turning";
  // isJumping covers the turn as well as the arc, while the start event waits for the take-off.
  EXPECT_TRUE(bot->isJumping());
  // For unit quaternions the dot product is the cosine of half the angle between them, so above
  // 0.99 means within about 16 degrees.
  EXPECT_GT(glm::dot(bot->GetTargetLook(), KeltoExtension::TransformExtension::
                                               GetCharacterLookRotation({0, 0, 3}, {0, 0, 0})),
            0.99f)
      << "it looks where it jumps";
  Frames(100);
  EXPECT_EQ(away.starts, 1);
  EXPECT_EQ(away.finishes, 1);
}

TEST_F(BotTest, StopJumpWhileTurningCancelsTheArc) {
  Block("Floor", -20, 20, -5, 5);
  Surface();
  AgentController* bot = Bot({0, 0, 0});
  Frames(1);
  bot->Agent()->SetEnabled(false);
  JumpLog log;
  Watch(*bot, log);
  bot->Jump({0, 0, -3}, nullptr, {});  // behind it
  Frames(1);
  // Comes after a single frame, while the bot is still turning. The 60 frames that follow give an
  // arc that was not cancelled time to show.
  bot->StopJump();
  Frames(60);
  EXPECT_EQ(log.starts, 0);
  EXPECT_FALSE(bot->isJumping());
  EXPECT_TRUE(Near(bot->transform().position(), {0, 0, 0}, 0.15f)) << "never left";
}

TEST_F(BotTest, BotJumpsTheLinkAndIgnoresDestinationsMeanwhile) {
  NavMeshLink* link = Gap(0.7f);
  AgentController* bot = Bot({-5, 0, 0});
  JumpLog log;
  Watch(*bot, log);
  Frames(1);
  bot->SetDestination({5, 0, 0});
  for (int i = 0; i < 300 && !bot->isJumping(); ++i) Frames(1);
  ASSERT_TRUE(bot->isJumping());
  EXPECT_TRUE(bot->isDoingOffMeshLink());
  EXPECT_TRUE(bot->isOnOffMeshLink);
  // The start event must have fired by the frame isJumping turns true; a bot still turning here
  // would leave the bonus at -1.
  EXPECT_FLOAT_EQ(log.bonus, 0.7f) << "the link's bonus force";
  EXPECT_EQ(bot->Agent()->currentLink().owner.Get(), &link->gameObject());

  // Both copies of the destination are checked below, the controller's and the agent's, since an
  // order dropped by one but taken by the other would send the bot astray after landing.
  bot->SetDestination({-8, 0, 2});
  EXPECT_TRUE(Near(bot->targetDestination, {5, 0, 0}, 1e-4f)) << "dropped mid-link";
  EXPECT_TRUE(Near(bot->Agent()->destination(), {5, 0, 0}, 0.2f));

  for (int i = 0; i < 100 && bot->isJumping(); ++i) Frames(1);
  EXPECT_EQ(log.finishes, 1);
  EXPECT_FALSE(bot->isDoingOffMeshLink());
  // No new order is given after the landing: the bot walks on by the one it had before the link.
  Frames(200);
  EXPECT_TRUE(Near(bot->transform().position(), {5, 0, 0}, 0.3f)) << "on to the old destination";
  EXPECT_EQ(log.starts, 1);
}

TEST_F(BotTest, OwnerReplacesTheCrossing) {
  Gap();
  AgentController* bot = Bot({-5, 0, 0});
  std::function<void()> done;
  Vector3 end;
  GameObject* crossed = nullptr;
  // The override gets the landing point, the link's object and a function to call once the
  // crossing is over. The test keeps all three and holds the last back.
  bot->OverrideOffMeshLink([&](const Vector3& destination, GameObject* link,
                               std::function<void()> finish) {
    end = destination;
    crossed = link;
    done = std::move(finish);
  });
  Frames(1);
  bot->SetDestination({5, 0, 0});
  for (int i = 0; i < 300 && !done; ++i) Frames(1);
  ASSERT_TRUE(done);
  EXPECT_EQ(crossed->name(), "Link");
  // The landing point is the link's far end, not the final destination at x = 5.
  EXPECT_TRUE(Near(end, {1.2f, 0, 0}, 0.05f));
  EXPECT_FALSE(bot->isJumping()) << "no arc of its own";
  Frames(20);
  EXPECT_TRUE(bot->isDoingOffMeshLink()) << "waits for the owner";
  // Takes effect within the call: the flag clears and the bot stands at the link's end with no
  // frame stepped in between.
  done();
  EXPECT_FALSE(bot->isDoingOffMeshLink());
  EXPECT_TRUE(Near(bot->transform().position(), {1.2f, 0, 0}, 1e-4f));
}

TEST_F(BotTest, LinkWhoseOwnerIsGoneIsNotCrossed) {
  NavMeshLink* link = Gap();
  AgentController* bot = Bot({-5, 0, 0});
  int crossings = 0;
  bot->OverrideOffMeshLink(
      [&crossings](const Vector3&, GameObject*, std::function<void()>) { ++crossings; });
  Frames(1);
  bot->SetDestination({5, 0, 0});
  // Stop the frame the agent steps on the link, before the controller sees it.
  for (int i = 0; i < 300 && !bot->Agent()->isOnOffMeshLink(); ++i) Frames(1);
  ASSERT_TRUE(bot->Agent()->isOnOffMeshLink());
  ASSERT_EQ(crossings, 0);
  // Destroyed at once, so the owner is already gone when the controller next looks at the link.
  engine.world().DestroyImmediate(&link->gameObject());
  Frames(30);
  EXPECT_EQ(crossings, 0);
  EXPECT_FALSE(bot->isDoingOffMeshLink());
  EXPECT_TRUE(bot->isOnOffMeshLink) << "it waits on the link, trying each frame";
}

TEST_F(BotTest, AccelerationFollowsSpeedAndLinksCheatIt) {
  Gap();
  AgentController* bot = Bot({-5, 0, 0});
  NavMeshAgent* agent = bot->Agent();
  // Acceleration is twice the speed and turning a hundred times it: 4 gives 8 and 400, and 5 gives
  // 10 and 500.
  bot->SetSpeed(4);
  EXPECT_FLOAT_EQ(agent->speed, 4);
  EXPECT_FLOAT_EQ(agent->acceleration, 8);
  EXPECT_FLOAT_EQ(bot->Acceleration(), 8);
  EXPECT_FLOAT_EQ(agent->angularSpeed, 400);

  bot->changeAccelAfterOffMeshLink = true;
  bot->accelAfterOffMeshLink = 30;
  bot->timeChangeAccel = 0.4f;
  Frames(1);
  bot->SetDestination({5, 0, 0});
  for (int i = 0; i < 300 && !bot->isJumping(); ++i) Frames(1);
  // The raised acceleration begins on landing, so the jump has to end before it is checked.
  for (int i = 0; i < 100 && bot->isJumping(); ++i) Frames(1);
  EXPECT_TRUE(bot->isCheatingAcceleration());
  EXPECT_FLOAT_EQ(agent->acceleration, 30);
  bot->SetSpeed(5);
  EXPECT_FLOAT_EQ(agent->acceleration, 30) << "held while cheating";
  EXPECT_FLOAT_EQ(agent->angularSpeed, 500) << "turning follows speed always";
  Frames(25);  // 0.5 s of real time
  EXPECT_FALSE(bot->isCheatingAcceleration());
  // Twice the speed of 5 set during the hold, not the 8 from before the link: the change was put
  // off, not lost.
  EXPECT_FLOAT_EQ(agent->acceleration, 10);
}

TEST_F(BotTest, BoostRunsOutOnRealTime) {
  Block("Floor", -10, 10, -5, 5);
  Surface();
  AgentController* bot = Bot({0, 0, 0});
  bot->maxBoostSpeed = 2;
  bot->timeBoostSpeed = 0.5f;
  Frames(1);
  Time::SetTimeScale(0);  // paused: the boost still runs out
  bot->Boost();
  // The base speed of 3 plus the boost of 2; acceleration follows at twice that, 10.
  EXPECT_FLOAT_EQ(bot->MaxSpeed(), 5);
  EXPECT_FLOAT_EQ(bot->Agent()->acceleration, 10);
  // 0.6 s of real time, just past the boost's 0.5 s.
  Frames(30);
  // The scale is static state that outlives the bot, so it goes back to 1; the checks before this
  // use EXPECT, which cannot leave the test early.
  Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(bot->MaxSpeed(), 3);
  // Running out lowers the top speed but does not recompute acceleration, which would be 6 at a
  // speed of 3.
  EXPECT_FLOAT_EQ(bot->Agent()->acceleration, 10) << "kept until the next change of speed";
}

TEST_F(BotTest, PriorityIsOffsetByFifty) {
  Block("Floor", -10, 10, -5, 5);
  Surface();
  AgentController* bot = Bot({0, 0, 0});
  // Priorities 0 to 49 land on 50 to 99, keeping their order.
  for (const auto& [given, agent] : {std::pair{0, 50}, std::pair{49, 99}, std::pair{20, 70}}) {
    bot->SetPriority(given);
    EXPECT_EQ(bot->Agent()->avoidancePriority, agent);
  }
}

TEST_F(BotTest, DisabledBotDropsDestinationsAndPlacesItsObject) {
  Block("Floor", -10, 10, -5, 5);
  Surface();
  AgentController* bot = Bot({0, 0, 0});
  Frames(1);
  bot->Active(false);
  EXPECT_FALSE(bot->isActivated());
  bot->SetDestination({5, 0, 0});
  EXPECT_TRUE(Near(bot->targetDestination, {0, 0, 0}, 1e-4f));
  // With the agent off the object is moved directly, so the position is exact; the warp further
  // down is allowed 0.15.
  bot->SetPosition({3, 0, 3});
  EXPECT_TRUE(Near(bot->transform().position(), {3, 0, 3}, 1e-4f));

  bot->Active(true);
  bot->SetDestination({-5, 0, 0});
  Frames(20);
  EXPECT_TRUE(bot->IsMoving());
  EXPECT_GT(bot->SpeedPercent(), 0.5f);
  bot->SetPosition({6, 0, -2});  // an enabled agent warps, at rest
  EXPECT_TRUE(Near(bot->transform().position(), {6, 0, -2}, 0.15f));
  EXPECT_FALSE(bot->IsMoving());
  EXPECT_FLOAT_EQ(bot->InteractionRange(), 3);
  // A warp leaves the bot at rest but does not count as arriving; StopMove below does.
  EXPECT_FALSE(bot->IsReachTarget());
  bot->StopMove();
  Frames(10);
  EXPECT_TRUE(bot->IsReachTarget());
}

TEST_F(BotTest, CornersRefreshEveryThirdFrame) {
  Block("Floor", -10, 10, -5, 5);
  // The wall is open only beyond x = 5, so the path has to bend there and has at least three
  // corners.
  Block("Wall", -10, 5, -0.25f, 0.25f, 2, 2);
  Surface();
  AgentController* bot = Bot({0, 0, -3});
  Frames(1);
  bot->SetDestination({0, 0, 3});
  // Reset after the order, so the frames counted below start from a known value.
  bot->calculateCount = 0;
  Frames(2);
  EXPECT_TRUE(bot->corner.empty()) << "counter at 2: not yet";
  Frames(1);
  ASSERT_GE(bot->corner.size(), 3u) << "round the wall";
  EXPECT_EQ(bot->calculateCount, 0);
  // The first corner is where the path begins, so the bot looks towards the second.
  const Vector3 second = bot->corner[1];
  EXPECT_GT(glm::dot(bot->GetTargetLook(), KeltoExtension::TransformExtension::
                                               GetCharacterLookRotation(
                                                   bot->transform().position(), second)),
            0.99f);
}

TEST_F(BotTest, LightControllerStartsOffAndWandersOnTheMesh) {
  Block("Floor", -10, 10, -10, 10);
  Surface();
  GameObject* go = GameObject::Create("Guard");
  go->AddComponent<NavMeshAgent>();
  auto* guard = go->AddComponent<NPBot::NavmeshAgentCControllerZ>();
  guard->walkRadius = 4;
  Frames(1);
  EXPECT_FALSE(guard->Agent()->enabled()) << "off at creation";
  guard->SetDestination({5, 0, 5});
  // An order given while the agent is off leaves no path behind.
  EXPECT_FALSE(guard->Agent()->hasPath());
  guard->Active(true);
  for (int i = 0; i < 5; ++i) {
    guard->RandomMove();
    const Vector3 d = guard->Agent()->destination();
    // No frame runs inside the loop, so the guard stays put and each pick is measured from the
    // same spot. The bound is twice walkRadius, 8 m.
    EXPECT_LE(glm::length(d - go->transform().position()), 4.0f * 2);
    EXPECT_TRUE(KeltoExtension::NavmeshExtension::IsSampled(guard->GetReachablePosition(d)));
  }
  GameObject* mark = GameObject::Create("Mark");
  mark->transform().SetPosition({-6, 0, 6});
  guard->SetPosition(mark->transform());
  EXPECT_TRUE(Near(go->transform().position(), {-6, 0, 6}, 0.15f));
  guard->SetSpeed(2);
  EXPECT_FLOAT_EQ(guard->Agent()->speed, 2);
}

}  // namespace
}  // namespace engine::test
