// Boosters and their offers in the real session: when each offer rule opens the gift popup,
// what accepting it through a rewarded advert gives and for how long, what a failed advert
// leaves, pickup points and coins.
#include <gmock/gmock.h>

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "game/boosters/block_popup_area_z.h"
#include "game/boosters/coin_z.h"
#include "game/boosters/get_point_z.h"
#include "game/boosters/value_booster.h"
#include "game/flow/booster_manager_z.h"
#include "game/flow/booster_z.h"
#include "game/flow/data/vehicle_data_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/screens/gift_gui_z.h"
#include "game/screens/lose_gui_z.h"
#include "game/screens/save_game_gui_z.h"
#include "game/screens/take_damage_effect_z.h"
#include "services/ads/ad_manager.h"
#include "services/ads/simulated_ad_mediation.h"
#include "tests/game/flow/flow_test_support.h"

namespace flow_test {
namespace {

using KeltoExtension::GUI::GUIController;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The offer table's actions steer it from outside, so its helpers are public.
class BoosterFlowTest : public FlowTest {
 public:
  void SetUp() override {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return player().IsActivated; }));
    gift = GUIController::Ins()->GetGUI<GiftGUIZ>();
    ASSERT_NE(gift, nullptr);
  }

  BoosterManagerZ& boosters() { return *BoosterManagerZ::Ins(); }

  // Steps frames, noting the offer of every opening of the gift popup.
  void Step(int frames = 1, const std::function<void()>& eachFrame = {}) {
    for (int i = 0; i < frames; ++i) {
      if (eachFrame) eachFrame();
      engine.Step(kFrame);
      NoteOffers();
    }
  }
  void Seconds(double s, const std::function<void()>& eachFrame = {}) {
    Step(static_cast<int>(s / kFrame + 0.5), eachFrame);
  }
  void NoteOffers() {
    const size_t n = engine::Log::Get().Count("Open gift gi");
    for (; opened_ < n; ++opened_) offers.push_back(gift->id);
  }
  // Moving time as the player's move event counts it, frame by frame.
  void Move(double s) {
    Seconds(s, [] { PlayerZ::OnMove(); });
  }
  void Die() { PlayerZ::OnDead(); }
  // Reaches room 2 through its checkpoint and closes the reward popup it brings.
  void ReachRoom2() {
    checkpoint(1).OnPlayerEnter(player());
    Seconds(1);
    GUIController::Ins()->Close("CheckPointCGUIZ");
    Seconds(0.5);
  }
  void InSpeedRoom() { CheckPointZ::OnReachRoom(checkpoint(1).Data); }
  void Decline() {
    gift->OnClickClose();
    Seconds(1.5);
  }
  void Fall() {
    player().SetPosition(engine::Vector3(0, 40, 8), engine::Quaternion(1, 0, 0, 0));
    Seconds(2);
  }
  bool Open() const { return gift->isPaused; }
  bool ShieldAsked() {
    bool shown = false, answered = false;
    boosters().CheckShowShield([&](bool s) {
      answered = true;
      shown = s;
    });
    Step();
    if (Open()) Decline();
    EXPECT_TRUE(answered);
    return shown;
  }
  bool AdsReady() {
    return RunUntil([] {
      auto* ads = API::Ads::AdManager::Ins();
      return ads && ads->IsAdsInited && ads->IsRewardedReady();
    });
  }
  std::vector<std::string> Logged(std::string_view name) const {
    std::vector<std::string> out;
    for (const auto& e : analytics->events)
      if (e["event"] == name) out.push_back(e["params"].dump());
    return out;
  }

  GiftGUIZ* gift = nullptr;
  std::vector<std::string> offers;

 private:
  size_t opened_ = 0;
};

struct OfferCase {
  const char* name;
  std::function<void(BoosterFlowTest&)> act;
  std::vector<std::string> offers;
};
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class OfferRuleTest : public BoosterFlowTest, public ::testing::WithParamInterface<OfferCase> {};

