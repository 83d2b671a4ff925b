/*
 * Checks what reaches analytics from the logger, the file writer and the attribution logger.
 * Events sent through the logger are held until the remote fetch has finished and go straight out
 * afterwards, so tests of later events call RunUntilFetched, step a frame and clear the recorded
 * events before they act. Advert events are raised directly through the manager's static events,
 * with no advert manager component or shown advert involved.
 */
#include "services/analytics/analytics_logger.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/error.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_extension.h"
#include "services/analytics/attribution_logger.h"
#include "services/analytics/file_analytics_service.h"
#include "services/remote_config/remote_config_manager.h"
#include "services_test_support.h"

namespace {

using API::Ads::AdManager;
using API::LogEvent::AnalyticsLogger;
using API::LogEvent::Parameter;
using API::RemoteConfig::RemoteConfigManager;

TEST(AnalyticsEventName, IsNormalisedBeforeSending) {
  // Letters become lower case and a run of other characters shrinks to one underscore, even at the
  // end: "Show -- Ads!!" gives show_ads_. Digits stay, and empty text stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {"Check_End_Gate", "check_end_gate"}, {"a b.c", "a_b_c"},
      {"use_booster", "use_booster"},       {"Show -- Ads!!", "show_ads_"},
      {"engagement 3.0", "engagement_3_0"}, {"", ""}};
  for (auto [in, out] : cases)
    EXPECT_EQ(API::LogEvent::AnalyticsExtension::ToAnalyticsEvent(in), out) << in;
}

TEST(FileAnalyticsService, WritesOneOrderedLinePerEvent) {
  engine::Engine engine;
  for (int i = 0; i < 3; ++i) engine.Step(0.25);
  const std::string path =
      ::testing::TempDir() + "analytics_" + std::to_string(::getpid()) + ".jsonl";
  {
    // The block closes the file before it is read back. Three steps of 0.25 put both events at t
    // 0.75.
    API::LogEvent::FileAnalyticsService file(path);
    file.LogEvent("ad_impression",
                  {Parameter("zeta", "z"), Parameter("alpha", 0.125), Parameter("mid", "m")});
    file.LogEvent("login", {});
  }
  std::ifstream in(path);
  std::string first, second, extra;
  ASSERT_TRUE(std::getline(in, first));
  ASSERT_TRUE(std::getline(in, second));
  EXPECT_FALSE(std::getline(in, extra));
  // Parameters keep the order they were passed in, zeta before alpha, rather than being sorted by
  // name.
  EXPECT_EQ(first,
            R"({"event":"ad_impression","params":{"zeta":"z","alpha":0.125,"mid":"m"},"t":0.75})");
  EXPECT_EQ(second, R"({"event":"login","params":{},"t":0.75})");
  std::remove(path.c_str());
}

TEST(FileAnalyticsService, AFileThatCannotBeWrittenIsReported) {
  // The inner catch checks the message, then rethrows so that EXPECT_THROW still sees the error.
  EXPECT_THROW(
      {
        try {
          API::LogEvent::FileAnalyticsService file("/proc/no_such_dir/a.jsonl");
        } catch (const engine::FatalError& e) {
          EXPECT_STREQ(e.what(),
                       "cannot write analytics to /proc/no_such_dir/a.jsonl: No such file or "
                       "directory");
          throw;
        }
      },
      engine::FatalError);

  engine::Engine engine;
  engine::Log::Get().Clear();
  // On Linux this device opens normally but fails writes for lack of space, so the trouble shows
  // at the first event and not in the constructor. Two failed events leave one log line.
  API::LogEvent::FileAnalyticsService full("/dev/full");
  EXPECT_FALSE(full.failed());
  full.LogEvent("login", {});
  full.LogEvent("login", {});
  EXPECT_TRUE(full.failed());
  EXPECT_EQ(engine::Log::Get().Count("cannot write analytics to /dev/full: No space left"), 1u);
}

class AnalyticsTest : public services_test::ServicesTest {
 protected:
  AnalyticsTest() {
    remote->latencySeconds = 1;  // each remote step answers a second later
    auto* go = engine::GameObject::Create("Services");
    manager = go->AddComponent<RemoteConfigManager>();
    logger = go->AddComponent<AnalyticsLogger>();
  }
  void RunUntilFetched() {
    // The limit of 100 frames turns a fetch that never ends into a failed test instead of a hang.
    for (int i = 0; i < 100 && !manager->IsFetchedDatas; ++i) Frames(1);
    ASSERT_TRUE(manager->IsFetchedDatas);
  }
  RemoteConfigManager* manager = nullptr;
  AnalyticsLogger* logger = nullptr;
};

TEST_F(AnalyticsTest, EventsWaitForTheFetchThenGoOutInOrder) {
  logger->LogEvent("Check_End_Gate", Parameter("gate", "3"));
  logger->LogEvent("replay");
  bool initDone = false;
  logger->WaitForAnalyticsInit([&] { initDone = true; });
  Frames(2);
  EXPECT_TRUE(analytics->events.empty());
  EXPECT_FALSE(analytics->collectionEnabled);

  RunUntilFetched();  // the held tasks resume later in the frame that sets the flag
  EXPECT_TRUE(initDone);
  EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"login", "check_end_gate", "replay"}));
  const double heldSentAt = analytics->events[1]["t"].get<double>();
  EXPECT_EQ(analytics->events[2]["t"].get<double>(), heldSentAt) << "held events go out together";
  EXPECT_EQ(analytics->events[1]["params"]["gate"], "3");
  EXPECT_TRUE(analytics->collectionEnabled);
  EXPECT_EQ(analytics->userProperties["sign_up_method"], "Google");
  EXPECT_EQ(analytics->sessionTimeoutSeconds, 1800);

  logger->LogEvent("revive", {Parameter("room", "2"), Parameter("cost", "ad")});
  ASSERT_EQ(analytics->events.size(), 4u) << "after the fetch an event goes out at once";
  EXPECT_EQ(analytics->events[3]["params"].dump(), R"({"room":"2","cost":"ad"})");
}

