// Counted resources on the real SQLite save: counts, bundles, and a capped count refilling over
// real time, also while the game is closed and when the clock is set back.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/items/inventory_bar.h"
#include "game/items/inventory_data.h"
#include "items_fixture.h"
#include "kit/timer.h"

namespace items_test {
namespace {

using KeltoExtension::DateTime;

// The save without the game: an engine for the stored settings, a clock the test moves.
class Inventories : public ::testing::Test {
 protected:
  Inventories() { Open(); }
  // The clock function captures this fixture, so it is removed before the fixture goes; a later
  // test would otherwise read the time through a dead object.
  ~Inventories() override { DateTime::SetClock({}); }

  void Open() {
    // The old launch is closed before the new one opens, so two engines never hold the same save
    // file at once.
    launch.reset();
    launch = std::make_unique<Launch>(dir.File("settings.sqlite"));
    // The function reads now at each call, so moving that field is enough to move the game's time.
    // The test keeps local time and hands it over as UTC.
    DateTime::SetClock([this] { return now.ToUniversalTime(); });
  }
  // Only the clock moves here; no engine frame is played.
  void Wait(double seconds) { now = now.AddSeconds(seconds); }

  // The default equals the cap, so a count with nothing saved starts full.
  static void Hearts(LimitedInventory& h, int max, int refill) {
    h.ID = "hearts";
    h.defaultQuantity = max;
    h.MaxQuantity = max;
    h.TimeRefill = refill;
  }

