// The skin shop, played through the screen: the play screen's shop button opens it, each row
// shows its skin's state, and taps on a row's buttons buy, unlock through an advert and wear.
// What the shop shows and what the save holds agree after a relaunch on the same file.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/time.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/data/list_shop_data_z.h"
#include "game/player/graphic/character_model_z.h"
#include "game/screens/play_gui_z.h"
#include "game/screens/reward_button_z.h"
#include "game/screens/skin_gui_z.h"
#include "game/screens/skin_item_z.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_mediation_service.h"
#include "services/ads/simulated_ad_mediation.h"
#include "tests/game/screens/screen_test_support.h"
#include "tests/support/temp_dir.h"

namespace screens_test {
namespace {

using flow_test::data;
using flow_test::player;
using KeltoExtension::GUI::GUIController;

// What a row shows, read off its visible parts.
struct RowLook {
  // The row's three main parts, each true only if it is really visible, parents included.
  bool locked, unlocked, get;
  const char* offer;  // "free", "buy", "ads" or "" with no get button
  bool wear, worn;
  bool operator==(const RowLook&) const = default;
};

// Lets a failed comparison print both looks in words instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const RowLook& l) {
  return os << "{locked " << l.locked << ", unlocked " << l.unlocked << ", get " << l.get
            << ", offer '" << l.offer << "', wear " << l.wear << ", worn " << l.worn << "}";
}

class ShopScreenTest : public ScreenTest {
 protected:
  // Boots and waits until the play screen takes taps.
  void Start() {
    // The ASSERT macros leave the function with a bare return, which is why this helper returns
    // void.
    ASSERT_TRUE(Boot());
    // The screen being up is not enough: the player must be activated too, or the session has not
    // begun.
    ASSERT_TRUE(RunUntil([] {
      auto* screen = GUIController::Ins()->GetGUI<PlayGUIZ>();
      return screen && screen->gameObject().activeInHierarchy() && player().IsActivated;
    }));
    // The condition above does not tell whether the screen already takes taps, so a further second
    // passes before the first one.
    Run(1);
  }

  // Needs Start to have run. Gives null if the tap did not bring the shop up, so callers assert on
  // the result before they use it.
  SkinGUIZ* OpenShop() {
    Tap(*GUIController::Ins()->GetGUI<PlayGUIZ>()->shopButton);
    Run(0.5);
    auto* shop = GUIController::Ins()->GetGUI<SkinGUIZ>();
    return shop && shop->gameObject().activeSelf() ? shop : nullptr;
  }
  void CloseShop(SkinGUIZ& shop) {
    Tap(*shop.closeButtons.front());
    Run(0.5);
  }

  // Finds a row by its skin's id among the items in use, skipping those that hold no data. For an
  // unknown id it records a failure and returns the first row, so that the caller still gets a
  // valid reference; the list must not be empty.
  static SkinItemZ& Row(SkinGUIZ& shop, const std::string& id) {
    for (auto& item : shop.list->UsingItems())
      if (item->HoldingData && item->HoldingData->ID == id) return *item;
    ADD_FAILURE() << "no row for " << id;
    return *shop.list->UsingItems().front();
  }
  // A missing object counts as not shown, and an active one under an inactive parent does too.
  static bool Shown(const engine::GameObject* g) { return g && g->activeInHierarchy(); }
  static RowLook Look(SkinItemZ& row) {
    RewardButtonZ& get = *row.rewardButton;
    const bool getShown = Shown(&get.gameObject());
    // The offer is read only while the button itself shows. The groups are tried in the order
    // free, buy, ads; a button that shows none of them gives "?", which no test expects.
    const char* offer = !getShown               ? ""
                        : Shown(get.freeGroup.Get()) ? "free"
                        : Shown(get.buyGroup.Get())  ? "buy"
                        : Shown(get.adsGroup.Get())  ? "ads"
                                                     : "?";
    return {Shown(row.lockedGroup.Get()), Shown(row.unlockedGroup.Get()), getShown, offer,
            Shown(&row.useButton->gameObject()), Shown(row.usingGroup.Get())};
  }

