// Checkpoints, the catch-up of skipped rooms, world gates and the reward popup, on the shipped
// worlds.
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/world_gate_z.h"
#include "game/screens/bonus_pointer_z.h"
#include "game/screens/check_point_cgui_z.h"
#include "game/screens/flash_gui_z.h"
#include "kit/player_datas.h"
#include "services/remote_config/api_remote_data.h"
#include "tests/game/flow/flow_test_support.h"

namespace flow_test {
namespace {

using ::testing::ElementsAre;

// Records what a listener of OnReachRoom sees, as the event arrives: the room's ID and the
// checkpoint count read inside the callback. The tests compare this with ReachedRooms(), which is
// built from the analytics events, because the two differ when skipped rooms are caught up.
class CheckpointFlowTest : public FlowTest {
 protected:
  CheckpointFlowTest() {
    // Subscribing in the constructor puts the listener in place before Boot, so a reach announced
    // during loading would show up in the lists too. The count has to be read here: read after the
    // touch, it could not tell whether it rose before or after the announcement.
    reachSub = CheckPointZ::OnReachRoom.Subscribe([this](RoomDataZ* room) {
      reached.push_back(room ? room->ID : "null");
      countAtReach.push_back(data().CheckPointCount());
    });
  }
  engine::Subscription reachSub;
  std::vector<std::string> reached;  // OnReachRoom, in order
  std::vector<int> countAtReach;     // the checkpoint count its listeners read
};

// How the player touches the checkpoint.
enum class Touch { Direct, Trigger };

// Direct calls the handler at once, within this call. Trigger merely moves the player into the
// volume, so nothing is reached until a following Run lets physics find the overlap and report it.
void TouchCheckpoint(Touch how, CheckPointZ& cp) {
  if (how == Touch::Direct)
    cp.OnPlayerEnter(player());
  else
    WalkInto(cp.transform());
}

class FirstTouchTest : public CheckpointFlowTest, public ::testing::WithParamInterface<Touch> {};

// Both ways of touching must give the same single reach. The Run after a direct call matters as
// well: it gives any repeated or delayed report time to show.
TEST_P(FirstTouchTest, LockedCheckpointIsReachedOnceAndNeverAgain) {
  ASSERT_TRUE(Boot());
  CheckPointZ& room2 = checkpoint(1);
  ASSERT_FALSE(room2.Data->IsUnlocked());
  ASSERT_FALSE(Lit(room2));
  // Read after Boot, so the checks below are relative and do not depend on the count the game
  // starts with.
  const int count = data().CheckPointCount();

  TouchCheckpoint(GetParam(), room2);
  Run(0.5);  // fixed steps and trigger dispatch while the player stands in the volume

  EXPECT_THAT(ReachedRooms(), ElementsAre("w1_room2"));
  EXPECT_THAT(reached, ElementsAre("w1_room2"));
  EXPECT_THAT(countAtReach, ElementsAre(count + 1)) << "counted before the reach is announced";
  EXPECT_TRUE(room2.Data->IsUnlocked());
  EXPECT_TRUE(Lit(room2));
  // An assert rather than an expect, as the next line dereferences the effect.
  ASSERT_NE(room2.effect.Get(), nullptr);
  EXPECT_GT(room2.effect.Get()->particleCount(), 0) << "no burst at the pad";
  EXPECT_EQ(data().CheckPointCount(), count + 1);
  EXPECT_EQ(rooms().GetCurrentRoom(), &room2);

  // Leaving first makes the second touch a real new entry for the trigger path; a player who
  // stayed inside would give physics nothing new to report. The lists must then still hold one
  // room each and the count must stay at count + 1.
  WalkOut();
  Run(0.2);
  TouchCheckpoint(GetParam(), room2);
  Run(0.5);
  EXPECT_EQ(ReachedRooms().size(), 1u);
  EXPECT_EQ(reached.size(), 1u);
  EXPECT_EQ(data().CheckPointCount(), count + 1);
}

// Runs the test once per path. The lambda supplies the test name's suffix, which has to be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Paths, FirstTouchTest, ::testing::Values(Touch::Direct, Touch::Trigger),
                         [](const auto& p) {
                           return p.param == Touch::Direct ? "OnPlayerEnter" : "TriggerVolume";
                         });

// A level object on a volume of its own, counting what the player's trigger manager tells it.
class VolumeProbe : public engine::Component,
                    public IPlayerEnterTriggerZ,
                    public IPlayerExitTriggerZ {
 public:
  void OnPlayerEnter(PlayerZ&) override { ++enters; }
  void OnPlayerExit(PlayerZ&) override { ++exits; }
  int enters = 0, exits = 0;
};

// The teleport replays and the engine's own trigger calls report the same entry and exit.
TEST_F(CheckpointFlowTest, TeleportsInAndOutOfAVolumeGiveOneEnterAndOneExitEach) {
  ASSERT_TRUE(Boot());
  engine::GameObject* volume = engine::GameObject::Create("Probe");
  volume->transform().SetPosition({0, 1.5f, 7});
  auto* box = volume->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize({2, 3, 2});
  auto* probe = volume->AddComponent<VolumeProbe>();
  // Some steps with the volume in place show that the player's starting spot lies outside it;
  // otherwise the first WalkInto would not be the first entry.
  Run(0.2);
  ASSERT_EQ(probe->enters, 0);

  // Expected values: after walking in, round 1 has 1 enter and 0 exits, and round 2 has 2 enters
  // and 1 exit. After walking out the two counters are equal again. The second round shows that an
  // exit leaves the volume ready for a new entry.
  for (int round = 1; round <= 2; ++round) {
    WalkInto(volume->transform());
    Run(0.5);
    EXPECT_EQ(probe->enters, round);
    EXPECT_EQ(probe->exits, round - 1);
    WalkOut();
    Run(0.5);
    EXPECT_EQ(probe->enters, round);
    EXPECT_EQ(probe->exits, round);
  }
}

// With rooms 1 and 2 of world 2 open, touching room 5 must also open rooms 3 and 4. The catch-up
// reaches analytics and the checkpoints' lights, but OnReachRoom fires for the touched room alone
// and the count rises by 1, not by 3.
TEST_F(CheckpointFlowTest, FarRoomReachesTheLockedRoomsBeforeItAndLightsTheirCheckpoints) {
  // The flags must be in the store before Boot, since the boot reads the save to decide where the
  // player continues.
  StoreFrontierWorld2(2);
  ASSERT_TRUE(Boot());
  ASSERT_EQ(rooms().rooms.size(), 8u);
  const int count = data().CheckPointCount();

  checkpoint(4).OnPlayerEnter(player());

  // ElementsAre also checks the order: the touched room comes first, then the skipped ones from
  // the lowest up.
  EXPECT_THAT(ReachedRooms(), ElementsAre("w2_room5", "w2_room3", "w2_room4"));
  EXPECT_THAT(reached, ElementsAre("w2_room5"));
  // Indexes count from 0, so 0 to 4 are rooms 1 to 5: the two open from the save, the two caught
  // up and the one touched.
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_TRUE(checkpoint(i).Data->IsUnlocked()) << i;
    EXPECT_TRUE(Lit(checkpoint(i))) << i;
  }
  EXPECT_EQ(data().CheckPointCount(), count + 1);
  EXPECT_EQ(rooms().GetCurrentRoom(), &checkpoint(4));
}

