// Rivals running parkour areas: a room finished across a link, the room's navigation switched
// with the rivals in it, skipped rooms, deaths and revives, falls, and the stage rules.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/bots/parkour_bot_states.h"
#include "tests/game/bots/parkour_fixture.h"

namespace engine::test {
namespace {

using NPBot::AreaIndex;
using NPBot::ParkourBotConfigs;

class ParkourBotTest : public ParkourTest {
 public:
  // Room 0 on the left floor, room 1 beyond the gap, reached by the link that room 1 owns.
  void TwoRooms() {
    // Gap builds the floors and the surface as well, so tests that use TwoRooms do not call
    // Surface themselves.
    NavMeshLink* link = Gap();
    // The order of these two calls matters: an area's place in the manager is the stage number, so
    // the left room has to be added first.
    room0 = Area({{-8, 0, 0}, {-3, 0, 0}});
    room1 = Area({{3, 0, 0}, {8, 0, 0}}, {link});
    gapLink = link;
  }
  NPBot::ParkourArea *room0 = nullptr, *room1 = nullptr;
  NavMeshLink* gapLink = nullptr;
};

TEST_F(ParkourBotTest, FinishesARoomAcrossItsLinkAndLeavesAtTheEndOfItsRange) {
  TwoRooms();
  NPBot::JumperBotZ* bot = Rival({-8, 0, 0});
  Frames(2);
  bot->Connect({0, 1}, false);
  EXPECT_TRUE(bot->IsConnected);
  EXPECT_EQ(bot->Profile.Name, "Milo");
  EXPECT_EQ(bot->Stage(), 0);
  bool jumped = false;
  // The condition runs before each frame, so it can also record the jump, which is over by the
  // time the stage changes. The stage becomes 1 only beyond the gap, at x > 1, and not at room 0's
  // last point at -3.
  ASSERT_TRUE(Until([&] {
    jumped |= bot->controller->isJumping();
    return bot->Stage() == 1;
  })) << "stuck at " << bot->transform().position().x;
  EXPECT_TRUE(jumped) << "the gap is crossed by its link";
  EXPECT_GT(bot->transform().position().x, 1);
  EXPECT_FALSE(bot->IsConnected) << "stage 1 is the end of its range";
  EXPECT_TRUE(departed.empty()) << "it vanishes only after its wait";
  // Rival sets a wait of 0.5 s before a bot leaves, and 40 frames of 0.02 s are 0.8 s.
  Frames(40);
  ASSERT_EQ(departed.size(), 1u);
  EXPECT_TRUE(bot->IsInPool());
  EXPECT_TRUE(room1->connectedBots.empty() && room0->connectedBots.empty());
}

TEST_F(ParkourBotTest, AreaSwitchesItsLinksWithTheBotsInIt) {
  TwoRooms();
  Frames(2);
  EXPECT_EQ(Path({-5, 0, 0}, {5, 0, 0}), NavPathStatus::Partial) << "an empty room's link is off";
  NPBot::JumperBotZ* a = Rival({-8, 0, 1});
  NPBot::JumperBotZ* b = Rival({-8, 0, -1});
  room1->Connect(a);
  // Connecting twice must count once. Otherwise the single Disconnect below would leave an entry
  // behind and the link would stay on in an empty room.
  room1->Connect(a);
  room1->Connect(b);
  // The frame lets the switched link reach the navigation before a path is asked for. Each check
  // below does the same.
  Frames(1);
  EXPECT_EQ(room1->connectedBots.size(), 2u) << "a bot is counted once";
  EXPECT_EQ(Path({-5, 0, 0}, {5, 0, 0}), NavPathStatus::Complete);
  room1->Disconnect(a);
  Frames(1);
  EXPECT_EQ(Path({-5, 0, 0}, {5, 0, 0}), NavPathStatus::Complete) << "b still runs it";
  room1->Disconnect(b);
  Frames(1);
  EXPECT_EQ(Path({-5, 0, 0}, {5, 0, 0}), NavPathStatus::Partial);
  // Setting the flag does not by itself show a change here. The bot then enters and leaves once,
  // and the link must stay on although the room is empty again.
  room1->alwayActive = true;
  room1->Connect(a);
  room1->Disconnect(a);
  Frames(1);
  EXPECT_EQ(Path({-5, 0, 0}, {5, 0, 0}), NavPathStatus::Complete) << "always on";
}

TEST_F(ParkourBotTest, RecycledBotLeavesItsRoomsDark) {
  TwoRooms();
  NPBot::JumperBotZ* bot = Rival({-8, 0, 0});
  Frames(2);
  bot->Connect({0, 3}, false);
  // Stops as soon as the link comes on, so the bot is recycled while room 1 still counts it.
  // Recycling has to take it out of the room, or the link would remain on for nobody.
  ASSERT_TRUE(Until([&] { return gapLink->enabled(); })) << "heading for room 1 turns it on";
  bot->Recycle();
  Frames(1);
  EXPECT_FALSE(gapLink->enabled());
  EXPECT_FALSE(bot->controller->Agent()->enabled());
}

TEST_F(ParkourBotTest, SkippedRoomsAreCrossedAtOnce) {
  Block("Floor", -10, 10, -3, 3);
  Area({{-8, 0, 0}})->Skip = true;
  Area({{-6, 0, 0}})->Skip = true;
  Area({{4, 0, 0}, {8, 0, 0}});
  NPBot::JumperBotZ* bot = Rival({-8, 0, 0});
  Surface();
  Frames(2);
  // Taken one frame before Connect, so that the stamp written during Connect can be strictly
  // later.
  const float before = Time::time();
  Frames(1);
  // No frame runs between this call and the checks, so passing rooms 0 and 1 and moving to room
  // 2's first point at x 4 must all happen inside Connect.
  bot->Connect({0, 5}, false);
  EXPECT_EQ(bot->Stage(), 2);
  EXPECT_GT(bot->Profile.LastTimeUpdate, before) << "each stage is stamped";
  EXPECT_TRUE(Near(bot->transform().position(), {4, 0, 0}, 0.2f));
  EXPECT_TRUE(bot->IsConnected);
}

TEST_F(ParkourBotTest, RangeThatIsAlreadyOverLeavesRightAway) {
  Block("Floor", -10, 10, -3, 3);
  Area({{-8, 0, 0}, {8, 0, 0}});
  Area({{-8, 0, 1}, {8, 0, 1}});
  Area({{-8, 0, 2}, {8, 0, 2}});
  Surface();
  NPBot::JumperBotZ* bot = Rival({-8, 0, 0});
  Frames(2);
  // Start equals End, so there is no room to run and the bot is disconnected before the call
  // returns. It still waits its 0.5 s before it departs.
  bot->Connect({2, 2}, false);
  EXPECT_FALSE(bot->IsConnected);
  Frames(40);
  EXPECT_EQ(departed.size(), 1u);
}

TEST_F(ParkourBotTest, CrashesAtItsSuicidePointRevivesAtTheRoomStartAndLeavesAfterMaxDie) {
  Block("Floor", -10, 10, -3, 3);
  NPBot::ParkourArea* room = Area({{-8, 0, 0}, {8, 0, 0}});
  GameObject* ledge = GameObject::Create("Ledge");
  ledge->transform().SetPosition({-2, 0, 0});
  auto* point = ledge->AddComponent<NPBot::BotSuicidePoint>();
  point->suicideType = NPBot::SuicideType::Crash;
  point->CrashDistance = 0.5f;
  // The point hangs on the second group, the one the bot is heading for, and lies at x -2 on its
  // straight way from -8 to 8.
  room->FirstPointGroup->NextGroups.front()->SuicidePoints.emplace_back(point);
  Surface();
  NPBot::JumperBotZ* bot = Rival({-8, 0, 0});
  bot->HigherConfigs = {{1, 0, 4}};
  bot->checkDieDelay.SetTime(0, 0);
  // The first death already reaches the limit. The bot is still revived, and only then leaves.
  bot->maxDie = 1;
  bot->timeRevive = 0.5f;
  Frames(2);
  bot->Connect({0, 3}, false);
  bool crashed = false;
  // IsSuiciding is gathered on the way, because the loop ends at the death and the flag need not
  // be set any more by then.
  ASSERT_TRUE(Until([&] {
    crashed |= bot->IsSuiciding;
    return !bot->isAlive;
  }));
  EXPECT_TRUE(crashed);
  EXPECT_EQ(bot->dieCount, 1);
  // The tolerance of 2.6 covers the 2 named in the message together with the CrashDistance of 0.5.
  EXPECT_NEAR(bot->transform().position().x, -2, 2.6f) << "ran on from within 2 of the point";
  ASSERT_TRUE(Until([&] { return bot->isAlive; }, 200));
  EXPECT_TRUE(Near(bot->transform().position(), {-8, 0, 0}, 0.2f)) << "back at the room's start";
  EXPECT_FALSE(bot->IsConnected) << "one death was its limit";
  Frames(40);
  EXPECT_EQ(departed.size(), 1u);
}

// Falls with the ground probe: where each one ends, and when.
TEST_F(ParkourBotTest, FallEndsOnDeadGroundAtOnceOnFloorAfterHalfASecondOrAtTheCap) {
  struct Case {
    const char* name;
    const char* tag;  // of the floor; null for none
    float height;     // of the bot's feet above the floor
    float depth, minSeconds, maxSeconds, endY;
  };
  // At a gravity of 9.81 a drop of 3 takes about 0.78 s and ends on landing. A drop of 0.6 takes
  // about 0.35 s, so there the half second decides. Falling 40 takes about 2.9 s. Falling 1000
  // would take over 14 s, so the cap comes first, and the bot is still expected at the bottom, y
  // -1000. On dead ground the bot stays at the 0.05 where it started.
  const Case cases[] = {
      {"dead ground", "DeadGround", 0.05f, -40, 0, 0.1f, 0.05f},
      {"a long drop", "Untagged", 3, -40, 0.6f, 1.2f, 0},
      {"a short drop", "Untagged", 0.6f, -40, 0.5f, 1, 0},
      {"to the bottom", nullptr, 0, -40, 2.5f, 3.5f, -40},
      {"the ten second cap", nullptr, 0, -1000, 9.9f, 10.2f, -1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* floor = c.tag ? Block("Floor", -10, 10, -3, 3) : nullptr;
    if (floor) floor->SetTag(c.tag);
    NPBot::JumperBotZ* bot = Rival({0, c.height, 0});
    bot->startSuicideVelocity = 0;
    bot->suicideDepth = c.depth;
    // With the controller off and its speed at 0, only the fall moves the bot, and the end height
    // can be compared.
    bot->controller->Active(false);
    bot->controller->SetSpeed(0);
    // Floor and bot were created since the last frame, and the ground probe needs them in the
    // physics from its first cast.
    engine.Get<Physics>().SyncTransforms();
    const float start = Time::time();
    // Negative until the callback runs. Game time is not negative, so `end >= 0` means that the
    // fall has finished.
    float end = -1;
    bot->FallSuicide([&end] { end = Time::time(); });
    // 700 frames are 14 s, enough to see the ten second cap take effect.
    ASSERT_TRUE(Until([&] { return end >= 0; }, 700));
    EXPECT_GE(end - start, c.minSeconds);
    EXPECT_LE(end - start, c.maxSeconds);
    EXPECT_NEAR(bot->transform().position().y, c.endY, 0.25f);
    EXPECT_FALSE(bot->IsSuiciding || bot->IsFalling);
    GameObject::Destroy(&bot->gameObject());
    if (floor) GameObject::Destroy(floor);
    // Lets the destroyed floor and bot go before the next case. A floor left behind would catch
    // the bots that are meant to fall to the bottom.
    Frames(1);
  }
}

TEST_F(ParkourBotTest, ConfigFollowsTheStageDistanceToThePlayer) {
  Block("Floor", -10, 10, -3, 3);
  for (int i = 0; i < 10; ++i) Area({{-8, 0, 0}, {8, 0, 0}});
  Surface();
  NPBot::JumperBotZ* bot = Rival({-8, 0, 0});
  bot->HigherConfigs = {{0, 0, 10}, {0, 0, 11}, {0, 0, 12}};
  bot->LowerConfigs = {{0, 0, 5}, {0, 0, 6}};
  bot->testConfig = {0, 0, 7};
  bot->goingBackConfig = {0, 0, 8};
  Frames(2);
  roster->playerProfile.SetStage(4);
  struct Case {
    int botStage;
    bool testing, goingBack;
    float speed;
  };
  // With the player at stage 4, a bot at the same stage or ahead takes HigherConfigs at the
  // difference: stage 5 gives entry 1, speed 11. A bot behind takes LowerConfigs starting one
  // stage back: stage 3 gives entry 0, speed 5. Both lists stop at their last entry, so stage 1,
  // three behind, gets 6. The testing flag overrides the distance, and with both flags set
  // goingBackConfig wins.
  const Case cases[] = {
      {4, false, false, 10}, {5, false, false, 11}, {6, false, false, 12},
      {9, false, false, 12},  // beyond the list: its last entry
      {3, false, false, 5},   {1, false, false, 6},
      {9, true, false, 7},    {9, true, true, 8},
  };
  for (const Case& c : cases) {
    bot->Profile.SetStage(c.botStage);
    bot->isTesting = c.testing;
    bot->isGoingBack = c.goingBack;
    bot->UpdateConfigs();
    EXPECT_EQ(bot->Configs.MoveSpeed, c.speed) << "stage " << c.botStage;
    EXPECT_EQ(bot->controller->speed, c.speed);
  }
}

TEST(ParkourRules, SuicidePointMustLieBeyondTheFrontDistance) {
  const Vector3 bot(0, 0, 0), ahead(1, 0, 0);
  struct Case {
    Vector3 point;
    bool valid;
  };
  // What counts is the distance along the forward direction, and it must be strictly greater than
  // 0.55. The point (0.3, 0, 4) is about 4 away but only 0.3 ahead, so it is refused.
  const Case cases[] = {
      {{0.55f, 0, 0}, false},  // exactly at the distance
      {{0.56f, 0, 0}, true},  {{5, 0, 2}, true},
      {{-3, 0, 0}, false},    {{0.3f, 0, 4}, false},  // behind the front line
  };
  for (const Case& c : cases)
    EXPECT_EQ(NPBot::AreaPointGroup::IsFrontOf(c.point, bot, ahead, 0.55f), c.valid)
        << c.point.x << " " << c.point.z;
}

TEST_F(ParkourBotTest, StageRangesForNewBots) {
  for (int i = 0; i < 10; ++i) Area({{0, 0, 0}});
  struct Case {
    int playerStage;
    NPBot::BotStartConfig config;
    AreaIndex range;
  };
  // The first case starts at 5 - 1 = 4 and ends 3 later at 7. The third would start at -1, so it
  // starts at its MinStage 1 and ends at 4. The last would run from 8 to 11, and with rooms only
  // up to 9 it moves back to 6 to 9 and keeps its length.
  const Case cases[] = {
      {5, {-1, 3, 0}, {4, 7}},
      {5, {3, 3, 0}, {9, 9}},  // clipped at the last room: it leaves at once
      {0, {-1, 3, 1}, {1, 4}},  // not past the first room: from MinStage
      {8, {0, 3, 0}, {6, 9}},
  };
  for (const Case& c : cases) {
    const AreaIndex got = areas->CalculateIndex(c.playerStage, c.config);
    EXPECT_EQ(got, c.range) << c.playerStage << " " << c.config.StageOffset << ": " << got.Start
                            << "-" << got.End;
  }
  EXPECT_EQ(areas->ClampIndex({-2, 20}), (AreaIndex{0, 9}));
  EXPECT_EQ(areas->TestFullIndex(), (AreaIndex{0, 9}));
  // An index outside the list gives the nearest end instead of null, so callers get an area as
  // long as one exists.
  EXPECT_EQ(areas->GetArea(42), areas->Areas().back().Get());
  EXPECT_EQ(areas->GetArea(-1), areas->Areas().front().Get());
}

// The entries lie at heights -1, 3 and 6 and are tried in the manager's order. From height 4 the
// first two are not above the bot, which leaves index 2.
TEST_F(ParkourBotTest, NearestAreaIsTheFirstWhoseEntryIsAbove) {
  Area({{0, -1, 0}});
  Area({{0, 3, 0}});
  Area({{0, 6, 0}});
  NPBot::JumperBotZ* bot = Rival({0, 0, 0});
  EXPECT_EQ(bot->GetNearestAreaIndex(), 1);
  bot->transform().SetPosition({0, 4, 0});
  EXPECT_EQ(bot->GetNearestAreaIndex(), 2);
  bot->transform().SetPosition({0, 9, 0});
  EXPECT_EQ(bot->GetNearestAreaIndex(), 0) << "none above";
}

}  // namespace
}  // namespace engine::test