  // The id must exist in the shop data, as the result is dereferenced.
  static ShopDataZ& Skin(const std::string& id) { return *data().ShopSkins->GetData(id); }
  static std::string Wearing() { return data().ShopSkins->UsingID(); }
  // The name of the model the player has on, or an empty string if there is none. The tests look
  // for the skin's id in it.
  static std::string ModelName() {
    CharacterModelZ* model = player().Model();
    return model ? model->gameObject().name() : "";
  }

  // The cast to a reference throws if the current advert service is not the simulated one.
  API::Ads::SimulatedAdMediation& ads() {
    return dynamic_cast<API::Ads::SimulatedAdMediation&>(API::Ads::AdMediationService::Current());
  }
  void WaitForRewarded() {
    ASSERT_TRUE(RunUntil([] { return API::Ads::AdManager::Ins()->IsRewardedReady(); }, 10));
  }
  // Counts the recorded analytics events of that name since the fixture began collecting them.
  size_t Events(const char* name) const {
    size_t n = 0;
    for (const auto& e : analytics->events) n += e["event"] == name ? 1 : 0;
    return n;
  }
};

TEST_F(ShopScreenTest, EachRowShowsItsSkinsState) {
  // Coins and unlock flags go into the store before Start, so the session boots with them.
  engine::Prefs::SetInt("coin", 120);
  // Three different states from three flags: red is unlocked and owned, green only unlocked, and
  // gold has no flag at all.
  flow_test::StoreUnlocked({"FEATURE_UNLOCKED_skin_red", "FEATURE_OWNED_skin_red",
                            "FEATURE_UNLOCKED_skin_green"});
  Start();
  SkinGUIZ* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the shop pauses the game";
  EXPECT_EQ(Events("show_select_skin"), 1u);

  // The balance of 120 separates the offers: green at 100 can be bought, gold at 300 cannot and
  // falls back to an advert. Prices stay filled in even on rows whose button is hidden.
  const struct {
    const char* id;
    RowLook look;
    const char* price;
  } cases[] = {
      // worn: the default skin, owned from the start
      {"skin_blue", {false, true, false, "", false, true}, "0"},
      // owned, not worn
      {"skin_red", {false, true, false, "", true, false}, "50"},
      // unlocked, not owned, the balance covers 100
      {"skin_green", {false, true, true, "buy", false, false}, "100"},
      // locked, 300 is more than the balance: an advert instead
      {"skin_gold", {true, false, true, "ads", false, false}, "300"},
  };
  // The list must hold exactly the skins of the table, so a new skin needs a new case here.
  ASSERT_EQ(shop->list->UsingItems().size(), std::size(cases));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    SkinItemZ& row = Row(*shop, c.id);
    EXPECT_EQ(Look(row), c.look);
    EXPECT_EQ(row.nameText->text(), Skin(c.id).Name);
    EXPECT_EQ(row.rewardButton->priceText->text(), c.price);
    EXPECT_EQ(row.rewardButton->ID(), c.id) << "the advert placement";
    ASSERT_NE(Skin(c.id).Avatar, nullptr) << "a preview picture";
    EXPECT_EQ(row.avatarImage->sprite(), Skin(c.id).Avatar);
  }
  // Two background pictures alternate down the list.
  for (auto& item : shop->list->UsingItems())
    EXPECT_EQ(item->bgImage->sprite(), item->bgSprites[static_cast<size_t>(item->Index) % 2])
        << item->Index;
  // Without this the check above would also pass with the same picture in both places.
  EXPECT_NE(shop->list->UsingItems()[0]->bgImage->sprite(),
            shop->list->UsingItems()[1]->bgImage->sprite());