// Splits the catch-up in two: Go places the player without unlocking anything, and the rooms
// between are reached when the trigger volume is entered.
TEST_F(CheckpointFlowTest, TeleportFarAheadThenTouchingItsCheckpointReachesTheRoomsBetween) {
  StoreFrontierWorld2(2);
  ASSERT_TRUE(Boot());
  CheckPointZ& room5 = checkpoint(4);

  // Go within the loaded world acts inside the call, so the position can be checked before a
  // single frame is stepped.
  gameplay().Go(room5.Data);
  // Placed at the room's start, which is clear of its checkpoint: nothing reached yet.
  EXPECT_NEAR(player().transform().position().z, room5.StartPoint.Get()->position().z, 1e-3);
  Run(0.3);
  EXPECT_TRUE(ReachedRooms().empty());
  // The one load is the boot's own; a second would mean that Go reloaded a world that was already
  // there.
  EXPECT_EQ(engine::Log::Get().Count("Load World:"), 1u);

  WalkInto(room5.transform());
  Run(0.3);
  EXPECT_THAT(ReachedRooms(), ElementsAre("w2_room5", "w2_room3", "w2_room4"));
  for (const char* id : {"w2_room3", "w2_room4", "w2_room5"})
    EXPECT_EQ(engine::Prefs::GetInt(std::string("FEATURE_UNLOCKED_") + id, 0), 1) << id;
}

