/*
 * Checks how item records count stock and how the item list answers questions about it. One
 * limited and one endless item share a list, and their collect and consume events go to the common
 * log. Quantities live in the store under the item's ID, so the tests look at the stored value and
 * the write list as well as at the record.
 */
#include <gmock/gmock.h>

#include "flow_data_test_support.h"
#include "game/items/list_item_data_z.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace flow_data_test {
namespace {

class ItemDataTest : public FlowDataTest {
 protected:
  ItemDataTest() {
    list.ID = "items";
    // Only the key is made limited; the rocket keeps the default, which is endless.
    limited.InfinityQuantity = false;
    list.Datas = {&limited, &endless};
    subs.push_back(ItemDataZ::OnCollect.Subscribe([this](ItemDataZ* d, int n) {
      events.push_back("collect " + d->ID + " " + std::to_string(n));
    }));
    subs.push_back(ItemDataZ::OnConsume.Subscribe([this](ItemDataZ* d, int n) {
      events.push_back("consume " + d->ID + " " + std::to_string(n));
    }));
  }
  // These initialisers run before the constructor body, which can therefore put both addresses in
  // the list.
  ItemDataZ& limited = Make<ItemDataZ>("key");
  ItemDataZ& endless = Make<ItemDataZ>("rocket");
  ListItemDataZ list;
};

TEST_F(ItemDataTest, CollectAddsToTheStoredQuantity) {
  EXPECT_EQ(limited.Quantity(), 0);
  limited.Collect(2);
  limited.Collect(3);
  EXPECT_EQ(store.GetInt("item_quantity_key", 0), 5);
  // The collect event carries the amount added, 2 and then 3, not the running total of 5.
  EXPECT_THAT(events, ElementsAre("collect key 2", "collect key 3"));
}

TEST_F(ItemDataTest, ConsumeLowersOnlyLimitedStockThatSuffices) {
  limited.SetQuantity(2);
  endless.SetQuantity(1);
  // Setting up the stock wrote to the store, and those entries would hide whether Consume writes.
  store.writes.clear();

  // Taking 3 from a stock of 2 is refused outright with no partial use. The endless item allows 5
  // although it holds 1, and neither call writes or raises an event.
  EXPECT_FALSE(limited.Consume(3));
  EXPECT_TRUE(endless.Consume(5));
  EXPECT_THAT(store.writes, IsEmpty());
  EXPECT_THAT(events, IsEmpty());

  EXPECT_TRUE(limited.Consume(2));
  EXPECT_EQ(limited.Quantity(), 0);
  EXPECT_EQ(endless.Quantity(), 1);
  // The number here is what is left, 2 - 2 = 0, unlike the collect event, which gives the amount
  // of the change.
  EXPECT_THAT(events, ElementsAre("consume key 0"));
  EXPECT_FALSE(limited.Consume(1));
}

TEST_F(ItemDataTest, ResetKeepsQuantities) {
  limited.SetQuantity(4);
  store.writes.clear();
  limited.ResetData();
  EXPECT_EQ(limited.Quantity(), 4);
  EXPECT_THAT(store.writes, IsEmpty());
}

TEST_F(ItemDataTest, OwnedItemsAreThoseWithStockWhateverTheirInfinity) {
  EXPECT_THAT(list.OwnedItems(), IsEmpty());
  EXPECT_EQ(list.GetOwnedItem(), nullptr);
  EXPECT_FALSE(list.Owned(endless));

  endless.Collect(1);
  EXPECT_THAT(list.OwnedItems(), ElementsAre(&endless));
  EXPECT_EQ(list.GetOwnedItem(), &endless);
  EXPECT_TRUE(list.Owned(endless));
  EXPECT_FALSE(list.Owned(limited));

  limited.Collect(1);
  // The result follows the order of the list, not of collecting: the rocket came first in time but
  // the key stands first. GetOwnedItem picks the first of these.
  EXPECT_THAT(list.OwnedItems(), ElementsAre(&limited, &endless));
  EXPECT_EQ(list.GetOwnedItem(), &limited);

  // Another record with the same ID counts as owned.
  ItemDataZ copy;
  copy.ID = "key";
  EXPECT_TRUE(list.Owned(copy));
}

TEST_F(ItemDataTest, HoldingIdIsStoredAndResolvedInTheList) {
  EXPECT_EQ(list.HoldingID(), "");
  EXPECT_EQ(list.HoldingData(), nullptr);
  list.SetHoldingID("rocket");
  EXPECT_EQ(store.GetString("holding_item_id", ""), "rocket");
  EXPECT_EQ(list.HoldingData(), &endless);
  // The setter takes an ID that the list does not know; the lookup then gives null, so callers
  // must be ready for that.
  list.SetHoldingID("gone");
  EXPECT_EQ(list.HoldingData(), nullptr);
}

}  // namespace
}  // namespace flow_data_test