// Each rule opens its offer exactly when it says, and nothing else opens.
TEST_P(OfferRuleTest, OpensExactlyItsOffers) {
  BoosterManagerZ& m = boosters();
  m.timeToShowSpeed = {20, 10};
  m.numDieToShowShield = {1, 3};
  GetParam().act(*this);
  NoteOffers();
  EXPECT_EQ(offers, GetParam().offers);
}

const OfferCase kOfferCases[] = {
    {"speed_not_before_the_room_time",
     [](BoosterFlowTest& t) {
       t.InSpeedRoom();
       t.Move(19.5);
     },
     {}},
    {"speed_after_the_room_time",
     [](BoosterFlowTest& t) {
       t.InSpeedRoom();
       t.Move(20.5);
     },
     {"speed"}},
    {"speed_time_by_deaths_the_last_entry_serving_more",
     [](BoosterFlowTest& t) {
       t.InSpeedRoom();
       t.Die();
       t.Die();
       t.Move(10.5);
     },
     {"speed"}},
    {"speed_once_a_room_also_when_declined",
     [](BoosterFlowTest& t) {
       t.InSpeedRoom();
       t.Move(21);
       t.Decline();
       t.Move(40);
     },
     {"speed"}},
    {"speed_not_in_a_room_without_it",
     [](BoosterFlowTest& t) { t.Move(30); },  // w1_room1 offers no speed
     {}},
    {"speed_not_while_the_speed_booster_runs",
     [](BoosterFlowTest& t) {
       t.InSpeedRoom();
       t.boosters().UseBooster(t.boosters().speedBooster, "button");
       t.Move(15);
     },
     {}},
    {"death_takes_ten_seconds_off_the_moving_time",
     [](BoosterFlowTest& t) {
       t.InSpeedRoom();
       t.Move(25);  // offered at 20, the time starts again
       t.Decline();
       t.InSpeedRoom();
       t.Move(15);
       t.Die();  // 15 - 10 = 5, then the threshold is 10
       t.Move(4.5);
     },
     {"speed"}},
    {"fall_help_when_falling_fast", [](BoosterFlowTest& t) { t.Fall(); }, {"jetpack"}},
    {"no_fall_help_for_falling_inside_a_blocking_area",
     [](BoosterFlowTest& t) {
       engine::GameObject* area = engine::GameObject::Create("Block");
       area->transform().SetPosition({0, 20, 8});
       auto* box = area->AddComponent<engine::BoxCollider>();
       box->SetSize({6, 50, 6});
       box->SetIsTrigger(true);
       area->AddComponent<BlockPopupAreaZ>();
       t.Fall();
       EXPECT_EQ(t.boosters().BlockCount, 1);
     },
     {}},
    {"deadly_ground_offers_inside_a_blocking_area_too",
     [](BoosterFlowTest& t) {
       t.boosters().BlockCount = 1;
       PlayerZ::OnHitTrapGround();
       t.Step();
     },
     {"jetpack"}},
    {"fall_help_paced_by_its_delay",
     [](BoosterFlowTest& t) {
       PlayerZ::OnHitTrapGround();
       t.Step();
       t.Decline();
       t.Seconds(50);  // the next one is 60 s after the first
       PlayerZ::OnHitTrapGround();
       t.Step();
     },
     {"jetpack"}},
    {"no_offer_over_one_already_up",
     [](BoosterFlowTest& t) {
       bool got = false;
       BoosterManagerZ::OpenGift({"pickup", "", "", 0, nullptr}, [&got] { got = true; });
       PlayerZ::OnHitTrapGround();  // a fall-help offer is due
       t.Step();
       t.gift->GetReward();
       EXPECT_TRUE(got) << "the first offer kept its action";
     },
     {"pickup"}},
    {"shield_at_the_listed_death_counts_only",
     [](BoosterFlowTest& t) {
       EXPECT_FALSE(t.ShieldAsked()) << "no death yet";
       t.Die();
       EXPECT_TRUE(t.ShieldAsked());
       EXPECT_FALSE(t.ShieldAsked()) << "once a life";
       t.Die();
       EXPECT_FALSE(t.ShieldAsked()) << "second death";
       t.Die();
       EXPECT_TRUE(t.ShieldAsked());
     },
     {"shield", "shield"}},
    {"room_counters_start_again_in_a_new_room",
     [](BoosterFlowTest& t) {
       t.Die();
       t.Move(50);  // w1_room1: no speed offer, but the time counts
       t.ReachRoom2();
       EXPECT_EQ(t.boosters().numPlayerDieInRoom, 0);
       EXPECT_FALSE(t.ShieldAsked());
       t.Move(19.5);
     },
     {}},
};
INSTANTIATE_TEST_SUITE_P(Rules, OfferRuleTest, ::testing::ValuesIn(kOfferCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Declined fall-help offers come 60, 90 and 120 s apart; taking one brings the delay back to 30.
TEST_F(BoosterFlowTest, DeclinedFallHelpComesLaterAndTakenComesBack) {
  std::vector<double> at;
  const double start = engine::Time::time();
  const auto tryFor = [&](double seconds, bool take) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      PlayerZ::OnHitTrapGround();
      Step();
      if (!Open()) continue;
      at.push_back(engine::Time::time() - start);
      if (take)
        gift->GetReward();
      else
        gift->OnClickClose();
      Seconds(1.5);
    }
  };
  tryFor(280, false);
  ASSERT_EQ(at.size(), 4u);
  EXPECT_NEAR(at[1] - at[0], 60, 0.1);
  EXPECT_NEAR(at[2] - at[1], 90, 0.1);
  EXPECT_NEAR(at[3] - at[2], 120, 0.1);
  at.clear();
  tryFor(200, true);  // the last declined one set 150 s; taking resets to 30
  ASSERT_GE(at.size(), 2u);
  EXPECT_NEAR(at[1] - at[0], 30, 0.1);
}