// The counterpart of the test above: the room belongs to a world that is not loaded, so Go has to
// load it first and the placing can be checked only after that.
TEST_F(CheckpointFlowTest, GoToARoomOfAnotherWorldLoadsThatWorldAndPlacesThePlayerThere) {
  StoreFrontierWorld2(2);
  ASSERT_TRUE(Boot());
  // The first world's list at index 2 is its third room, which is checkpoint(2) once World 1 is
  // loaded.
  RoomDataZ* w1room3 = data().Worlds->Datas.front()->Datas.at(2);

  gameplay().Go(w1room3);
  // The log counts from the start of the test, so the boot's load is number 1 and this one is
  // number 2.
  ASSERT_TRUE(RunUntilLoaded(2));

  EXPECT_EQ(activeScene(), "World 1");
  const engine::Vector3 at = player().transform().position();
  // Looked up after the load because checkpoint() goes through the room manager current at the
  // time of the call; one taken before would belong to World 2.
  const engine::Vector3 start = checkpoint(2).StartPoint.Get()->position();
  EXPECT_NEAR(at.x, start.x, 1e-3);
  EXPECT_NEAR(at.z, start.z, 1e-3);
}

TEST_F(CheckpointFlowTest, WorldGateLoadsItsWorldOnEveryEntry) {
  ASSERT_TRUE(Boot());
  // Finds the gate anew for each entry, because every load replaces the scene and a kept pointer
  // would refer to the old one. The assert inside leaves only the lambda; the test itself goes on
  // and then fails at the load it waits for.
  const auto enterGate = [this] {
    auto* gate = engine.world().FindObjectOfType<WorldGateZ>();
    ASSERT_NE(gate, nullptr);
    gate->OnPlayerEnter(player());
  };
  enterGate();
  // Checked before any frame is stepped: the unlock is saved on entry, not when the new world has
  // loaded.
  EXPECT_EQ(engine::Prefs::GetInt("world_unlocked_world_2", 0), 1);
  ASSERT_TRUE(RunUntilLoaded(2));
  EXPECT_EQ(activeScene(), "World 2");

  // Back to the first room of the first world, so that the same gate can be entered again, now
  // with its world unlocked. This is load number 3.
  gameplay().Go(data().Worlds->Datas.front()->Datas.front());
  ASSERT_TRUE(RunUntilLoaded(3));
  ASSERT_EQ(activeScene(), "World 1");

  // Already unlocked: the gate loads all the same.
  enterGate();
  ASSERT_TRUE(RunUntilLoaded(4));
  EXPECT_EQ(activeScene(), "World 2");
  // The world's ID in the searched text leaves out the boot and the way back, so the gate's two
  // entries are what is counted.
  EXPECT_EQ(engine::Log::Get().Count("Load World: world_2"), 2u);
}

// The second entry comes 0.1 s after the first, while the flash still covers the change. Both
// requests must get through, hence two load lines and not one.
TEST_F(CheckpointFlowTest, SecondGateEntryDuringTheFlashStillLoads) {
  ASSERT_TRUE(Boot());
  auto* gate = engine.world().FindObjectOfType<WorldGateZ>();
  ASSERT_NE(gate, nullptr);
  gate->OnPlayerEnter(player());
  Run(0.1);
  gate->OnPlayerEnter(player());
  Run(1.0);
  EXPECT_EQ(engine::Log::Get().Count("Load World: world_2"), 2u);
}