  // Declared before the launch and so destroyed after it: the save is closed before its directory
  // is removed.
  parkour::testing::TempDir dir;
  std::unique_ptr<Launch> launch;
  DateTime now{2026, 6, 1, 12, 0, 0, KeltoExtension::DateTimeKind::Local};
};

// The recorded events hold one entry for each change that happened: false for 3 to 0, true for 0
// to 2, true for 2 to 7. The refused consume of 4 leaves no entry.
TEST_F(Inventories, CountsStartAtTheDefaultAndAShortConsumeChangesNothing) {
  InventoryData gems;
  gems.ID = "gems";
  gems.defaultQuantity = 3;
  std::vector<bool> adds;
  engine::Subscription sub =
      InventoryData::OnChangeQuantity.Subscribe([&](InventoryData*, bool add) { adds.push_back(add); });
  EXPECT_EQ(gems.Quantity(), 3);
  EXPECT_FALSE(gems.TryConsume(4));
  EXPECT_EQ(gems.Quantity(), 3);
  EXPECT_TRUE(gems.TryConsume(3));
  gems.AddQuantity(2);
  gems.SetQuantity(7);
  EXPECT_EQ(gems.Quantity(), 7);
  EXPECT_EQ(engine::Prefs::GetInt("INVENTORY_QUANTITIESgems"), 7);
  EXPECT_EQ(adds, (std::vector<bool>{false, true, true}));
}

// The price is 3 gems and 2 keys, against 5 and 1 in hand. Subtracting takes each line on its own:
// gems go to 2 and keys stay at 1.
TEST_F(Inventories, ABundleShortOfOneLineNamesItAndStillTakesTheOthers) {
  InventoryData gems, keys;
  gems.ID = "gems";
  keys.ID = "keys";
  gems.SetQuantity(5);
  keys.SetQuantity(1);
  ListTemporaryInventory price;
  price.Temporaries = {TemporaryInventory{{&gems, 3}}, TemporaryInventory{{&keys, 2}}};
  EXPECT_FALSE(price.HasEnoughQuantities());
  EXPECT_EQ(price.GetNotEnoughInventory(), &keys);
  price.SubtractQuantity();
  EXPECT_EQ(gems.Quantity(), 2);
  EXPECT_EQ(keys.Quantity(), 1);
  // Adding has no such check, so every line is given: gems 2 + 3 = 5, keys 1 + 2 = 3. After a
  // short bundle, an add is therefore no undo of the subtract; the keys end higher than they
  // began.
  price.AddQuantity();
  EXPECT_EQ(gems.Quantity(), 5);
  EXPECT_EQ(keys.Quantity(), 3);
  EXPECT_TRUE(ListTemporaryInventory{}.HasEnoughQuantities());
}

// Each row gives a count and the time since the stored start, then what Refill should leave behind
// and return. The return value is the wait in seconds until the next unit.
struct RefillCase {
  const char* name;
  int count;
  double elapsed;  // seconds since the stored start; negative: the clock was set back
  int expectedCount;
  double expectedStartAfter;  // the stored start afterwards, in seconds after the old start
  int expectedNext;
};

class Refill : public Inventories, public ::testing::WithParamInterface<RefillCase> {};

// With 300 s per unit, 700 s holds two whole intervals: count 2 becomes 4, the start moves on by
// 600 s, and the 100 s left over leave 200 to wait. At 299.5 s nothing is added and the remaining
// half second is rounded up to 1.
TEST_P(Refill, OneUnitPerIntervalCappedWithTheRestCarriedOver) {
  const RefillCase& c = GetParam();
  LimitedInventory hearts;
  Hearts(hearts, 5, 300);
  hearts.SetQuantity(c.count);
  const DateTime start = now;
  // The start is written after the count, so the row begins from this start whatever setting the
  // count did to it.
  hearts.SetTimeStartCountDownHeart(start);
  Wait(c.elapsed);
  EXPECT_EQ(hearts.Refill(), c.expectedNext);
  EXPECT_EQ(hearts.Quantity(), c.expectedCount);
  EXPECT_EQ(hearts.TimeStartCountDownHeart(), start.AddSeconds(c.expectedStartAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refill,
    ::testing::Values(RefillCase{"three_short_700s", 2, 700, 4, 600, 200},
                      RefillCase{"capped", 4, 700, 5, 600, 200},
                      RefillCase{"full_changes_nothing", 5, 700, 5, 0, 0},
                      RefillCase{"not_yet", 2, 299.5, 2, 0, 1},
                      RefillCase{"exactly_one", 2, 300, 3, 300, 300},
                      // The interval restarts now instead of waiting for the clock to catch up.
                      RefillCase{"clock_set_back", 2, -3600, 2, -3600, 300}),
    [](const auto& p) { return std::string(p.param.name); });

// A week-old start would be worth 2016 intervals of 300 s, enough to give the spent unit back at
// once. Leaving the full count must therefore move the start to now, while a consume below the cap
// must keep it: 100 s later, 200 remain.
TEST_F(Inventories, ConsumingFromFullStartsTheIntervalThenEvenOverAnOldStart) {
  LimitedInventory hearts;
  Hearts(hearts, 5, 300);
  hearts.SetTimeStartCountDownHeart(now.AddDays(-7));
  ASSERT_TRUE(hearts.TryConsume(1));
  EXPECT_EQ(hearts.TimeStartCountDownHeart(), now);
  EXPECT_EQ(hearts.Refill(), 300);
  EXPECT_EQ(hearts.Quantity(), 4) << "the unit is not handed straight back";
  Wait(100);
  ASSERT_TRUE(hearts.TryConsume(1));
  EXPECT_EQ(hearts.Refill(), 200) << "a running interval goes on";
}

// The first record lives in its own block, so the second one can know the count only from the
// save.
TEST_F(Inventories, TimeWhileTheGameIsClosedCountsAtTheNextLaunch) {
  {
    LimitedInventory hearts;
  Hearts(hearts, 5, 300);
    ASSERT_TRUE(hearts.TryConsume(3));
    EXPECT_EQ(hearts.Refill(), 300);
  }
  Wait(650);
  Open();
  LimitedInventory hearts;
  Hearts(hearts, 5, 300);
  // Reading the count adds nothing by itself; the time away is paid out by Refill. 650 s make two
  // units, 2 to 4, and the 50 s left over leave 250.
  EXPECT_EQ(hearts.Quantity(), 2);
  EXPECT_EQ(hearts.Refill(), 250);
  EXPECT_EQ(hearts.Quantity(), 4);
  Wait(3600);
  Open();
  // The 50 s carried over and the 3600 s just waited would make twelve units, but only one fits
  // under the cap. The next call finds the count full and returns 0.
  hearts.Refill();
  EXPECT_EQ(hearts.Quantity(), 5) << "capped";
  EXPECT_EQ(hearts.Refill(), 0) << "full";
}

// Text that is no date must neither grant units nor block the refill: the count stays at 1 and a
// whole interval lies ahead.
TEST_F(Inventories, AnUnreadableStartReadsAsNow) {
  LimitedInventory hearts;
  Hearts(hearts, 5, 300);
  hearts.SetQuantity(1);
  engine::Prefs::SetString(hearts.TIME_START_KEY(), "soon");
  EXPECT_EQ(hearts.Refill(), 300);
  EXPECT_EQ(hearts.Quantity(), 1);
  EXPECT_EQ(hearts.TimeStartCountDownHeart(), now);
}

TEST_F(Inventories, TheCounterShowsEveryChangeAndFinishesAFlyInAfterTheLastIcon) {
  InventoryData gems;
  gems.ID = "gems";
  gems.defaultQuantity = 4;
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::ui::RectTransform>();
  canvas->AddComponent<engine::ui::Canvas>();
  engine::GameObject* root = engine::GameObject::Create("Gems", &canvas->transform());
  auto* goal = root->AddComponent<engine::ui::RectTransform>();
  auto* label = root->AddComponent<engine::ui::Text>();
  auto* flight = root->AddComponent<KeltoExtension::GUI::GetPointBar>();
  flight->destination = goal;
  flight->iconTemplate = engine::TemplateRef("Prefabs/JumpIcon");
  auto* bar = root->AddComponent<InventoryBar>();
  bar->data = &gems;
  bar->quantityText = label;
  bar->getPointBar = flight;
  // One frame lets the new components start and the label take the stored count.
  launch->engine.Step(1.0 / 60);
  EXPECT_EQ(label->text(), "4");

  int completed = 0;
  // The bar does not add the gems itself; the callback does, once the flight is over. The label
  // goes from 4 to 7 through that change, and the callback must run a single time.
  bar->Get({100, 100, 0}, 3, [&] {
    ++completed;
    gems.AddQuantity(3);
  });
  launch->engine.Step(1.0 / 60);
  EXPECT_EQ(completed, 0) << "not before the icons land";
  // The loop gives the icons at most 240 frames, 4 s of play, and stops as soon as the callback
  // has run.
  for (int i = 0; i < 240 && completed == 0; ++i) launch->engine.Step(1.0 / 60);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(label->text(), "7");
  // No frame is played between the consume and the check, so the label has to follow the change
  // event directly.
  ASSERT_TRUE(gems.TryConsume(2));
  EXPECT_EQ(label->text(), "5");
}

// Count, plus icon, clock and button are checked together in each state, since all of them depend
// on whether the count is below the cap.
TEST_F(Inventories, TheLimitedBarShowsTheCountAndCountsDownOnlyBelowTheCap) {
  LimitedInventory hearts;
  Hearts(hearts, 3, 60);
  hearts.SetQuantity(2);
  engine::GameObject* root = engine::GameObject::Create("Hearts");
  auto* label = root->AddComponent<engine::ui::Text>();
  engine::GameObject* plus = engine::GameObject::Create("Plus", &root->transform());
  engine::GameObject* clock = engine::GameObject::Create("Timer", &root->transform());
  auto* timerText = clock->AddComponent<engine::ui::Text>();
  auto* timer = clock->AddComponent<KeltoExtension::GUI::Timer>();
  timer->type = KeltoExtension::GUI::TimerType::second;
  auto* button = root->AddComponent<engine::ui::Button>();
  auto* bar = root->AddComponent<LimitedInventoryBar>();
  bar->inventoryData = &hearts;
  bar->quantityText = label;
  bar->plusIcon = plus;
  bar->HeartTimer = timer;
  bar->getButton = button;
  launch->engine.Step(1.0 / 60);
  EXPECT_EQ(label->text(), "2/3");
  EXPECT_TRUE(plus->activeSelf());
  EXPECT_TRUE(clock->activeSelf());
  EXPECT_TRUE(button->interactable);
  // The test's clock has not moved since the count was set, so the whole interval of 60 s is still
  // to run, shown as plain seconds.
  EXPECT_EQ(timerText->text(), "60");

  Wait(60);
  // The clock has moved by one interval, but the bar learns of it through this call: one unit is
  // added, 2 to 3, and at the cap the icon, the clock and the button all go off.
  bar->OnAddHeart();
  EXPECT_EQ(label->text(), "3/3");
  EXPECT_FALSE(plus->activeSelf());
  EXPECT_FALSE(clock->activeSelf());
  EXPECT_FALSE(button->interactable);

  ASSERT_TRUE(hearts.TryConsume(1));
  EXPECT_EQ(label->text(), "2/3") << "its own record's change is shown";
  EXPECT_TRUE(clock->activeSelf());
}

}  // namespace
}  // namespace items_test