// Accepted through a rewarded advert: the booster runs its time of game time (a pausing popup
// holds it), then ends; the offer and the booster are logged.
TEST_F(BoosterFlowTest, AcceptedOfferRunsTheBoosterForItsGameTime) {
  ASSERT_TRUE(AdsReady());
  BoosterZ* speed = boosters().speedBooster;
  ASSERT_NE(speed, nullptr);
  std::vector<bool> states;
  engine::Subscription sub =
      BoosterManagerZ::OnUpdateBoosterState.Subscribe([&](BoosterZ* b, bool on) {
        if (b == speed) states.push_back(on);
      });
  bool finished = false;
  boosters().ShowGetBooster(speed, [&] { finished = true; });
  Step();
  EXPECT_THAT(offers, ElementsAre("speed"));
  EXPECT_TRUE(boosters().isShowingAds);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);

  gift->OnClickGet();
  ASSERT_TRUE(RunUntil([&] { return finished; }, 10));
  EXPECT_TRUE(player().IsSpeedUp);
  EXPECT_TRUE(boosters().IsBoosting(*speed));
  EXPECT_FALSE(boosters().isShowingAds);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

  // 0.5 s of game time gone; 1 s left after these, whatever the popup's real seconds.
  Seconds(speed->TimeUse - 1.5);
  GUIController::Ins()->Open<LoseGUIZ>();
  Seconds(5);
  EXPECT_TRUE(boosters().IsBoosting(*speed)) << "paused by a popup";
  GUIController::Ins()->Close<LoseGUIZ>();
  Seconds(0.5);
  EXPECT_TRUE(player().IsSpeedUp);
  Seconds(1);
  EXPECT_FALSE(player().IsSpeedUp);
  EXPECT_FALSE(boosters().IsBoosting(*speed));
  EXPECT_THAT(states, ElementsAre(true, false));
  EXPECT_THAT(Logged("show_rewarded_ads"),
              ElementsAre(R"({"has_ads":"True","placement":"speed"})"));
  EXPECT_THAT(Logged("use_booster"),
              ElementsAre(R"({"id":"speed","placement":"popup","room":"w1_room1","view":"tps"})"));
}

