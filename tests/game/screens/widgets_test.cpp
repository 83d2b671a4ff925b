// The play screen's widgets in the real session: booster buttons, reward and buy buttons clicked
// through the UI event system, coins flying into the coin bar, the inventory bar, the fly
// controls and the count-downs on their clock.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/booster_manager_z.h"
#include "game/flow/booster_z.h"
#include "game/items/item_data_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/screens/booster_button_z.h"
#include "game/screens/buy_button_z.h"
#include "game/screens/coin_bar_z.h"
#include "game/screens/count_down_z.h"
#include "game/screens/currency_gui_z.h"
#include "game/screens/inventory_ui_z.h"
#include "game/screens/play_gui_z.h"
#include "gui/widgets/jump_icon.h"
#include "services/ads/ad_manager.h"
#include "services/ads/simulated_ad_mediation.h"
#include "tests/game/flow/flow_test_support.h"

namespace widgets_test {
namespace {

using engine::Vector2;
using flow_test::data;
using KeltoExtension::GUI::GUIController;
using KeltoExtension::GUI::JumpIcon;

// Boots a full session for each test and waits in SetUp until the play screen takes taps, so that
// the tests can work on the real widgets at once. A test then changes coins, items or time, or
// raises one of the game's static events, and reads the widget's labels, colours and active
// groups. Widgets that it builds itself get their parts wired first and a frame to start up before
// they are expected to react. The time scale, the balance and the advert settings are shared by
// the whole session, so the order of steps within a test matters.
class WidgetsTest : public flow_test::FlowTest {
 protected:
  // A derived fixture that needs stored data has to write it before calling this, since the boot
  // happens here.
  void SetUp() override {
    ASSERT_TRUE(Boot());
    // Play starts once the loading screen has gone and the play screen is up.
    ASSERT_TRUE(RunUntil([] {
      auto* screen = GUIController::Ins()->GetGUI<PlayGUIZ>();
      return screen && screen->gameObject().activeInHierarchy() && flow_test::player().IsActivated;
    }));
    Run(1);  // its opening fade, during which it takes no taps
  }

  // Dereferences the screen, so it is valid only once SetUp has succeeded.
  PlayGUIZ& play() { return *GUIController::Ins()->GetGUI<PlayGUIZ>(); }
  // The first booster button found under the play screen.
  BoosterButtonZ& shieldButton() { return *play().gameObject().GetComponentInChildren<BoosterButtonZ>(); }
  API::Ads::SimulatedAdMediation& ads() {
    return dynamic_cast<API::Ads::SimulatedAdMediation&>(API::Ads::AdMediationService::Current());
  }