TEST_F(AnalyticsTest, NothingIsSentWhenTheFetchNeverHappens) {
  // The fixture has already added the components, but the dependency check runs later, so changing
  // the answer here still takes effect.
  remote->dependencies = API::RemoteConfig::DependencyStatus::UnavailableOther;
  logger->LogEvent("own");
  Frames(40);
  EXPECT_TRUE(analytics->events.empty());
  EXPECT_FALSE(analytics->collectionEnabled);
}

TEST_F(AnalyticsTest, TryLogOnlyOnAMatch) {
  RunUntilFetched();
  Frames(1);
  analytics->events.clear();
  // The event goes out only if the two numbers are equal: 2 against 3 sends nothing, 3 against 3
  // sends it.
  logger->TryLog("reach_room", 2, 3);
  logger->TryLog("reach_room", 3, 3);
  EXPECT_EQ(analytics->Names(), std::vector<std::string>{"reach_room"});
}

TEST_F(AnalyticsTest, ThirdDisplayOfAFormatLogsItsPassOnce) {
  RunUntilFetched();
  Frames(1);
  analytics->events.clear();
  // The third display logs the pass and the fourth adds nothing. Videos have a count of their own,
  // so two of them log nothing until the third below.
  for (int i = 0; i < 4; ++i) AdManager::OnInterShowed();
  for (int i = 0; i < 2; ++i) AdManager::OnVideoShowed();
  EXPECT_EQ(analytics->Names(), std::vector<std::string>{"impdau_inter_passed"});
  AdManager::OnVideoShowed();
  EXPECT_EQ(analytics->Count("impdau_reward_passed"), 1u);
}

TEST_F(AnalyticsTest, AdEventsCarryFormatPlacementAndRevenue) {
  RunUntilFetched();
  Frames(1);
  analytics->events.clear();
  AdManager::OnCallShowAds("rewarded", "revive", false);
  AdManager::OnShowAdsSucess("interstitial", "next_room");
  AdManager::OnClickAds("aoa", "first_open");
  AdManager::OnMediationAdsRevenuePaid({"revive", "NetA", "REWARDED", "unit-7", 0.25});
  ASSERT_EQ(analytics->events.size(), 4u);
  // The time is copied from the event itself, so the name, the parameters and their order are what
  // is being compared.
  EXPECT_EQ(
      analytics->events[0].dump(),
      R"({"event":"show_rewarded_ads","params":{"has_ads":"False","placement":"revive"},"t":)" +
          analytics->events[0]["t"].dump() + "}");
  EXPECT_EQ(analytics->events[1]["event"], "show_interstitial_ads_success");
  EXPECT_EQ(analytics->events[2]["event"], "click_aoa_ads");
  EXPECT_EQ(analytics->events[2]["params"]["placement"], "first_open");
  EXPECT_EQ(
      analytics->events[3]["params"].dump(),
      R"({"ad_platform":"simulated","ad_source":"NetA","ad_unit_name":"unit-7","currency":"USD",)"
      R"("value":0.25,"placement":"revive","country_code":"US","ad_format":"REWARDED"})");
}

TEST_F(AnalyticsTest, EngagementMilestonesOnePerFrame) {
  RunUntilFetched();
  Frames(1);
  analytics->events.clear();
  const float start = logger->timeOpen;
  // Steps whole seconds until the session is about 240 seconds old. With the clock at 5 and
  // timeOpen at 1, that is 240 - 5 + 1 = 236 frames. Only the 3 minute milestone is due by then.
  Frames(static_cast<int>(240 - engine::Time::unscaledTime() + start), 1.0);  // 4 minutes in
  EXPECT_EQ(analytics->Count("engagement_each_session"), 1u);
  EXPECT_EQ(analytics->events.back()["params"]["minute"], "3");

  // Moving the opening time back ages the session without more frames. Two milestones are now
  // overdue, and they go out one per frame, 5 and then 8.
  logger->timeOpen -= 5 * 60;  // about 9 minutes in: past 5 and 8 at once
  Frames(1);
  EXPECT_EQ(analytics->Count("engagement_each_session"), 2u);
  Frames(1);
  EXPECT_EQ(analytics->Count("engagement_each_session"), 3u);
  EXPECT_EQ(analytics->events.back()["params"]["minute"], "8");
  Frames(1);
  EXPECT_EQ(analytics->Count("engagement_each_session"), 3u);
}

TEST_F(AnalyticsTest, AttributionStartsWithTheAdsAndTracksRevenue) {
  auto* go = engine::GameObject::Create("Attribution");
  // The token is set before the first frame, and the check at the end makes sure it isn't written
  // to the log.
  go->AddComponent<API::LogEvent::AttributionLogger>()->AppToken = "secret-token-123";
  Frames(1);
  AdManager::OnInitilized();
  AdManager::OnMediationAdsRevenuePaid({"p", "NetA", "INTER", "u", 0.5});
  EXPECT_TRUE(attribution->started);
  EXPECT_EQ(attribution->revenueCount, 1);
  EXPECT_FALSE(engine::Log::Get().Contains("secret-token-123"));
}

}  // namespace