// A fall-help vehicle taken on its offer: equipped, logged, run with the fly booster whose end
// takes it off.
TEST_F(BoosterFlowTest, TakenFallHelpEquipsTheVehicleForTheFlyBooster) {
  ASSERT_TRUE(AdsReady());
  PlayerZ::OnHitTrapGround();
  Step();
  ASSERT_THAT(offers, ElementsAre("jetpack"));
  gift->OnClickGet();
  ASSERT_TRUE(RunUntil([&] { return !boosters().isShowingAds; }, 10));
  CharacterGraphicZ& graphic = *player().graphic.Get();
  ASSERT_NE(graphic.CurrentVehicle, nullptr);
  EXPECT_EQ(graphic.CurrentVehicle->ID, "jetpack");
  EXPECT_TRUE(boosters().IsBoosting(*boosters().flyBooster));
  EXPECT_EQ(boosters().timeShowFly, 0);
  EXPECT_THAT(
      Logged("use_vehicle"),
      ElementsAre(R"({"id":"jetpack","placement":"popup","room":"w1_room1","view":"tps"})"));
  EXPECT_THAT(Logged("use_booster"), IsEmpty());
  Seconds(boosters().flyBooster->TimeUse + 1.0);
  EXPECT_FALSE(boosters().IsBoosting(*boosters().flyBooster));
  EXPECT_EQ(graphic.CurrentVehicle, nullptr);
}

// An advert that fails or is closed early pays nothing; the offer stays until closed, and then
// play goes on.
TEST_F(BoosterFlowTest, FailedAdvertPaysNothingAndPlayGoesOn) {
  ASSERT_TRUE(AdsReady());
  auto& mediation =
      dynamic_cast<API::Ads::SimulatedAdMediation&>(API::Ads::AdMediationService::Current());
  BoosterZ* speed = boosters().speedBooster;
  bool finished = false;
  boosters().ShowGetBooster(speed, [&] { finished = true; });
  Step();

  gift->OnClickGet();  // closed before its reward
  Seconds(0.3);
  ASSERT_TRUE(mediation.IsShowing(API::Ads::AdFormat::Rewarded));
  mediation.FailNextLoads(API::Ads::AdFormat::Rewarded, 100);
  mediation.CloseEarly(API::Ads::AdFormat::Rewarded);
  Seconds(1);
  ASSERT_FALSE(API::Ads::AdManager::Ins()->IsRewardedReady());
  gift->OnClickGet();  // none to show
  Seconds(1);
  EXPECT_TRUE(Open());
  EXPECT_FALSE(boosters().IsBoosting(*speed));
  EXPECT_FALSE(player().IsSpeedUp);
  EXPECT_FALSE(finished);

  gift->OnClickClose();
  ASSERT_TRUE(RunUntil([&] { return finished; }, 10));
  Seconds(0.5);
  EXPECT_FALSE(Open());
  EXPECT_FALSE(boosters().isShowingAds);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(player().IsActivated);
  EXPECT_THAT(Logged("use_booster"), IsEmpty());
  bool askedClose = false;
  for (const auto& e : analytics->events)
    askedClose |=
        e["event"] == "show_interstitial_ads" && e["params"]["placement"] == "close_get_speed";
  EXPECT_TRUE(askedClose);
}

