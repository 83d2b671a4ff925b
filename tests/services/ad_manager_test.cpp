/*
 * Drives the advert manager frame by frame against a simulated advert provider, with settings and
 * counts kept in a test store. Tests that change the provider, the store or the remote values do
 * so before Create, because the first adverts load in the frames it runs. After that they make a
 * request, step some frames and compare the answers, the provider's show and load counts and the
 * stored values. Time is reckoned at four frames to a second, so 4 * n frames stand for n seconds.
 */
#include "services/ads/ad_manager.h"

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "kit/date_time.h"
#include "kit/screen_hooks.h"
#include "kit/stored_settings_extension.h"
#include "services/remote_config/remote_config_manager.h"
#include "services_test_support.h"

namespace {

using API::Ads::AdFormat;
using API::Ads::AdManager;
using API::Ads::AdSavedSettings;
using API::Ads::AdsRemoteSetting;
namespace Stored = KeltoExtension::StoredSettingsExtension;

class AdManagerTest : public services_test::ServicesTest {
 protected:
  // The cheating flag is set before the first frame runs, and the request log is attached before
  // it too, so the start-up app-open request is recorded.
  void Create(bool cheating = false) {
    auto* go = engine::GameObject::Create("Ads");
    manager = go->AddComponent<AdManager>();
    manager->IsCheating = cheating;
    requests = AdManager::OnCallShowAds.Subscribe(
        [this](std::string f, std::string p, bool ready) { calls.emplace_back(f, p, ready); });
    Frames(2);  // the SDK reports in and the first adverts load
  }
  // One frame more than the cooldown, so a request made next falls past its edge.
  void PassCooldown() { Frames(4 * manager->RemoteSettings.TimeBetweenShowFull + 1); }