TEST_F(CheckpointFlowTest, RewardPopupOpensOnRealTimeWhileThePauseHoldsGameTime) {
  ASSERT_TRUE(Boot());
  auto& screens = KeltoExtension::GUI::GUIController::Ins()->instantiatedGUIs;
  // Looks the popup up at each use, since it does not exist until it is first opened; null stands
  // for not created yet.
  const auto popup = [&]() -> CheckPointCGUIZ* {
    auto it = screens.find("CheckPointCGUIZ");
    return it == screens.end() ? nullptr : dynamic_cast<CheckPointCGUIZ*>(it->second.Get());
  };
  const auto shown = [&] { return popup() && popup()->gameObject().activeSelf(); };
  ASSERT_FALSE(shown());
  // A time scale of 0 plays the part of a pause. Run still steps whole frames of real time, so
  // whatever moves from here on does so on real time.
  engine::Time::SetTimeScale(0);

  checkpoint(1).OnPlayerEnter(player());
  // Still closed after 0.3 s and open after 0.5 s: the popup's delay must end between the two.
  Run(0.3);
  EXPECT_FALSE(shown());
  Run(0.2);
  ASSERT_TRUE(shown());
  EXPECT_EQ(popup()->coinReward, CheckPointZ::kCoinReward);
  ASSERT_NE(popup()->rewardCoinText.Get(), nullptr);
  EXPECT_EQ(popup()->rewardCoinText.Get()->text(), "+2");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  // Paid once the show animation has ended, still paused.
  EXPECT_EQ(data().Coin(), 0);
  Run(0.5);
  EXPECT_EQ(data().Coin(), CheckPointZ::kCoinReward);

  // The pointer's place picks the multiplier (2 outside every range); an advert pays it again.
  BonusPointerZ* pointer = popup()->pointer.Get();
  ASSERT_NE(pointer, nullptr);
  // The running animation would move the needle between setting its place and reading the
  // multiplier.
  pointer->StopAnim();
  engine::Transform& needle = *pointer->pointer.Get();
  // These places are read against the ranges of the shipped popup, not against ranges set by the
  // test: -80 gives 3, the middle gives 5, and -150 and 400 lie outside and give 2.
  for (const auto& [x, multiplier] : {std::pair{-150.0f, 2}, {-80.0f, 3}, {0.0f, 5}, {400.0f, 2}}) {
    needle.SetLocalPosition({x, 0, 0});
    EXPECT_EQ(pointer->GetMultiplier(), multiplier) << x;
  }
  // The loop left the needle at 400, where the multiplier is 2. Back in the middle it is 5, which
  // the sum below relies on.
  needle.SetLocalPosition({0, 0, 0});
  popup()->OnClickMoreCoin();
  ASSERT_TRUE(RunUntil([&] { return !shown(); }, 10));
  // The plain reward was paid once already and the advert adds five times as much, so 1 + 5 = 6
  // rewards: 2 + 10 = 12 coins.
  EXPECT_EQ(data().Coin(), CheckPointZ::kCoinReward * 6);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}