// A booster point offers its booster on every entry until taken; taken, it hides for good.
TEST_F(BoosterFlowTest, BoosterPointOffersUntilTakenThenHides) {
  StoreUnlocked({"FEATURE_UNLOCKED_w1_room2"});
  gameplay().GoToLastRoom();
  Seconds(0.5);
  engine::GameObject* go = engine::GameObject::Find("Brook Hop Speed Point");
  ASSERT_NE(go, nullptr);
  auto* point = go->GetComponent<GetBoosterPointZ>();
  ASSERT_NE(point, nullptr);
  const auto enter = [&] {
    WalkInto(go->transform());
    Seconds(0.2);
  };
  const auto leave = [&] {
    WalkOut();
    Seconds(0.2);
  };

  enter();
  EXPECT_THAT(offers, ElementsAre("speed"));
  Seconds(1);
  EXPECT_THAT(offers, ElementsAre("speed")) << "once an entry";
  Decline();
  leave();
  enter();
  EXPECT_THAT(offers, ElementsAre("speed", "speed"));
  gift->GetReward();
  Seconds(0.5);
  EXPECT_FALSE(point->IsShown());
  EXPECT_THAT(Logged("use_booster"),
              ElementsAre(R"({"id":"speed","placement":"map","room":"w1_room2","view":"tps"})"));
  leave();
  Seconds(boosters().speedBooster->TimeUse + 1.0);
  enter();
  EXPECT_EQ(offers.size(), 2u);
  EXPECT_FALSE(point->IsShown()) << "stays hidden after the booster ends";
}

// A skin point unlocks its skin when the player comes near and hides once it is owned, from
// wherever; a vehicle point hides while the player rides.
TEST_F(BoosterFlowTest, SkinAndVehiclePointsFollowOwnershipAndRiding) {
  StoreUnlocked(
      {"FEATURE_UNLOCKED_w1_room2", "FEATURE_UNLOCKED_w1_room3", "FEATURE_UNLOCKED_w1_room4",
       "FEATURE_UNLOCKED_w1_room5"});
  gameplay().GoToLastRoom();
  Seconds(0.5);
  auto* skinPoint = engine::GameObject::Find("Old Ladder Skin Point")->GetComponent<GetSkinPointZ>();
  auto* vehiclePoint = engine::GameObject::Find("Stone Ledges Jetpack Point")->GetComponent<GetVehiclePointZ>();
  ASSERT_NE(skinPoint, nullptr);
  ASSERT_NE(vehiclePoint, nullptr);
  EXPECT_FALSE(skinPoint->shopData->IsUnlocked());
  EXPECT_TRUE(skinPoint->IsShown());
  WalkInto(skinPoint->transform());
  Seconds(0.2);
  EXPECT_TRUE(skinPoint->shopData->IsUnlocked());
  EXPECT_THAT(offers, ElementsAre("skin_green"));
  Decline();
  skinPoint->shopData->Own("");
  EXPECT_FALSE(skinPoint->IsShown());

  player().graphic.Get()->SetVehicle(vehiclePoint->currentVehicle);
  EXPECT_FALSE(vehiclePoint->IsShown());
  player().graphic.Get()->RemoveVehicle();
  EXPECT_TRUE(vehiclePoint->IsShown());
}

// Coins on the way: each pays its value into the stored balance once, with a gain event.
TEST_F(BoosterFlowTest, CoinsPayIntoTheStoredBalanceOnce) {
  std::vector<CoinZ*> coins;
  engine.world().FindObjectsOfType(coins, false);
  ASSERT_GE(coins.size(), 3u);
  std::vector<int> gains;
  engine::Subscription sub = DataManagerZ::OnGetCoin.Subscribe([&](int q) { gains.push_back(q); });
  const int before = data().Coin();
  int value = 0;
  for (int i = 0; i < 3; ++i) {
    WalkInto(coins[static_cast<size_t>(i)]->transform());
    Seconds(0.2);
    WalkInto(coins[static_cast<size_t>(i)]->transform());  // again: already taken
    Seconds(0.2);
    value += coins[static_cast<size_t>(i)]->rewardValue;
    EXPECT_FALSE(coins[static_cast<size_t>(i)]->gameObject().activeSelf());
  }
  EXPECT_EQ(engine::Prefs::GetInt("coin", 0), before + value);
  EXPECT_THAT(gains, ElementsAre(1, 1, 1));
}

