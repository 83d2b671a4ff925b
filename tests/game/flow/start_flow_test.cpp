// Start-up, resume, restart and the session clocks, on the shipped content.
#include <gmock/gmock.h>

#include "audio/audio_item.h"
#include "audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "game/flow/data/list_shop_data_z.h"
#include "game/flow/data/skin_data_z.h"
#include "game/flow/world_music_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "kit/player_datas.h"
#include "tests/game/flow/flow_test_support.h"

namespace flow_test {
namespace {

using ::testing::ElementsAre;

// The start-up and restart tests share this check. It allows 0.001 units of drift sideways and one
// unit of height either way, so a start at height 2 accepts a player between 1 and 3.
void ExpectStandingAt(const engine::Transform& start) {
  // Gravity has settled the capsule on the pad since; only its height may differ.
  const engine::Vector3 at = player().transform().position();
  EXPECT_NEAR(at.x, start.position().x, 1e-3);
  EXPECT_NEAR(at.z, start.position().z, 1e-3);
  EXPECT_NEAR(at.y, start.position().y, 1.0);
}

using StartFlowTest = FlowTest;

TEST_F(StartFlowTest, FreshSaveStartsAtTheFirstRoomOfTheFirstWorld) {
  ASSERT_TRUE(Boot());
  const long loaded = LogIndex("LoadedData");
  const long load = LogIndex("Load World: world_1");
  const long done = LogIndex("loaded world");
  // Only the first index is compared with 0. The chain loaded < load < done then forces the other
  // two above 0 as well, so a missing log line cannot slip through.
  ASSERT_GE(loaded, 0);
  EXPECT_LT(loaded, load);
  EXPECT_LT(load, done);
  EXPECT_EQ(engine::Log::Get().Count("Load World:"), 1u);

  EXPECT_EQ(activeScene(), "World 1");
  EXPECT_EQ(rooms().GetCurrentRoom(), &checkpoint(0));
  ExpectStandingAt(*checkpoint(0).StartPoint.Get());
  EXPECT_TRUE(player().IsActivated);
  EXPECT_EQ(data().Coin(), 0);
  EXPECT_TRUE(data().IsTPS());
  EXPECT_EQ(data().CurrentViewName(), "tps");
  EXPECT_EQ(KeltoExtension::PlayerDatas::DayLogin(), 1);
}

TEST_F(StartFlowTest, StoredFrontierResumesInItsWorldAndRoom) {
  // The stored progress has to be in place before Boot, which picks the world and room to load
  // from it.
  StoreFrontierWorld2(3);
  ASSERT_TRUE(Boot());
  EXPECT_TRUE(engine::Log::Get().Contains("Load World: world_2"));
  EXPECT_FALSE(engine::Log::Get().Contains("Load World: world_1"));
  EXPECT_EQ(activeScene(), "World 2");
  CheckPointZ* current = rooms().GetCurrentRoom();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->Data->ID, "w2_room3");
  // Room IDs count from 1 and checkpoint() from 0, so w2_room3 is checkpoint(2).
  EXPECT_EQ(current, &checkpoint(2));
  ExpectStandingAt(*current->StartPoint.Get());
}

TEST_F(StartFlowTest, RestartKeepsOwnedSkinsWearsTheLastAndReplaysFirstPlay) {
  // Starting in world 2 makes the restart change worlds. Boot loads no world 1 here, so the single
  // world_1 load counted at the end belongs to the restart.
  StoreFrontierWorld2(2);
  ASSERT_TRUE(Boot());
  ListShopDataZ& skins = *data().ShopSkins;
  ShopDataZ* red = nullptr;
  ShopDataZ* green = nullptr;
  for (ShopDataZ* s : skins.Datas) {
    if (s->ID == "skin_red") red = s;
    if (s->ID == "skin_green") green = s;
  }
  // Either pointer stays null if the shop list lacks its ID, and both are dereferenced from here
  // on.
  ASSERT_TRUE(red && green);
  red->Own("");
  green->Own("");
  // Each value is moved away from what the restart should leave, such as 120 coins against 0 and a
  // field of view of 0.9 against 0.5, so a reset that does nothing fails.
  data().SetCoin(120);
  data().SetCheckPointCount(5);
  data().SetIsTPS(false);
  data().SetFOVSeting(0.9f);
  gameplay().SetPlayTime(300);
  int restarts = 0;
  engine::Subscription sub = GameplayManagerZ::OnRestart.Subscribe([&] { ++restarts; });

  gameplay().RestartGame();

  // No frames are run between RestartGame and these checks, so the reset itself must be complete
  // when the call returns. Only the world load further down is given time.
  EXPECT_EQ(restarts, 1);
  EXPECT_TRUE(red->IsOwned());
  EXPECT_TRUE(green->IsOwned());
  EXPECT_EQ(skins.Using(), green);
  EXPECT_EQ(data().Coin(), 0);
  EXPECT_EQ(data().CheckPointCount(), 0);
  EXPECT_EQ(gameplay().PlayTime(), 0);
  EXPECT_TRUE(data().IsTPS());
  EXPECT_FLOAT_EQ(data().FOVSeting(), 0.5f);
  EXPECT_FALSE(engine::Prefs::HasKey("world_unlocked_world_2"));
  EXPECT_EQ(player().graphic.Get()->skin(), green);

  ASSERT_TRUE(RunUntilLoaded(2));
  EXPECT_EQ(engine::Log::Get().Count("Load World: world_1"), 1u);
  EXPECT_EQ(activeScene(), "World 1");
  EXPECT_EQ(rooms().GetCurrentRoom(), &checkpoint(0));
  ExpectStandingAt(*checkpoint(0).StartPoint.Get());
  EXPECT_TRUE(data().IsGameStarted());
  EXPECT_TRUE(player().IsActivated);
}

TEST_F(StartFlowTest, PlayTimeCountsGameSecondsOnly) {
  ASSERT_TRUE(Boot());
  std::vector<float> raised;
  engine::Subscription sub =
      GameplayManagerZ::OnUpdatePlayTime.Subscribe([&](float s) { raised.push_back(s); });
  // From just after a count, so the windows below hold a known number of whole seconds.
  ASSERT_TRUE(RunUntil([&] { return !raised.empty(); }, 2));
  raised.clear();
  const int before = gameplay().PlayTime();
  // With the count just raised, 3.5 seconds cross three whole seconds and leave half of one over.
  // If before is 1, the values raised are 2, 3 and 4.
  Run(3.5);
  EXPECT_EQ(gameplay().PlayTime(), before + 3);
  EXPECT_THAT(raised, ElementsAre(before + 1, before + 2, before + 3));

  engine::Time::SetTimeScale(0);
  Run(5);
  EXPECT_EQ(gameplay().PlayTime(), before + 3);

  // The half second kept from before the pause plus 1.2 makes 1.7, which crosses one whole second
  // and stops 0.3 short of the next.
  engine::Time::SetTimeScale(1);
  Run(1.2);  // the half second left before the pause, then no more
  EXPECT_EQ(gameplay().PlayTime(), before + 4);
}

TEST_F(StartFlowTest, EngagementMilestonePassesOncePerViewAndEachViewCountsItsOwn) {
  ASSERT_TRUE(Boot());
  // Gathers the minute of each event with the given name, in the order sent. The values are
  // strings, hence "1" below, and the list is empty if no such event was sent.
  const auto minutesOf = [this](const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : analytics->events)
      if (e["event"] == name) out.push_back(e["params"]["minute"].get<std::string>());
    return out;
  };
  ASSERT_LT(data().tpsTrack.timePlay, 59.f);
  // Stops about half a second short of the first minute, where no event may exist yet. The next
  // 1.5 seconds carry the track over 60.
  ASSERT_TRUE(RunUntil([] { return DataManagerZ::Ins()->tpsTrack.timePlay >= 59.5f; }, 70));
  EXPECT_TRUE(minutesOf("engagement_per_session_tps").empty());
  Run(1.5);  // 61 s of third-person play
  EXPECT_THAT(minutesOf("engagement_per_session_tps"), ElementsAre("1"));
  EXPECT_TRUE(engine::Log::Get().Contains("Track time tps: 1"));

