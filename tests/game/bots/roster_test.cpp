// The roster of rivals with the game's rival template: arrivals up to the minimum at once and
// then one per delay, notices, departures, the start configs drawn without repetition, and the
// ranking order.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "tests/game/bots/parkour_fixture.h"

namespace engine::test {
namespace {

using NPBot::ParkourBot;
using NPBot::ProfileData;

// The time is game time at the moment of the notice, which lets tests measure the gap between
// arrivals.
struct Notice {
  std::string name;
  bool connected;
  float time;
};

class RosterTest : public ParkourTest {
 public:
  RosterTest() {
    Block("Floor", -10, 10, -6, 6);
    Surface();
    roster->botTemplate = TemplateRef("Prefabs/Bots/Rival");
    roster->startConfigs = {{0, 5, 0}};
    // Equal bounds make the delay exactly 1 s, so the tests can check times.
    roster->createDelayer.SetTime(1, 1);
    // The event belongs to the class and not to this roster, and the handler captures the fixture,
    // so the subscription is kept as a member beside the list it fills.
    sub = NPBot::ParkourBotManager::OnConnectNotify.Subscribe(
        [this](const std::string& name, bool connected) {
          notices.push_back({name, connected, Time::time()});
        });
  }

  // Rooms whose route loops, so rivals stay in the race until told otherwise.
  void Rooms(int n) {
    for (int i = 0; i < n; ++i) {
      NPBot::ParkourArea* a = Area({{-8, 0, 0}, {8, 0, 0}});
      a->FirstPointGroup->NextGroups.front()->NextGroups.emplace_back(a->FirstPointGroup);
    }
  }

  // The limits are set before Initialize and the roster is switched on last, so it does not start
  // creating bots with half its settings.
  void TurnOn(int min, int max) {
    roster->minBotNum = min;
    roster->maxBotNum = max;
    roster->Initialize(ProfileData("", 0, true));
    roster->IsOn = true;
  }

  size_t Count() const { return roster->createdBots.size(); }