// A range holds both its ends; where two ranges share a border the earlier one in the list wins.
// The flash rises from clear to cover, runs its callback once under the cover, then clears and
// closes, on real time.
TEST_F(CheckpointFlowTest, FlashCoversTheChangeFromClearToClear) {
  ASSERT_TRUE(Boot());
  auto* flash = KeltoExtension::GUI::GUIController::Ins()->Open<FlashGUIZ>();
  ASSERT_NE(flash, nullptr);
  engine::ui::Image* image = flash->fadeImage.Get();
  ASSERT_NE(image, nullptr);
  // With game time stopped, the fade can go on only if it runs on real time.
  engine::Time::SetTimeScale(0);
  std::vector<float> alphaAtFinish;
  // Stores the cover's alpha at each call instead of a flag: the list's length tells how often the
  // callback ran and its value how far the cover had come.
  flash->Fade([&] { alphaAtFinish.push_back(image->color().a); });
  Frames(1);
  EXPECT_LT(image->color().a, 0.2f) << "starts clear";
  // Half-way through the fade-in the alpha should be near the middle; the wide bounds leave the
  // shape of the curve open.
  Run(flash->timeFadeIn / 2);
  EXPECT_GT(image->color().a, 0.2f);
  EXPECT_LT(image->color().a, 0.8f);
  // The two extra frames make up for Run rounding to whole frames, so the fade-in has surely ended
  // while the stay has not.
  Run(flash->timeFadeIn / 2 + 2 * kFrame);
  EXPECT_FLOAT_EQ(image->color().a, 1);
  EXPECT_TRUE(alphaAtFinish.empty()) << "the cover stays a moment first";
  Run(flash->timeStay);
  EXPECT_THAT(alphaAtFinish, ElementsAre(1.0f)) << "once, under the full cover";
  // The 0.1 s beyond the fade-out leaves time for the screen to close itself, and a second
  // callback would show up by then.
  Run(flash->timeFadeOut + 0.1);
  EXPECT_THAT(alphaAtFinish, ElementsAre(1.0f));
  EXPECT_FLOAT_EQ(image->color().a, 0);
  EXPECT_FALSE(flash->gameObject().activeSelf());
}

using BonusPointerTest = ContentTest;

TEST_F(BonusPointerTest, TakesTheFirstRangeHoldingItsPlace) {
  engine::GameObject* go = engine::GameObject::Create("Pointer");
  auto* bonus = go->AddComponent<BonusPointerZ>();
  engine::GameObject* needle = engine::GameObject::Create("Needle", &go->transform());
  bonus->pointer = &needle->transform();
  // The ranges touch on purpose: -50 belongs to the first two and must give 3, and 50 belongs to
  // the last two and must give 5. At -100.5 and 100.5 no range holds the place, so the result is
  // the default of 2.
  bonus->config = {{-100, -50, 3}, {-50, 50, 5}, {50, 100, 4}};
  const struct {
    float x;
    int multiplier;
  } cases[] = {{-100, 3}, {-50, 3}, {0, 5}, {50, 5}, {100, 4}, {-100.5f, 2}, {100.5f, 2}};
  for (const auto& c : cases) {
    needle->transform().SetLocalPosition({c.x, 0, 0});
    EXPECT_EQ(bonus->GetMultiplier(), c.multiplier) << "x " << c.x;
  }
}

// One setting of the rating gate; `asked` is how much the stored rating count should grow when the
// popup opens once.
struct RatingCase {
  const char* name;
  int checkpoints;
  bool useRate;  // the remote switch
  int asked;
};
// GoogleTest finds this by name lookup and prints the case's name in place of its raw bytes.
void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.name; }

class RatingGateTest : public FlowTest, public ::testing::WithParamInterface<RatingCase> {};

// The reward popup asks for a rating from the second checkpoint on, when the remote allows it.
TEST_P(RatingGateTest, RewardPopupAsksForARatingPastTheFirstCheckpoint) {
  ASSERT_TRUE(Boot());
  auto* remote = API::RemoteConfig::ApiRemoteData::Ins();
  ASSERT_NE(remote, nullptr);
  // Both inputs of the gate are set by hand after Boot, so nothing the boot did to them can decide
  // the result.
  remote->UseRate = GetParam().useRate;
  data().SetCheckPointCount(GetParam().checkpoints);
  // The check uses the difference, so a rating count that is not 0 at the start does no harm.
  const int before = KeltoExtension::PlayerDatas::RateCount();
  ASSERT_NE(KeltoExtension::GUI::GUIController::Ins()->Open<CheckPointCGUIZ>(), nullptr);
  EXPECT_EQ(KeltoExtension::PlayerDatas::RateCount() - before, GetParam().asked);
}

// The first two cases stand on either side of the limit, 1 and 2 checkpoints. The third has plenty
// of checkpoints, so only the switch can hold the question back.
INSTANTIATE_TEST_SUITE_P(Gates, RatingGateTest,
                         ::testing::Values(RatingCase{"first_checkpoint", 1, true, 0},
                                           RatingCase{"second_checkpoint", 2, true, 1},
                                           RatingCase{"remote_off", 5, false, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace flow_test
