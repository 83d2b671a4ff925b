/*
 * Checks start-up, the count of login days, the rating request and the store page against an
 * engine whose clock, time zone and URL opener the fixture controls. The code under test keeps its
 * progress in PlayerDatas, so calls within a test build on one another: a launch is judged against
 * the login saved by the one before, and a rating request by how many came earlier. The rating
 * screen is reached only through a hook, which lets a test stand in for it or leave it unset.
 */
#include "kit/game_extensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "kit/player_datas.h"
#include "kit/screen_hooks.h"
#include "kit_test_support.h"

namespace KeltoExtension {
namespace {

class GameExtensionsTest : public kit_test::KitTest {
 protected:
  GameExtensionsTest() {
    app.urlOpener = [this](const std::string& url) { opened.push_back(url); };
    engine::Log::Get().Clear();
  }

  engine::Application& app = engine.application();
  ScreenHooks& hooks = engine.Get<ScreenHooks>();
  std::vector<std::string> opened;
  // POSIX zone strings count hours west of Greenwich, so the minus sign means three hours ahead of
  // UTC. LocalAt relies on the same offset; change both together.
  kit_test::ScopedTimeZone zone{"TST-3"};
  kit_test::ScopedClock clock;
};

// Local wall-clock readings at UTC+3, handed to the clock as UTC.
DateTime LocalAt(int y, int mo, int d, int h, int mi) {
  // Working in ticks lets the shift cross midnight: 00:30 on 2 January becomes 21:30 on 1 January
  // in UTC.
  return DateTime(DateTime(y, mo, d, h, mi).Ticks() - 3 * DateTime::TicksPerHour,
                  DateTimeKind::Utc);
}

TEST_F(GameExtensionsTest, OnGameStartLogsSetsTheScreenAndCountsTheDay) {
  app.screenRefreshRate = 90;
  app.screenNeverSleeps = false;
  clock.utc = LocalAt(2024, 5, 1, 9, 0);
  GameExtensions::OnGameStart();
  EXPECT_TRUE(engine::Log::Get().Contains("<color=#00FF00>KeltoExtension init game</color>"));
  EXPECT_EQ(app.targetFrameRate, 90);
  EXPECT_TRUE(app.screenNeverSleeps);
  EXPECT_TRUE(GameExtensions::IsFirstSessionInDay());
  EXPECT_EQ(PlayerDatas::DayLogin(), 1);
}

TEST_F(GameExtensionsTest, LoginDaysCountLocalDatesAndIgnoreAClockSetBack) {
  const struct {
    DateTime now;
    bool firstInDay;
    int days;
  } launches[] = {
      {LocalAt(2024, 1, 1, 10, 0), true, 1},     // first launch ever
      {LocalAt(2024, 1, 1, 23, 0), false, 1},    // same date
      {LocalAt(2024, 1, 2, 0, 30), true, 2},     // past local midnight: still Jan 1 in UTC
      {LocalAt(2023, 12, 31, 12, 0), false, 2},  // clock set back
      {LocalAt(2024, 1, 2, 8, 0), true, 3},      // the set-back launch became the last login
  };
  // The rows form one history and their order matters, because nothing is reset between them. Row
  // four saves 31 December as the last login without adding a day, so 2 January is a later date
  // again in row five and the count goes from 2 to 3.
  for (const auto& l : launches) {
    clock.utc = l.now;
    GameExtensions::CheckFirstSession();
    EXPECT_EQ(GameExtensions::IsFirstSessionInDay(), l.firstInDay) << l.now.ToString();
    EXPECT_EQ(PlayerDatas::DayLogin(), l.days) << l.now.ToString();
    EXPECT_EQ(PlayerDatas::LastTimeLogin().ToString(), l.now.ToLocalTime().ToString());
  }
}

TEST_F(GameExtensionsTest, RatingScreenOpensOnFirstAndFifthRequestOnly) {
  std::vector<std::function<void()>> screens;
  // Keeps the close callback instead of running it, so the test decides when the screen closes and
  // can see that finish waits until then.
  hooks.openRatingScreen = [&](std::function<void()> onClose) {
    screens.push_back(std::move(onClose));
  };
  int finished = 0;
  std::vector<int> openedOn;
  for (int call = 1; call <= 7; ++call) {
    const size_t before = screens.size();
    const int finishedBefore = finished;
    GameExtensions::RateApp([&] { ++finished; });
    if (screens.size() > before) {
      openedOn.push_back(call);
      EXPECT_EQ(finished, finishedBefore) << "finish waits for the screen to close";
      screens.back()();
    }
    // Whichever way a request went, finish has now run exactly once: inside RateApp if no screen
    // opened, or through the stored callback if one did.
    EXPECT_EQ(finished, finishedBefore + 1) << "call " << call;
  }
  EXPECT_EQ(openedOn, (std::vector<int>{1, 5}));
  // Requests are counted whether or not they open the screen.
  EXPECT_EQ(PlayerDatas::RateCount(), 7);
}

TEST_F(GameExtensionsTest, RatedAppOrMissingScreenRunsFinishAtOnce) {
  int shown = 0, finished = 0;
  // No hook is set at this point, so the request logs the lack of a screen and finishes within the
  // call.
  GameExtensions::RateApp([&] { ++finished; });
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(engine::Log::Get().Contains("no rating screen"));
  GameExtensions::RateApp();  // no finish given

  // Makes the next request a first one again, which would normally open the screen. That leaves
  // the rated flag as the only reason for shown to stay 0.
  PlayerDatas::SetRateCount(0);
  PlayerDatas::SetIsRatedApp(true);
  hooks.openRatingScreen = [&](std::function<void()>) { ++shown; };
  GameExtensions::RateApp([&] { ++finished; });
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(finished, 2);
}

TEST_F(GameExtensionsTest, StorePageUsesTheHostSettingAndAnEncodedIdentifier) {
  // Mixes characters that must be escaped with some that must not. The space, plus and slash
  // become %20, %2B and %2F, and é becomes its two UTF-8 bytes, %C3%A9; dot, tilde, underscore and
  // hyphen pass through.
  app.identifier = "com.studio.my game+1/é~_-";
  GameExtensions::OpenGoogleStore();
  // The trailing slash must not be doubled when the path is added.
  app.SetSetting("store_host", "http://localhost:8080/");
  GameExtensions::OpenGoogleStore();
  EXPECT_EQ(
      opened,
      (std::vector<std::string>{
          "https://play.google.com/store/apps/details?id=com.studio.my%20game%2B1%2F%C3%A9~_-",
          "http://localhost:8080/store/apps/details?id=com.studio.my%20game%2B1%2F%C3%A9~_-",
      }));
  // Opening the store page is enough to mark the app as rated.
  EXPECT_TRUE(PlayerDatas::IsRatedApp());
}

TEST_F(GameExtensionsTest, ProductNameAndEdgeLength) {
  app.productName = "Parkour Climb 3D";
  EXPECT_EQ(GameExtensions::ProductNameSimplified(), "parkour_climb_3d");

  const engine::Vector2 edge[] = {{0, 0}, {3, 4}, {3, 5}};
  // Sums squared lengths, not lengths: 3² + 4² = 25 for the first step and 1 for the second. A
  // single point has no step, hence 0 below.
  EXPECT_FLOAT_EQ(GameExtensions::GetTotalSquareMagnitude(edge), 26);
  EXPECT_FLOAT_EQ(GameExtensions::GetTotalSquareMagnitude(std::span(edge, 1)), 0);
}

}  // namespace
}  // namespace KeltoExtension