  data().SetIsTPS(false);
  // Copied after the switch of view, so the last check can show that 61 seconds of first-person
  // play added nothing to the third-person track.
  const float tpsSoFar = data().tpsTrack.timePlay;
  // The first-person track starts from its own zero: 59 seconds send nothing, and two more make 61
  // and send minute 1. A clock shared by both views would already be near 120 here.
  Run(59);
  EXPECT_TRUE(minutesOf("engagement_per_session_fps").empty());
  Run(2);
  EXPECT_THAT(minutesOf("engagement_per_session_fps"), ElementsAre("1"));
  EXPECT_THAT(minutesOf("engagement_per_session_tps"), ElementsAre("1"));
  EXPECT_FLOAT_EQ(data().tpsTrack.timePlay, tpsSoFar);
}


// A world's music takes over from the app's once the game is up, and only where its theme shows.
TEST_F(StartFlowTest, WorldMusicReplacesTheAppMusicOnlyWhileItsGroupShows) {
  ASSERT_TRUE(Boot());
  auto* audio = KeltoExtension::AudioManager::Ins();
  // Gives null when there is no background item or it has no source, so a missing player shows up
  // as a failed comparison and not as a crash.
  const auto playing = [audio] {
    KeltoExtension::AudioItem* item = audio->bgAudioItem();
    return item && item->source() ? item->source()->clip : nullptr;
  };
  const engine::AudioClip* appMusic = playing();
  ASSERT_NE(appMusic, nullptr);
  auto* splash = content.Load<engine::AudioClip>("Audio/splash.wav");
  auto* coin = content.Load<engine::AudioClip>("Audio/coin.wav");

  engine::GameObject* hidden = engine::GameObject::Create("Other Theme");
  // Deactivated before the component is added, so the music component is at no point on an active
  // object.
  hidden->SetActive(false);
  hidden->AddComponent<WorldMusicZ>()->music = coin;
  // The visible theme below takes over within the same 0.2 seconds, which shows that this wait is
  // long enough for a takeover to have happened.
  Run(0.2);
  EXPECT_EQ(playing(), appMusic) << "a hidden theme stays silent";

  engine::GameObject::Create("Theme")->AddComponent<WorldMusicZ>()->music = splash;
  Run(0.2);
  EXPECT_EQ(playing(), splash);
}

}  // namespace
}  // namespace flow_test