  std::vector<Notice> notices;
  Subscription sub;
};

TEST_F(RosterTest, FillsToTheMinimumSilentlyThenAnnouncesEachDelayedArrival) {
  Rooms(1);
  Frames(2);
  TurnOn(3, 5);
  const float start = Time::time();
  // One rival arrives in each frame until the minimum of 3. The first two come silently, and the
  // one that completes the minimum is announced.
  for (size_t expected = 1; expected <= 3; ++expected) {
    Frames(1);
    EXPECT_EQ(Count(), expected) << "one a frame up to the minimum";
  }
  ASSERT_EQ(notices.size(), 1u) << "only the third is announced";
  EXPECT_TRUE(notices[0].connected);
  EXPECT_EQ(notices[0].name, roster->createdBots[2]->Profile.Name);
  ASSERT_TRUE(Until([&] { return Count() == 5; }, 300));
  // Another 4 s are four full delays, enough for a sixth rival to appear if the maximum did not
  // hold.
  Frames(200);
  EXPECT_EQ(Count(), 5u) << "never more than the maximum";
  ASSERT_EQ(notices.size(), 3u);
  EXPECT_GE(notices[1].time - start, 1.0f) << "the fourth waits a full delay";
  EXPECT_GE(notices[2].time - notices[1].time, 1.0f);
  // The priority is 50 plus the rival's place in the list, so no two of these five share one.
  for (size_t p = 0; p < Count(); ++p)
    EXPECT_EQ(roster->createdBots[p]->controller->Agent()->avoidancePriority,
              50 + static_cast<int>(p));
}

TEST_F(RosterTest, DepartureIsAnnouncedAndTheNextArrivalWaitsAFreshDelay) {
  Rooms(1);
  Frames(2);
  roster->createDelayer.SetTime(2, 2);
  TurnOn(2, 3);
  ASSERT_TRUE(Until([&] { return Count() == 3; }, 300));
  ParkourBot* leaving = roster->createdBots[0].Get();
  // Copied before the bot leaves, since its profile is not bound to keep the name afterwards.
  const std::string name = leaving->Profile.Name;
  leaving->Connect({0, 0}, false);  // a range already run: it leaves
  ASSERT_TRUE(Until([&] { return Count() == 2; }, 200));
  ASSERT_FALSE(notices.empty());
  // A copy and not a reference, because the next arrival adds to the vector and may move its
  // elements.
  const Notice gone = notices.back();
  EXPECT_FALSE(gone.connected);
  EXPECT_EQ(gone.name, name);
  ASSERT_TRUE(Until([&] { return Count() == 3; }, 300));
  // The delay of 2 s must start at the departure, and 1.95 allows for a frame or two of rounding.
  EXPECT_GE(Time::time() - gone.time, 1.95f);
}

TEST_F(RosterTest, StartConfigsAreDrawnWithoutRepetitionInCycles) {
  Rooms(10);
  // The player is at stage 0 and each offset is 0, so a range ends at the config's second value.
  // End therefore tells which config was drawn, and ten rooms are enough that none is clipped.
  roster->startConfigs = {{0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0}};
  Frames(2);
  TurnOn(5, 5);
  Frames(5);
  ASSERT_EQ(Count(), 5u);
  std::set<int> ends;
  // The first four must use up the four configs in some order. The fifth begins a new cycle and
  // may get any of them.
  for (size_t i = 0; i < 4; ++i) ends.insert(roster->createdBots[i]->CurrentAreaIndex.End);
  EXPECT_EQ(ends, (std::set<int>{1, 2, 3, 4}));
  const int fifth = roster->createdBots[4]->CurrentAreaIndex.End;
  EXPECT_TRUE(fifth >= 1 && fifth <= 4) << "a new cycle";
}

TEST_F(RosterTest, WorldWithoutAreasGetsNoRivals) {
  Frames(2);
  // Even the minimum of 3 is not filled, since there is no room to start in.
  TurnOn(3, 5);
  Frames(100);
  EXPECT_EQ(Count(), 0u);
  EXPECT_TRUE(notices.empty());
}

TEST_F(RosterTest, ClearingParksEveryRivalWithoutNotices) {
  Rooms(1);
  Frames(2);
  TurnOn(2, 2);
  Frames(3);
  ASSERT_EQ(Count(), 2u);
  ParkourBot* a = roster->createdBots[0].Get();
  notices.clear();
  // Switched off before clearing, because a running roster would fill up to its minimum again
  // during the frames that follow.
  roster->IsOn = false;
  roster->ClearBots();
  Frames(100);
  EXPECT_EQ(Count(), 0u);
  EXPECT_TRUE(a->IsInPool());
  EXPECT_TRUE(notices.empty());
}

TEST_F(RosterTest, RankingByStageThenByWhoGotThereFirst) {
  Rooms(6);
  Frames(2);
  TurnOn(3, 3);
  Frames(3);
  ASSERT_EQ(Count(), 3u);
  ParkourBot* a = roster->createdBots[0].Get();
  ParkourBot* b = roster->createdBots[1].Get();
  ParkourBot* c = roster->createdBots[2].Get();
  a->Profile.Name = "A";
  b->Profile.Name = "B";
  c->Profile.Name = "C";
  roster->playerProfile.Name = "me";
  // SetStage stamps the time. B reaches stage 2 one frame before the player and ranks above. The
  // player and C get the same stamp, so neither was first, and the player stays ahead by list
  // order. A leads by stage alone although its stamp is no earlier than theirs.
  b->Profile.SetStage(2);
  Frames(1);
  roster->playerProfile.SetStage(2);
  c->Profile.SetStage(2);  // the same moment as the player: list order holds
  a->Profile.SetStage(3);
  std::vector<const ProfileData*> ranking;
  roster->GetProfiles(ranking);
  std::vector<std::string> order;
  for (const ProfileData* p : ranking) order.push_back(p->Name);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "me", "C"}));
}

}  // namespace
}  // namespace engine::test
