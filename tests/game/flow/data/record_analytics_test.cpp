/*
 * Checks when analytics are sent relative to the records' own events. A spy service writes chosen
 * analytics calls into the log that the fixture already uses for unlock, own and use events, so
 * one list shows the order of both. The fixture installs the spy, adds the logger and its remote
 * config component, steps the engine and then empties the log before a test begins.
 */
#include <gmock/gmock.h>

#include "engine/core/game_object.h"
#include "flow_data_test_support.h"
#include "game/flow/data/list_shop_data_z.h"
#include "game/flow/data/room_data_z.h"
#include "game/flow/data/skin_data_z.h"
#include "services/analytics/analytics_logger.h"
#include "services/analytics/analytics_service.h"
#include "services/remote_config/remote_config_manager.h"

using ::testing::ElementsAre;

namespace flow_data_test {
namespace {

// Writes the records' analytics into the same log as their events, so the order shows.
class SpyService : public API::LogEvent::AnalyticsService {
 public:
  // Keeps a reference to the fixture's log, so the service must be uninstalled before that log is
  // destroyed.
  explicit SpyService(std::vector<std::string>& log) : log_(log) {}
  void LogEvent(std::string_view name, const std::vector<API::LogEvent::Parameter>& ps) override {
    // Other analytics calls are dropped so that they cannot disturb the compared order. The names
    // let through must carry text parameters only, as std::get throws for another type.
    if (name != "own" && name != "reach_room") return;
    std::string line = "log " + std::string(name);
    for (auto& p : ps) line += " " + p.name + "=" + std::get<std::string>(p.value);
    log_.push_back(line);
  }

 private:
  std::vector<std::string>& log_;
};

class RecordAnalyticsTest : public FlowDataTest {
 protected:
  RecordAnalyticsTest() {
    API::LogEvent::AnalyticsService::Install(std::make_unique<SpyService>(events));
    auto* go = engine::GameObject::Create("Services");
    // The fetched flag is set before the engine steps, so the components see the config as ready
    // during that step.
    go->AddComponent<API::RemoteConfig::RemoteConfigManager>()->IsFetchedDatas = true;
    go->AddComponent<API::LogEvent::AnalyticsLogger>();
    engine.Step(0.25);
    events.clear();
  }
  // This destructor runs before the base members go, while the spy's reference to the log is still
  // good.
  ~RecordAnalyticsTest() override { API::LogEvent::AnalyticsService::Uninstall(); }
};

TEST_F(RecordAnalyticsTest, OwnLogsAfterOwningAndBeforeWearingEveryTime) {
  ListShopDataZ skins;
  skins.ID = "skins";
  auto& robot = Make<SkinDataZ>("robot");
  // Loaded content links record and list both ways; here both links are made by hand, and the "use
  // skins" line depends on them.
  robot.Manager = &skins;
  skins.Datas = {&robot};
  robot.Own("shop");
  robot.Own("shop");
  // The second call finds the robot unlocked and skips that event, but owning, logging and wearing
  // all happen again.
  EXPECT_THAT(events,
              ElementsAre("unlock robot", "own robot", "log own id=robot", "use skins robot",
                          "own robot", "log own id=robot", "use skins robot"));
}

TEST_F(RecordAnalyticsTest, ReachLogsRoomAndViewThenUnlocks) {
  auto& room = Make<RoomDataZ>("r3");
  room.Reach();
  // With nothing stored the first visit reports tps; a stored 0 turns the second into fps. Both
  // visits log first and unlock afterwards, though the room is already open the second time.
  store.SetInt("is_tps", 0);
  room.Reach();
  EXPECT_THAT(events, ElementsAre("log reach_room room_id=r3 view=tps", "unlock r3",
                                  "log reach_room room_id=r3 view=fps", "unlock r3"));
  EXPECT_TRUE(room.IsUnlocked());
}

TEST_F(RecordAnalyticsTest, WithoutALoggerRecordsStillWork) {
  engine::GameObject::Destroy(API::LogEvent::AnalyticsLogger::Ins());
  // The engine is stepped after Destroy so that the removal is finished before the instance is
  // checked for null.
  engine.Step(0.25);
  ASSERT_EQ(API::LogEvent::AnalyticsLogger::Ins(), nullptr);
  auto& room = Make<RoomDataZ>("r1");
  room.Reach();
  EXPECT_THAT(events, ElementsAre("unlock r1"));
}

}  // namespace
}  // namespace flow_data_test