  // A finger down and up on the middle of the element, as the player taps it.
  void Tap(const engine::Component& c) {
    // Corners 0 and 2 lie opposite each other, so their average is the centre whatever the pivot
    // or scale.
    engine::Vector3 w[4];
    c.GetComponent<engine::ui::RectTransform>()->GetWorldCorners(w);
    const Vector2 p((w[0] + w[2]) * 0.5f);
    engine.input().TouchDown(0, p);
    Frames(1);
    engine.input().TouchUp(0, p);
    Frames(1);
  }
  static std::string Label(const engine::Ref<engine::ui::Text>& t) { return t.Get()->text(); }
  // A total since the fixture started, so tests compare it before and after a step.
  size_t Events(const char* name) const {
    size_t n = 0;
    for (const auto& e : analytics->events) n += e["event"] == name ? 1 : 0;
    return n;
  }
};

TEST_F(WidgetsTest, FreeBoosterButtonRunsItsCountdownOnGameTime) {
  BoosterButtonZ& button = shieldButton();
  ASSERT_NE(button.booster, nullptr);
  RewardButtonZ& reward = *button.rewardButton.Get();
  // The reward id is built from the booster's own id, which keeps the buttons of different
  // boosters apart.
  EXPECT_EQ(reward.ID(), "use_booster_" + button.booster->ID);
  // A price of 0 is what selects the free group checked next; with a price the button would show
  // coins or an advert.
  ASSERT_EQ(button.booster->Price, 0);
  EXPECT_TRUE(reward.freeGroup->activeSelf());
  EXPECT_FALSE(reward.adsGroup->activeSelf() || reward.buyGroup->activeSelf());
  EXPECT_FALSE(button.useGroup->activeSelf());

  Tap(reward);
  ASSERT_TRUE(BoosterManagerZ::Ins()->IsBoosting(*button.booster));
  EXPECT_EQ(Events("use_booster"), 1u);
  CountDownGroupZ& countDown = *button.countDown.Get();
  EXPECT_TRUE(button.useGroup->activeInHierarchy());
  // Locked while the booster runs, which is what makes the second tap below harmless.
  EXPECT_FALSE(reward.Interactable());
  // The count starts at the full time, and a second later shows one less.
  EXPECT_EQ(Label(countDown.timeText), std::to_string(button.booster->TimeUse));

  // Held while the game is paused: the label follows game time only.
  Run(1.0);
  EXPECT_EQ(Label(countDown.timeText), std::to_string(button.booster->TimeUse - 1));
  engine::Time::SetTimeScale(0);
  // Two seconds pass with the time scale at 0, and the label must not move.
  Run(2.0);
  EXPECT_EQ(Label(countDown.timeText), std::to_string(button.booster->TimeUse - 1));
  engine::Time::SetTimeScale(1);
  // One second of game time is already spent. With a time of 10, for example, 1 + (10 / 2 - 1) = 5
  // s, so the ring is half full; the tolerance covers the frames used by taps.
  Run(button.booster->TimeUse / 2.0 - 1);
  EXPECT_NEAR(countDown.progressImage->fillAmount(), 0.5f, 0.03f);

  // Taps on a running booster do nothing.
  Tap(reward);
  EXPECT_EQ(Events("use_booster"), 1u);

  // The other half plus a tenth of a second, to be past the end and not right on it.
  Run(button.booster->TimeUse / 2.0 + 0.1);
  EXPECT_FALSE(BoosterManagerZ::Ins()->IsBoosting(*button.booster));
  EXPECT_EQ(Label(countDown.timeText), "0");
  // The end swaps the groups back and lets the button be used again.
  EXPECT_FALSE(button.useGroup->activeSelf());
  EXPECT_TRUE(button.unuseGroup->activeSelf());
  EXPECT_TRUE(reward.Interactable());
}

// A badge shows its booster's time left only while that booster runs.
TEST_F(WidgetsTest, BoosterBadgeFollowsOnlyItsOwnBooster) {
  BoosterZ* shield = shieldButton().booster;
  engine::GameObject* go = engine::GameObject::Create("Badge");
  auto* badge = go->AddComponent<BoosterCountDownZ>();
  // Booster and count-down are wired before the first frame runs, in which the badge starts up and
  // hides its ring.
  badge->booster = shield;
  engine::GameObject* ring = engine::GameObject::Create("CountDown", &go->transform());
  badge->countDown = ring->AddComponent<CountDownGroupZ>();
  badge->countDown->timeText = ring->AddComponent<engine::ui::Text>();
  Frames(1);
  EXPECT_FALSE(ring->activeSelf());

  // A second booster with its own id. Its event reaches the badge as well and must be ignored.
  ShieldBoosterZ other;
  other.ID = "other";
  BoosterManagerZ::OnUpdateBoosterState(&other, true);
  EXPECT_FALSE(ring->activeSelf());
  // The event is raised directly, without the manager running a booster, so only the badge's
  // reaction is under test.
  BoosterManagerZ::OnUpdateBoosterState(shield, true);
  EXPECT_TRUE(ring->activeSelf());
  EXPECT_EQ(Label(badge->countDown->timeText), std::to_string(shield->TimeUse));
  BoosterManagerZ::OnUpdateBoosterState(shield, false);
  EXPECT_FALSE(ring->activeSelf());
}

TEST_F(WidgetsTest, PricedBoosterIsBoughtWithCoinsOrWatchedForAndAFailedAdvertGivesNothing) {
  BoosterButtonZ& button = shieldButton();
  RewardButtonZ& reward = *button.rewardButton.Get();
  BoosterManagerZ& boosters = *BoosterManagerZ::Ins();
  // 20 coins against a price of 50: too few to buy, so the advert group must show.
  data().SetCoin(20);
  reward.SetPrice(50);
  EXPECT_EQ(Label(reward.priceText), "50");
  EXPECT_TRUE(reward.adsGroup->activeSelf());
  EXPECT_FALSE(reward.buyGroup->activeSelf() || reward.freeGroup->activeSelf());
  ASSERT_TRUE(RunUntil([] { return API::Ads::AdManager::Ins()->IsRewardedReady(); }, 10));

  // The advert closes before its reward: nothing is paid or used, play goes on.
  ads().settings.grantReward = false;
  Tap(reward);
  // A fixed wait, since nothing is expected to happen that could be waited for.
  Run(3);
  EXPECT_FALSE(boosters.IsBoosting(*button.booster));
  EXPECT_EQ(data().Coin(), 20);
  // A failed advert must also give time back, or the game would stay frozen.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

  ads().settings.grantReward = true;
  ASSERT_TRUE(RunUntil([] { return API::Ads::AdManager::Ins()->IsRewardedReady(); }, 10));
  Tap(reward);
  // The booster starts with the reward, which comes after the tap, and the coins stay as they
  // were.
  ASSERT_TRUE(RunUntil([&] { return boosters.IsBoosting(*button.booster); }, 10));
  EXPECT_EQ(data().Coin(), 20);
  // The button takes no taps while the booster runs, so it has to run out before the purchase is
  // tried.
  ASSERT_TRUE(RunUntil([&] { return !boosters.IsBoosting(*button.booster); }, 30));

  // Enough coins now: the buy group shows and a tap spends them, without an advert.
  const int shows = ads().ShowCount(API::Ads::AdFormat::Rewarded);
  data().SetCoin(60);
  // The groups change as soon as the balance is set, with no frame in between.
  EXPECT_TRUE(reward.buyGroup->activeSelf());
  EXPECT_FALSE(reward.adsGroup->activeSelf());
  Tap(reward);
  EXPECT_TRUE(boosters.IsBoosting(*button.booster));
  // 60 - 50 = 10, taken by the tap itself.
  EXPECT_EQ(data().Coin(), 10);
  EXPECT_EQ(ads().ShowCount(API::Ads::AdFormat::Rewarded), shows);
}

TEST_F(WidgetsTest, ARewardButtonWithoutIdIgnoresClicks) {
  RewardButtonZ& reward = *shieldButton().rewardButton.Get();
  reward.SetID("");
  // Emptied first, so that exactly one message can be counted for the one tap.
  engine::Log::Get().Clear();
  Tap(reward);
  EXPECT_EQ(engine::Log::Get().Count("ID is Empty. Cant use this button."), 1u);
  EXPECT_EQ(Events("use_booster"), 0u);
}

TEST_F(WidgetsTest, BuyButtonBuysOnlyWhenTheBalanceCoversThePrice) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::ui::RectTransform>();
  // A canvas of its own with a high order, so that the tap lands on this button and not on a
  // canvas of lower order beneath it.
  canvas->AddComponent<engine::ui::Canvas>()->sortingOrder = 50;
  engine::GameObject* go = engine::GameObject::Create("Buy", &canvas->transform());
  go->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({200, 100});
  go->AddComponent<engine::ui::Image>();
  go->AddComponent<engine::ui::Button>();
  auto* buy = go->AddComponent<BuyButtonZ>();
  engine::GameObject* label = engine::GameObject::Create("Price", &go->transform());
  label->AddComponent<engine::ui::RectTransform>();
  buy->priceText = label->AddComponent<engine::ui::Text>();
  int bought = 0;
  // OnBuy is called only for a purchase that went through, so the counter tells bought from merely
  // tapped.
  buy->OnBuy = [&bought] { ++bought; };
  data().SetCoin(20);
  // One frame lets the new components start before the price is set.
  Frames(1);
  buy->SetPrice(30);
  EXPECT_EQ(Label(buy->priceText), "30");
  // Red marks a price above the balance, here 30 against 20.
  EXPECT_EQ(buy->priceText->color(), engine::Color(1, 0, 0, 1));

