/*
 * Exercises the shop records and their lists against a recording store and event log. A list's
 * order decides both its query results and its fallback record, and its ID forms the key that
 * remembers the worn item, so skins and hats never share a choice. Owning a record runs a fixed
 * chain of unlock, own and use, and the tests pin that chain by comparing the exact event
 * sequence. Reads are expected to leave the store untouched.
 */
#include <gmock/gmock.h>

#include "flow_data_test_support.h"
#include "game/flow/data/hat_data_z.h"
#include "game/flow/data/list_shop_data_z.h"
#include "game/flow/data/shop_data_extension.h"
#include "game/flow/data/skin_data_z.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace flow_data_test {
namespace {

class ShopDataTest : public FlowDataTest {
 protected:
  ShopDataTest() {
    skins.ID = "skins";
    hats.ID = "hats";
    for (const char* id : {"ninja", "robot", "pirate"}) AddTo(skins, Make<SkinDataZ>(id));
    for (const char* id : {"cap", "shades"}) AddTo(hats, Make<HatDataZ>(id));
  }
  // Links both ways: the record points back to its list and the list holds a pointer to the
  // record, without owning it.
  static void AddTo(ListShopDataZ& list, ShopDataZ& d) {
    d.Manager = &list;
    list.Datas.push_back(&d);
  }
  // The cast is unchecked and holds because the constructor puts only SkinDataZ records into
  // skins; Hat relies on the same for hats.
  SkinDataZ& Skin(size_t i) { return *static_cast<SkinDataZ*>(skins.Datas[i]); }
  HatDataZ& Hat(size_t i) { return *static_cast<HatDataZ*>(hats.Datas[i]); }

  ListShopDataZ skins, hats;
};

TEST_F(ShopDataTest, OwningASkinUnlocksOwnsAndWearsIt) {
  Skin(1).Own("shop");
  EXPECT_THAT(events, ElementsAre("unlock robot", "own robot", "use skins robot"));
  EXPECT_EQ(store.GetString("using_item_skins", ""), "robot");
  EXPECT_TRUE(Skin(1).IsUsing());
  EXPECT_FALSE(Skin(0).IsUsing());
}

TEST_F(ShopDataTest, OwningAnOwnedSkinRaisesAndWearsItAgain) {
  // Pirate is owned first and ninja worn next, so the second Own has a visible change to make. No
  // unlock event is expected then, as pirate is already unlocked.
  Skin(2).Own("");
  Skin(0).Use();
  events.clear();
  Skin(2).Own("");
  EXPECT_THAT(events, ElementsAre("own pirate", "use skins pirate"));
  EXPECT_EQ(skins.Using(), &Skin(2));
}

TEST_F(ShopDataTest, CascadeOwnsShopFeaturesWithTheirOwnUseBeforeTheOwner) {
  // Pirate is only unlocked by the cascade, so it ends up not owned, while shades is owned and
  // worn in its own list. Robot's own event comes last, after all its features are done.
  Skin(1).FeaturesToUnlock = {&Skin(2)};
  Skin(1).FeaturesToOwn = {&Hat(1)};
  Skin(1).Own("");
  EXPECT_THAT(events, ElementsAre("unlock robot", "unlock pirate", "unlock shades", "own shades",
                                  "use hats shades", "own robot", "use skins robot"));
  EXPECT_EQ(hats.Using(), &Hat(1));
  EXPECT_EQ(skins.Using(), &Skin(1));
  EXPECT_FALSE(Skin(2).IsOwned());
}

TEST_F(ShopDataTest, UsingFallsBackToTheFirstRecord) {
  struct Case {
    const char* stored;  // nullptr: nothing stored
    const char* usingId;
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, "ninja", "ninja"},
      {"pirate", "pirate", "pirate"},
      {"deleted_skin", "deleted_skin", "ninja"},
  };
  for (const Case& c : cases) {
    // Clears what the previous case stored, so the nullptr case really starts without a key.
    store.DeleteKey("using_item_skins");
    if (c.stored) store.SetString("using_item_skins", c.stored);
    store.writes.clear();
    EXPECT_EQ(skins.UsingID(), c.usingId);
    // For "deleted_skin" the two reads differ: UsingID still returns the stored text, while Using
    // finds no such record and gives ninja. The stale key is not rewritten.
    EXPECT_EQ(skins.Using()->ID, c.expected) << (c.stored ? c.stored : "(none)");
    EXPECT_THAT(store.writes, IsEmpty());
  }
  // Each list keeps its own key.
  EXPECT_EQ(hats.Using(), &Hat(0));
}

TEST_F(ShopDataTest, ListQueriesFollowTheFlagsInListOrder) {
  // ninja: owned; robot: unlocked only; pirate: locked.
  Skin(0).DefaultUnlocked = Skin(0).DefaultOwned = true;
  Skin(1).SetIsUnlocked(true);
  EXPECT_EQ(skins.LockedSkin(), &Skin(2));
  EXPECT_THAT(skins.GetCanOwnSkins(), ElementsAre(&Skin(1)));
  EXPECT_THAT(skins.OwnedSkins(), ElementsAre(&Skin(0)));
  EXPECT_THAT(ShopDataExtension::LockedDatas(skins), ElementsAre(&Skin(1), &Skin(2)));

  // Pirate is owned before robot, yet OwnedSkins must still list robot first, because results
  // follow the list and not the order of purchase.
  Skin(2).Own("");
  Skin(1).Own("");
  EXPECT_EQ(skins.LockedSkin(), nullptr);
  EXPECT_THAT(skins.GetCanOwnSkins(), IsEmpty());
  EXPECT_THAT(skins.OwnedSkins(), ElementsAre(&Skin(0), &Skin(1), &Skin(2)));
  EXPECT_THAT(ShopDataExtension::LockedDatas(skins), IsEmpty());
}

TEST_F(ShopDataTest, SkinProgressIsStoredAndComparedWithItsTotal) {
  SkinDataZ& s = Skin(0);
  s.TotalUnlockProgress = 4;
  EXPECT_EQ(s.UnlockProgress(), 0);
  EXPECT_FALSE(s.CanUnlock());
  // 3 of 4 gives 0.75 and is not enough; 5 passes the total and still counts as unlockable.
  s.SetUnlockProgress(3);
  EXPECT_EQ(store.GetInt("get_skin_progress_ninja", -1), 3);
  EXPECT_FLOAT_EQ(s.UnlockPercent(), 0.75f);
  EXPECT_FALSE(s.CanUnlock());
  s.SetUnlockProgress(5);
  EXPECT_TRUE(s.CanUnlock());
}

}  // namespace
}  // namespace flow_data_test