  AdManager* manager = nullptr;
  std::vector<std::tuple<std::string, std::string, bool>> calls;
  engine::Subscription requests;
};

TEST_F(AdManagerTest, InterstitialInCooldownAnswersNextFrameOnce) {
  Create();
  ASSERT_TRUE(manager->IsAdsInited);
  ASSERT_TRUE(manager->IsInterReady());
  int answers = 0;
  manager->ShowFull("next_room", [&] { ++answers; });
  EXPECT_EQ(answers, 0);
  Frames(1);
  EXPECT_EQ(answers, 1);
  Frames(10);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(ads->ShowCount(AdFormat::Interstitial), 0);
  ASSERT_EQ(calls.size(), 2u);  // the start-up app-open, then ours
  // The ready flag tells whether an advert was loaded, not whether it was shown: the cooldown
  // skips this one, yet the request is logged with true.
  EXPECT_EQ(calls[1], std::make_tuple(std::string("interstitial"), std::string("next_room"), true));
}

TEST_F(AdManagerTest, InterstitialShownAnswersAfterItClosesOnce) {
  Create();
  PassCooldown();
  int answers = 0, displayed = 0;
  auto shown = AdManager::OnInterShowed.Subscribe([&] { ++displayed; });
  manager->ShowFull("next_room", [&] { ++answers; });
  // The flag is up as soon as ShowFull returns, before a frame has run; the focus change that an
  // advert causes is then not taken for a return to the app.
  EXPECT_TRUE(manager->IsAdsLeaveApp);
  Frames(2);
  EXPECT_TRUE(ads->IsShowing(AdFormat::Interstitial));
  EXPECT_EQ(displayed, 1);
  EXPECT_EQ(answers, 0) << "no answer while the advert is up";
  Frames(6);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(store->GetInt("NumInterShowed"), 1);

  // Closing restarted the cooldown: the next request is skipped.
  manager->ShowFull("next_room", [&] { ++answers; });
  Frames(2);
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(ads->ShowCount(AdFormat::Interstitial), 1);
}

TEST_F(AdManagerTest, TestModeSkipsInterstitialAndGrantsRewardsAtOnce) {
  Create(/*cheating=*/true);
  int full = 0;
  manager->ShowFull("next_room", [&] { ++full; });
  EXPECT_TRUE(calls.empty());
  Frames(1);
  EXPECT_EQ(full, 1);
  std::vector<bool> rewards;
  manager->ShowRewardedVideo("revive", [&](bool ok) { rewards.push_back(ok); });
  EXPECT_EQ(rewards, std::vector<bool>{true});
  Frames(10);
  EXPECT_EQ(rewards, std::vector<bool>{true});
  EXPECT_EQ(ads->ShowCount(AdFormat::Rewarded), 0);
}

TEST_F(AdManagerTest, RewardedAnswersOncePerOutcome) {
  struct Case {
    const char* name;
    bool closeEarly;
    bool expected;
  };
  for (const Case c : {Case{"completed", false, true}, Case{"closed early", true, false}}) {
    SCOPED_TRACE(c.name);
    // Both cases share one manager, so the second also needs the rewarded advert to have loaded
    // again after the first closed.
    if (!manager) Create();
    Frames(1);
    ASSERT_TRUE(manager->IsRewardedReady());
    std::vector<bool> answers;
    manager->ShowRewardedVideo("skip", [&](bool ok) { answers.push_back(ok); });
    Frames(1);
    if (c.closeEarly) ads->CloseEarly(AdFormat::Rewarded);
    Frames(8);
    EXPECT_EQ(answers, std::vector<bool>{c.expected});
  }
  // Of the two adverts shown, only the completed one is counted; closing early adds nothing.
  EXPECT_EQ(store->GetInt("NumRewardShowed"), 1);
}

TEST_F(AdManagerTest, RewardedWithoutAdvertAnswersFalseAtOnce) {
  ads->settings.fill = 0;
  Create();
  std::vector<bool> answers;
  manager->ShowRewardedVideo("revive", [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, std::vector<bool>{false});
  // With no advert to be had, the start-up app-open makes no request, so ours is entry 0 instead
  // of 1.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::make_tuple(std::string("rewarded"), std::string("revive"), false));
  Frames(10);
  EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(AdManagerTest, ThreeBannerClicksHideItForTheRun) {
  Create();
  manager->ShowBanner();
  Frames(1);
  ASSERT_TRUE(ads->IsBannerVisible());
  for (int i = 0; i < 3; ++i) {
    ads->Click(AdFormat::Banner);
    Frames(1);
  }
  EXPECT_FALSE(ads->IsBannerVisible());
  manager->ShowBanner();
  EXPECT_FALSE(ads->IsBannerVisible());
  EXPECT_TRUE(engine::Log::Get().Contains("Can't Request Banner"));
}

TEST_F(AdManagerTest, InterstitialLoadFailuresBackOffInGameTime) {
  ads->FailNextLoads(AdFormat::Interstitial, 5);  // the first load and four retries
  Create();
  const int first = ads->LoadCount(AdFormat::Interstitial);
  ASSERT_EQ(first, 1);
  std::vector<int> waits;
  int last = first;
  float lastAt = engine::Time::time();
  // The waits add up to 2 + 4 + 8 + 16 + 32 = 62 seconds, so a limit of 70 seconds leaves a little
  // slack and still ends the loop if a retry never comes.
  for (int frame = 0; frame < 4 * 70 && waits.size() < 5; ++frame) {
    Frames(1);
    if (ads->LoadCount(AdFormat::Interstitial) != last) {
      last = ads->LoadCount(AdFormat::Interstitial);
      // Adding 0.5 before the cast rounds to the nearest second, which absorbs the frame or two
      // between a load and the moment it is seen.
      waits.push_back(static_cast<int>(engine::Time::time() - lastAt + 0.5f));
      lastAt = engine::Time::time();
    }
  }
  EXPECT_EQ(waits, (std::vector<int>{2, 4, 8, 16, 32}));
  // Five loads have failed by now. The sixth, just begun, is allowed to land.
  EXPECT_EQ(manager->curRetryFull, 5);
  Frames(2);
  EXPECT_EQ(manager->curRetryFull, 0) << "a load that lands resets the sequence";
}

TEST_F(AdManagerTest, LateFirstAppOpenIsNotShown) {
  // A load of 12 seconds outlasts the 10 second start-up wait. The last 12 frames below carry the
  // clock past 13 seconds, so the advert has had time to land and must still stay unshown.
  ads->settings.loadSeconds = 12;
  Create();
  Frames(4 * 10 + 1);
  EXPECT_TRUE(manager->IsAOAShowed) << "the start-up wait gave up";
  EXPECT_TRUE(engine.Get<KeltoExtension::ScreenHooks>().IsAOAShowed());
  Frames(4 * 3);
  EXPECT_EQ(ads->ShowCount(AdFormat::AppOpen), 0);
}

TEST_F(AdManagerTest, FirstAppOpenShowsWithinTheLimitAndEndsTheStartUpPhase) {
  Create();
  Frames(1);
  EXPECT_EQ(ads->ShowCount(AdFormat::AppOpen), 1);
  EXPECT_FALSE(manager->IsAOAShowed);
  Frames(8);
  EXPECT_TRUE(manager->IsAOAShowed);
}

TEST_F(AdManagerTest, ReturningToTheApp) {
  KeltoExtension::DateTime now(2024, 5, 1, 12, 0, 0, KeltoExtension::DateTimeKind::Utc);
  // The lambda reads now by reference, so assigning to now moves this clock. Stepping frames
  // doesn't, which keeps the two kinds of time apart in this test.
  KeltoExtension::DateTime::SetClock([&] { return now; });
  Create();
  Frames(4 * 20);  // past the app-open, inter/reward/app-open spacing
  const int shown = ads->ShowCount(AdFormat::AppOpen);

  manager->IsAdsLeaveApp = true;  // focus went to an advert
  engine.application().focusChanged(true);
  Frames(1);
  EXPECT_EQ(ads->ShowCount(AdFormat::AppOpen), shown);
  EXPECT_FALSE(manager->IsAdsLeaveApp);

  engine.application().focusChanged(true);
  Frames(8);
  ASSERT_EQ(ads->ShowCount(AdFormat::AppOpen), shown + 1);
  manager->IsAdsLeaveApp = false;  // no advert involved in the next returns
  now = now.AddSeconds(3);
  engine.application().focusChanged(true);
  Frames(8);
  EXPECT_EQ(ads->ShowCount(AdFormat::AppOpen), shown + 1) << "within 5 s of the last return";
  // Now 6 seconds after the previous return and 9 after the one that showed an advert, so the 5
  // second limit is past from either.
  now = now.AddSeconds(6);
  engine.application().focusChanged(true);
  Frames(1);
  EXPECT_EQ(ads->ShowCount(AdFormat::AppOpen), shown + 2);
  EXPECT_EQ(std::get<1>(calls.back()), "app_unpause");
  // Drops the lambda before the local it refers to goes away.
  KeltoExtension::DateTime::SetClock({});
}

TEST_F(AdManagerTest, RemoteSettingsKeepDefaultsForMissingKeys) {
  // The setting arrives as JSON text inside a string, here with a trailing carriage return that
  // the parse has to put up with.
  remote->values = nlohmann::json{{"test_android", "{\"TimeBetweenShowFull\": 30}\r"}};
  auto* go = engine::GameObject::Create("Remote");
  auto* config = go->AddComponent<API::RemoteConfig::RemoteConfigManager>();
  Create();
  Frames(6);
  ASSERT_TRUE(config->IsFetchedDatas);
  ASSERT_TRUE(manager->SettingComplete);
  // Comparing whole objects checks that each other field kept its default, both in memory and in
  // the store.
  AdsRemoteSetting expected;
  expected.TimeBetweenShowFull = 30;
  EXPECT_EQ(nlohmann::json(manager->RemoteSettings), nlohmann::json(expected));
  EXPECT_EQ(nlohmann::json::parse(store->GetString("Settings")), nlohmann::json(expected));
}


struct FirstLoginCase {
  const char* name;
  bool skipOnFirstLogin;  // the remote setting
  bool skippedBefore;     // stored by an earlier launch
  int shown;
};
void PrintTo(const FirstLoginCase& c, std::ostream* os) { *os << c.name; }

class FirstLoginTest : public AdManagerTest, public ::testing::WithParamInterface<FirstLoginCase> {};

// Asked to, the very first launch goes without the start-up app-open advert; every later one
// shows it.
TEST_P(FirstLoginTest, TheStartUpAppOpenIsSkippedOnlyOnTheFirstLogin) {
  AdsRemoteSetting settings;
  settings.SkipAOAInFirstTimeLogin = GetParam().skipOnFirstLogin;
  Stored::SetValue(AdSavedSettings::Settings, settings);
  if (GetParam().skippedBefore) Stored::SetBool(AdSavedSettings::IsSkippedAOA, true);
  Create();
  Frames(2);
  EXPECT_EQ(ads->ShowCount(AdFormat::AppOpen), GetParam().shown);
  // The mark matches the remote setting in all three cases: not set when not asked, set by this
  // launch in first, and left standing in later.
  EXPECT_EQ(Stored::GetBool(AdSavedSettings::IsSkippedAOA, false),
            GetParam().skipOnFirstLogin);
}

INSTANTIATE_TEST_SUITE_P(Launches, FirstLoginTest,
                         ::testing::Values(FirstLoginCase{"not_asked", false, false, 1},
                                           FirstLoginCase{"first", true, false, 0},
                                           FirstLoginCase{"later", true, true, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

// The app-open advert covers the banner while it shows, and the banner comes back after.
TEST_F(AdManagerTest, TheBannerReturnsAfterTheAppOpenAdvert) {
  // Create isn't used because it runs two frames, and the banner has to be asked for before the
  // app-open gets its chance.
  manager = engine::GameObject::Create("Ads")->AddComponent<AdManager>();
  manager->ShowBanner();
  ASSERT_TRUE(ads->IsBannerVisible());
  int frames = 0;
  while (!ads->IsShowing(AdFormat::AppOpen) && frames++ < 8) Frames(1);
  ASSERT_TRUE(ads->IsShowing(AdFormat::AppOpen));
  Frames(1);
  EXPECT_FALSE(ads->IsBannerVisible());
  Frames(4 * 2);
  ASSERT_FALSE(ads->IsShowing(AdFormat::AppOpen));
  EXPECT_TRUE(ads->IsBannerVisible());
}

struct ShownCountCase {
  const char* name;
  const char* key;
  void (*show)(AdManager&);
};
void PrintTo(const ShownCountCase& c, std::ostream* os) { *os << c.name; }

class ShownCountTest : public AdManagerTest, public ::testing::WithParamInterface<ShownCountCase> {};

// The stored counts of closed adverts stop at 3.
TEST_P(ShownCountTest, CountsUpToThree) {
  Create();
  std::vector<int> counts;
  for (int i = 0; i < 4; ++i) {
    // Closing an interstitial restarts the cooldown, so without this wait the next round would be
    // skipped and the count wouldn't move.
    PassCooldown();
    GetParam().show(*manager);
    Frames(4 * 2);
    counts.push_back(store->GetInt(GetParam().key));
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 3}));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ShownCountTest,
    ::testing::Values(
        ShownCountCase{"interstitial", AdSavedSettings::NumInterShowed,
                       [](AdManager& m) { m.ShowFull("next_room", [] {}); }},
        ShownCountCase{"rewarded", AdSavedSettings::NumRewardShowed,
                       [](AdManager& m) { m.ShowRewardedVideo("skip", [](bool) {}); }}),
    [](const auto& param) { return std::string(param.param.name); });

// A rewarded advert that fails to load is asked for again three times, then no more.
TEST_F(AdManagerTest, RewardedLoadFailuresRetryThreeTimes) {
  // Far more failures than loads, so it is the retry limit that ends the sequence and not a
  // success. All four loads fit in three seconds, while the interstitial's 2, 4 and 8 second waits
  // would take 14.
  ads->FailNextLoads(AdFormat::Rewarded, 100);
  Create();
  Frames(10);
  EXPECT_EQ(ads->LoadCount(AdFormat::Rewarded), 1 + 3);
  EXPECT_FALSE(manager->IsRewardedReady());
}

// An advert loading on one engine's clock is never waited for on another's.
TEST(AdMediationProviderTest, EachEngineKeepsItsOwnProvider) {
  engine::Engine first;
  auto* installed = API::Ads::AdMediationService::Install(
      std::make_unique<API::Ads::SimulatedAdMediation>(services_test::FastAds()));
  {
    // A new engine becomes the current one, and leaving the block hands that back to first.
    engine::Engine second;
    EXPECT_NE(&API::Ads::AdMediationService::Current(), installed);
  }
  EXPECT_EQ(&API::Ads::AdMediationService::Current(), installed);
}

}  // namespace