  CloseShop(*shop);
  EXPECT_FALSE(shop->gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ShopScreenTest, BuysForCoinsOnceTheBalanceCoversThePrice) {
  // 50 short of gold's price of 300, so the row starts out with the advert.
  engine::Prefs::SetInt("coin", 250);
  Start();
  SkinGUIZ* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  SkinItemZ& gold = Row(*shop, "skin_gold");
  EXPECT_STREQ(Look(gold).offer, "ads");

  data().GetCoin(50, 1);  // the balance reaches the price while the shop is open
  // The row is read again without reopening the shop: 250 + 50 = 300, and a balance equal to the
  // price is enough.
  EXPECT_STREQ(Look(gold).offer, "buy");
  // Taken before the tap, to prove that the purchase did not go through an advert as well.
  const size_t showsBefore = ads().ShowCount(API::Ads::AdFormat::Rewarded);
  Tap(*gold.rewardButton);
  // The whole price is taken: 300 - 300 leaves nothing.
  EXPECT_EQ(data().Coin(), 0);
  EXPECT_EQ(ads().ShowCount(API::Ads::AdFormat::Rewarded), showsBefore) << "no advert";
  EXPECT_TRUE(Skin("skin_gold").IsOwned());
  EXPECT_EQ(Wearing(), "skin_gold") << "owning wears it";
  EXPECT_EQ(Look(gold), (RowLook{false, true, false, "", false, true})) << "owning unlocks";
  EXPECT_EQ(Look(Row(*shop, "skin_blue")), (RowLook{false, true, false, "", true, false}))
      << "the skin worn before offers to be worn again";
  // Every other row's offer follows the empty balance.
  EXPECT_STREQ(Look(Row(*shop, "skin_red")).offer, "ads");
  // The model on the player must change along with the saved choice.
  EXPECT_NE(ModelName().find("skin_gold"), std::string::npos) << ModelName();
}

TEST_F(ShopScreenTest, AFreeSkinIsOwnedAndWornAtOnce) {
  Start();
  // Changed once the data is there but before the shop opens, so that the row is filled with the
  // price of 0.
  Skin("skin_red").Price = 0;
  SkinGUIZ* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  SkinItemZ& red = Row(*shop, "skin_red");
  EXPECT_STREQ(Look(red).offer, "free");
  Tap(*red.rewardButton);
  EXPECT_TRUE(Skin("skin_red").IsOwned());
  EXPECT_EQ(Wearing(), "skin_red");
  // This test stores no coins, so the skin is gained on an empty balance.
  EXPECT_EQ(data().Coin(), 0);
  EXPECT_TRUE(Look(red).worn);
}

TEST_F(ShopScreenTest, UnlocksThroughARewardedAdvertAndNotWithoutTheReward) {
  // Below green's price of 100, which leaves the advert as the only way to get it.
  engine::Prefs::SetInt("coin", 40);
  Start();
  WaitForRewarded();
  SkinGUIZ* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  SkinItemZ& green = Row(*shop, "skin_green");
  ASSERT_STREQ(Look(green).offer, "ads");

  // An advert closed before its reward grants nothing.
  ads().settings.grantReward = false;
  Tap(*green.rewardButton);
  // The advert must be on screen before it can be closed early, so this stops the test if the tap
  // did not start one.
  ASSERT_TRUE(ads().IsShowing(API::Ads::AdFormat::Rewarded));
  ads().CloseEarly(API::Ads::AdFormat::Rewarded);
  Run(0.5);
  EXPECT_FALSE(Skin("skin_green").IsOwned());
  // The row is exactly as before the tap, so the player can try again.
  EXPECT_EQ(Look(green), (RowLook{true, false, true, "ads", false, false}));

  ads().settings.grantReward = true;
  // The second tap needs a loaded advert again, after the first one has been shown.
  WaitForRewarded();
  Tap(*green.rewardButton);
  // The reward comes after the tap, once the advert has played, so ownership is waited for.
  ASSERT_TRUE(RunUntil([] { return Skin("skin_green").IsOwned(); }, 10));
  EXPECT_TRUE(Skin("skin_green").IsUnlocked()) << "owning unlocks";
  EXPECT_EQ(Wearing(), "skin_green");
  EXPECT_EQ(data().Coin(), 40) << "an advert costs no coins";
  EXPECT_EQ(Look(green), (RowLook{false, true, false, "", false, true}));
  EXPECT_TRUE(Look(Row(*shop, "skin_blue")).wear);
}

TEST_F(ShopScreenTest, WearsAnOwnedSkinAndTheCharacterChanges) {
  // Red is owned but not worn, the one state in which the use button shows.
  flow_test::StoreUnlocked({"FEATURE_UNLOCKED_skin_red", "FEATURE_OWNED_skin_red"});
  Start();
  SkinGUIZ* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  SkinItemZ& red = Row(*shop, "skin_red");
  SkinItemZ& blue = Row(*shop, "skin_blue");
  Tap(*red.useButton);
  EXPECT_EQ(Wearing(), "skin_red");
  EXPECT_EQ(Look(red), (RowLook{false, true, false, "", false, true}));
  // Exactly one skin is worn at a time: putting on red gives blue its use button back.
  EXPECT_EQ(Look(blue), (RowLook{false, true, false, "", true, false}));
  EXPECT_NE(ModelName().find("skin_red"), std::string::npos) << ModelName();
  // Switching back shows that the default skin is worn like the others.
  Tap(*blue.useButton);
  EXPECT_EQ(Wearing(), "skin_blue");
  EXPECT_TRUE(Look(red).wear);
  EXPECT_TRUE(Look(blue).worn);
}

// The game on a save file, started afresh for each launch.
class Launch : public ShopScreenTest {
 public:
  // The store is put in place before Start, so the boot already reads from this file. The engine
  // gets only a raw pointer; the object keeps ownership in file_.
  explicit Launch(const std::string& save) {
    file_ = engine::OpenSqliteStore(save);
    engine.SetStore(file_.get());
  }
  // The base leaves TestBody pure virtual, so an empty one is needed to create the fixture by
  // hand. The test framework does not run such an object, and the test drives it through the names
  // made public below.
  void TestBody() override {}
  using ShopScreenTest::CloseShop;
  using ShopScreenTest::OpenShop;
  using ShopScreenTest::Start;
  using ShopScreenTest::Tap;
  using ShopScreenTest::WaitForRewarded;
  using ShopScreenTest::Look;
  using ShopScreenTest::ModelName;
  using ShopScreenTest::Row;
  using ShopScreenTest::RunUntil;
  using ShopScreenTest::Skin;