  Tap(*buy);
  EXPECT_EQ(bought, 0);
  EXPECT_EQ(data().Coin(), 20);

  data().SetCoin(40);
  // The colour follows the balance as it changes, without another SetPrice.
  EXPECT_EQ(buy->priceText->color(), engine::Color(1, 1, 1, 1));
  Tap(*buy);
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(data().Coin(), 10);
  // The purchase leaves 40 - 30 = 10 coins, less than the price, so the label is red again at
  // once.
  EXPECT_EQ(buy->priceText->color(), engine::Color(1, 0, 0, 1));
}

TEST_F(WidgetsTest, GainedCoinsFlyIntoTheBarOnRealTimeAndTheBarReadsTheStoredBalance) {
  CoinBarZ& bar = *GUIController::Ins()
                       ->GetGUI<CurrencyGUIZ>()
                       ->gameObject()
                       .GetComponentInChildren<CoinBarZ>();
  KeltoExtension::GUI::GetPointBar& flight = *bar.getPoint.Get();
  // Counts the icons under the bar, which are there only while they fly.
  const auto flying = [&flight] {
    std::vector<JumpIcon*> icons;
    flight.gameObject().GetComponentsInChildren(icons);
    return icons.size();
  };
  // Paused, as by the checkpoint popup that pays: the coins fly on real time.
  engine::Time::SetTimeScale(0);
  const int before = data().Coin();
  // Five coins carried by three icons: the first number is the amount, the second how many fly.
  data().GetCoin(5, 3);
  // The balance and the label are right at once; the flight is only for show, so nothing is lost
  // if it is cut short.
  EXPECT_EQ(engine::Prefs::GetInt("coin", 0), before + 5);
  EXPECT_EQ(Label(bar.coinText), std::to_string(before + 5));
  EXPECT_EQ(flying(), 3u);
  Run(2);
  EXPECT_EQ(flying(), 0u);
  // Each landing makes the target spring, and afterwards it must be back at its normal size.
  EXPECT_FLOAT_EQ(flight.destination->transform().localScale().x, 1);
  EXPECT_EQ(Label(bar.coinText), std::to_string(data().Coin()));
  EXPECT_EQ(data().Coin(), engine::Prefs::GetInt("coin", 0));

  // Each landing springs the counter; the finish comes after the third.
  int springs = 0, landed = 0, landedAtFinish = -1;
  // Driven directly, to see both callbacks. landedAtFinish stays -1 until the finish and then
  // keeps the number of landings so far, so 3 proves that the finish came last.
  flight.Get(3, bar.getCoinPosition->position(), [&landed] { ++landed; },
             [&] { landedAtFinish = landed; });
  // A landing replaces this tween, so a changed handle between two frames counts as one spring.
  // That relies on the icons landing in different frames.
  engine::Tween spring = flight.iconSeq;
  // Ends at the finish, or after 120 frames if it never comes; the check below then fails on -1.
  for (int i = 0; i < 120 && landedAtFinish < 0; ++i) {
    Frames(1);
    if (!(flight.iconSeq == spring)) {
      spring = flight.iconSeq;
      ++springs;
    }
  }
  EXPECT_EQ(landedAtFinish, 3);
  EXPECT_EQ(springs, 3);
  engine::Time::SetTimeScale(1);

  // No coins: the finish comes at once.
  bool done = false;
  // With nothing to fly no landing could trigger the finish, so it is called before Get returns.
  flight.Get(0, bar.getCoinPosition->position(), {}, [&done] { done = true; });
  EXPECT_TRUE(done);
}

TEST_F(WidgetsTest, InventoryBarAddsSlotsForNewKindsAndDropsThemWhenUsedUp) {
  InventoryUIZ& bar = *play().gameObject().GetComponentInChildren<InventoryUIZ>();
  auto* key = content.Load<ItemDataZ>("Datas/Items/item_key");
  // Switched off so that the key is counted and can run out; the last line of the test switches it
  // on again.
  key->InfinityQuantity = false;
  // The test must start without keys, or the first one collected would not add a slot.
  ASSERT_EQ(bar.GetItem(key), nullptr);
  const size_t kinds = bar.items.size();

  key->Collect(1);
  InventoryItemUIZ* slot = bar.GetItem(key);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(bar.items.size(), kinds + 1);
  EXPECT_EQ(Label(slot->quantityText), "1");
  std::vector<JumpIcon*> icons;
  bar.gameObject().GetComponentsInChildren(icons);
  // The collected key flies to the bar as an icon, besides the slot itself.
  EXPECT_EQ(icons.size(), 1u);

  key->Collect(2);
  // More of the same kind goes to the slot that is there: 1 + 2 = 3 and no second slot.
  EXPECT_EQ(bar.GetItem(key), slot);
  EXPECT_EQ(bar.items.size(), kinds + 1);
  EXPECT_EQ(Label(slot->quantityText), "3");
  Run(1.5);
  icons.clear();
  bar.gameObject().GetComponentsInChildren(icons);
  EXPECT_TRUE(icons.empty());

  ASSERT_TRUE(key->Consume(1));
  EXPECT_EQ(Label(slot->quantityText), "2");
  ASSERT_TRUE(key->Consume(2));
  // 3 - 1 - 2 = 0: the last one used takes the slot away, and the pointer held in slot must not be
  // used after that.
  EXPECT_EQ(bar.GetItem(key), nullptr);
  EXPECT_EQ(bar.items.size(), kinds);
  key->InfinityQuantity = true;
}

// A returning player's items are in the bar from the start; a restart empties it.
class StockedInventoryTest : public WidgetsTest {
 protected:
  void SetUp() override {
    // Stored before the base boots the game, so the bar finds three fish when it is first filled.
    engine::Prefs::SetInt("item_quantity_item_fish", 3);
    WidgetsTest::SetUp();
  }
};

TEST_F(StockedInventoryTest, OwnedItemsShowAtOnceAndARestartEmptiesTheBar) {
  InventoryUIZ& bar = *play().gameObject().GetComponentInChildren<InventoryUIZ>();
  InventoryItemUIZ* fish = bar.GetItem(content.Load<ItemDataZ>("Datas/Items/item_fish"));
  ASSERT_NE(fish, nullptr);
  EXPECT_EQ(Label(fish->quantityText), "3");
  // A kind the player does not own gets no empty slot.
  EXPECT_EQ(bar.GetItem(content.Load<ItemDataZ>("Datas/Items/item_key")), nullptr);

  GameplayManagerZ::OnRestart();
  // Gives the removed slot objects a frame to leave the parent before its children are counted.
  Frames(1);
  EXPECT_TRUE(bar.items.empty());
  EXPECT_EQ(bar.itemParent->childCount(), 0u);
}

TEST_F(WidgetsTest, PlayTimeReadsAsMinutesAndSeconds) {
  engine::GameObject* go = engine::GameObject::Create("Clock");
  auto* clock = go->AddComponent<TimeDisplayZ>();
  clock->timeText = go->AddComponent<engine::ui::Text>();
  engine::Prefs::SetInt("play_time", 61);
  Frames(1);  // its first frame shows the stored play time and subscribes
  EXPECT_EQ(clock->timeText->text(), "01:01");
  // Parts of a second are dropped, not rounded, so 59.9 reads 00:59. An hour reads 60:00, as there
  // is no hours field.
  const std::pair<float, const char*> cases[] = {
      {0, "00:00"}, {59.9f, "00:59"}, {125, "02:05"}, {3600, "60:00"}};
  for (const auto& [seconds, shown] : cases) {
    // The label changes within the event call, so no frame is needed before reading it.
    GameplayManagerZ::OnUpdatePlayTime(seconds);
    EXPECT_EQ(clock->timeText->text(), shown) << seconds;
  }
}

TEST_F(WidgetsTest, UpAndDownShowOnlyWhileFlyingOrSwimming) {
  PlayGUIZ& screen = play();
  engine::GameObject& fly = *screen.flyGroup.Get();
  engine::GameObject& normal = *screen.normalGroup.Get();
  EXPECT_FALSE(fly.activeSelf());
  EXPECT_TRUE(normal.activeSelf());

  // Raised as the character's graphics would, without making the player fly.
  CharacterGraphicZ::OnToggleFly(true);
  EXPECT_TRUE(fly.activeSelf());
  EXPECT_FALSE(normal.activeSelf());
  CharacterGraphicZ::OnToggleFly(false);
  EXPECT_FALSE(fly.activeSelf());

  // Swimming shows them; leaving the water hides them again.
  PlayerZ::OnToggleSwimControls(true);
  // The event above only switches the controls. The flag is set by hand, so that the player counts
  // as swimming when OffSwimming ends it.
  flow_test::player().IsSwimming = true;
  EXPECT_TRUE(fly.activeSelf());
  // This single call must clear the flag and bring the normal controls back.
  flow_test::player().OffSwimming();
  EXPECT_FALSE(fly.activeSelf());
  EXPECT_TRUE(normal.activeSelf());
  EXPECT_FALSE(flow_test::player().IsSwimming);
}

// A count-down that turns to its warning colour for the last three seconds and ends hidden.
TEST_F(WidgetsTest, TimeCounterWarnsForItsLastSecondsAndHidesAtTheEnd) {
  engine::GameObject* go = engine::GameObject::Create("Counter");
  auto* counter = go->AddComponent<TimeCounterZ>();
  counter->text = go->AddComponent<engine::ui::Text>();
  counter->warningColor = engine::Color(1, 0, 0, 1);
  int finished = 0;
  // Starts hidden, to show that CountDown brings the object up by itself.
  go->SetActive(false);
  counter->CountDown(5, [&finished] { ++finished; });
  EXPECT_TRUE(go->activeSelf());
  struct Step {
    double after;
    const char* label;
    bool warning;
  };
  // Each step adds to the time before: 0, 1.5, 2, 3 and 4 s have passed. The label rounds up, so
  // 3.5 s left reads "4", and the warning starts with exactly 3 s left.
  const Step steps[] = {{0, "5", false}, {1.5, "4", false}, {0.5, "3", true}, {1, "2", true},
                        {1, "1", true}};
  for (const Step& s : steps) {
    Run(s.after);
    SCOPED_TRACE(s.label);
    EXPECT_EQ(counter->text->text(), s.label);
    EXPECT_EQ(counter->text->color() == counter->warningColor, s.warning);
  }
  // 4 + 1.1 = 5.1 s, just past the end of the five.
  Run(1.1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(go->activeSelf());

  // Stopped early: hidden, without the finish.
  counter->CountDown(5, [&finished] { ++finished; });
  Run(1);
  counter->StopCountDown();
  // Longer than the 4 s that were left, so a finish that was not cancelled would have come by now
  // and made the count 2.
  Run(5);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace widgets_test