// An offer that may be bought shows its price; the coins spent grant it like an advert would.
TEST_F(BoosterFlowTest, GiftBoughtWithCoinsIsGranted) {
  data().SetCoin(12);
  int granted = 0;
  gift->SetUp("coins_offer", "", "", 5, nullptr, true, [&] { ++granted; });
  gift->Open();
  Seconds(0.5);
  BuyButtonZ& buy = *gift->buyButton.Get();
  ASSERT_TRUE(buy.gameObject().activeInHierarchy());
  EXPECT_EQ(buy.priceText.Get()->text(), "5");
  buy.OnClick();
  Seconds(0.5);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(data().Coin(), 7);
  EXPECT_FALSE(Open());
  gift->SetUp("free_offer", "", "", 0, nullptr, false, nullptr);
  EXPECT_FALSE(buy.gameObject().activeSelf());
}

// A real death counts in the room; the revive taken on its advert comes with the shield.
TEST_F(BoosterFlowTest, RevivedPlayerRunsTheShieldAfterARealDeath) {
  ASSERT_TRUE(AdsReady());
  player().Die(true, false);
  EXPECT_EQ(boosters().numPlayerDieInRoom, 1);
  Seconds(2.1);
  auto* revive = GUIController::Ins()->GetGUI<ReviveGUIZ>();
  ASSERT_TRUE(revive->isPaused);
  revive->OnClickReviveButton();
  ASSERT_TRUE(RunUntil([] { return player().IsAlive; }, 10));
  EXPECT_TRUE(boosters().IsBoosting(*boosters().shieldBooster));
  EXPECT_TRUE(player().IsInvincible);
  EXPECT_THAT(
      Logged("use_booster"),
      ElementsAre(R"({"id":"shield","placement":"Revive","room":"w1_room1","view":"tps"})"));
  EXPECT_THAT(offers, IsEmpty());
}

// The red flash: in on game time, held on real time, out on game time; a paused game holds it.
TEST_F(BoosterFlowTest, DamageFlashFollowsItsClocks) {
  std::vector<TakeDamageEffectZ*> effects;
  engine.world().FindObjectsOfType(effects);
  ASSERT_EQ(effects.size(), 1u);
  TakeDamageEffectZ& flash = *effects[0];
  const auto alpha = [&] { return flash.effectImage.Get()->color().a; };
  EXPECT_FLOAT_EQ(alpha(), 0);

  flash.Play();
  Seconds(flash.timeAppear + 0.05);
  EXPECT_FLOAT_EQ(alpha(), 1);
  Seconds(flash.timeStay + flash.timeDisapear + 0.1);
  EXPECT_FLOAT_EQ(alpha(), 0);

  engine::Time::SetTimeScale(0);
  flash.Play();
  Seconds(1);
  EXPECT_FLOAT_EQ(alpha(), 0) << "paused";
  engine::Time::SetTimeScale(1);
  Seconds(flash.timeAppear + 0.05);
  EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST(ValueBoosterTest, GrowsWithTheLevelAndSignsOnlyAGain) {
  const struct {
    float value, increase;
    int level;
    float expected;
    const char* prefix;
  } cases[] = {{1.5f, 0.5f, 0, 1.5f, "+"},
               {1.5f, 0.5f, 3, 3, "+"},
               {0, 0, 4, 0, ""},
               {-2, 1, 1, -1, ""},
               {-2, 1, 3, 1, "+"}};
  for (const auto& c : cases) {
    FloatBooster f;
    f.boostValue = c.value;
    f.levelIncreaseValue = c.increase;
    EXPECT_FLOAT_EQ(f.GetBoostValue(c.level), c.expected) << c.value << " @" << c.level;
    EXPECT_EQ(f.GetDescriptionPrefix(c.level), c.prefix);
    IntBooster i;
    i.boostValue = static_cast<int32_t>(c.value * 2);
    i.levelIncreaseValue = static_cast<int32_t>(c.increase * 2);
    EXPECT_EQ(i.GetBoostValue(c.level), static_cast<int32_t>(c.expected * 2));
  }
}

}  // namespace
}  // namespace flow_test