 private:
  std::unique_ptr<engine::Store> file_;
};

// A plain TEST, because it needs two fixtures one after the other, and a fixture test would
// already have booted one of its own.
TEST(ShopRelaunchTest, StatesAndTheSaveAgreeAfterARelaunch) {
  // Declared first and so destroyed last: the folder outlasts both launches that use the file in
  // it.
  parkour::testing::TempDir dir;
  const std::string save = dir.File("save.db");
  {
    // The inner scope ends this launch before the second one opens the same file.
    Launch game(save);
    // Written after the constructor has installed the file store; earlier it would not have gone
    // into this save.
    engine::Prefs::SetInt("coin", 120);
    game.Start();
    game.WaitForRewarded();
    SkinGUIZ* shop = game.OpenShop();
    ASSERT_NE(shop, nullptr);
    game.Tap(*Launch::Row(*shop, "skin_green").rewardButton);  // bought: 20 coins left
    game.Tap(*Launch::Row(*shop, "skin_gold").rewardButton);   // through an advert
    // With 20 coins left gold's 300 is out of reach, so it comes through the advert and has to be
    // waited for.
    ASSERT_TRUE(game.RunUntil([] { return Launch::Skin("skin_gold").IsOwned(); }, 10));
    // Gaining gold also wore it. Going back to green makes the worn skin differ from the last one
    // gained, so the relaunch has to restore the real choice.
    game.Tap(*Launch::Row(*shop, "skin_green").useButton);
    game.CloseShop(*shop);
  }
  Launch game(save);
  game.Start();
  // 120 - 100 = 20: the purchase was saved, and the advert took no coins.
  EXPECT_EQ(data().Coin(), 20);
  EXPECT_NE(Launch::ModelName().find("skin_green"), std::string::npos) << "worn at start";
  SkinGUIZ* shop = game.OpenShop();
  ASSERT_NE(shop, nullptr);
  // Red was never touched, and the 20 coins do not cover its 50, so it is still locked with an
  // advert. Blue and gold are owned but not worn.
  const struct {
    const char* id;
    RowLook look;
  } cases[] = {
      {"skin_blue", {false, true, false, "", true, false}},
      {"skin_red", {true, false, true, "ads", false, false}},
      {"skin_green", {false, true, false, "", false, true}},
      {"skin_gold", {false, true, false, "", true, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(Launch::Look(Launch::Row(*shop, c.id)), c.look) << c.id;
}

}  // namespace
}  // namespace screens_test
