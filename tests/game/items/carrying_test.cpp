// Carrying through the real player on the items lanes: collecting into the hand and onto the
// back, the door taking its key, the stack on the back, and what a relaunch gives back.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "game/flow/data/interact_data_z.h"
#include "game/flow/data/list_shop_data_z.h"
#include "game/flow/data/skin_data_z.h"
#include "game/player/graphic/character_animator_z.h"
#include "game/player/graphic/character_model_z.h"
#include "game/items/door_z.h"
#include "game/items/item_creator_z.h"
#include "items_fixture.h"
#include "kit/pool_objects.h"

namespace items_test {
namespace {

using Carrying = ItemsCourseTest;

// Looks at the direct parent only. An item with no parent, or one nested deeper under the slot,
// gives false.
bool UnderNamed(const ItemZ& item, std::string_view name) {
  const engine::Transform* parent = item.transform().parent();
  return parent && parent->gameObject().name() == name;
}

TEST_F(Carrying, TheKeyGoesToTheHandAndTheDoorTakesIt) {
  Place("Door Start");
  ASSERT_TRUE(WalkUntil([] { return HeldID() == "item_key"; }));
  // The stock, the hand and the saved ID are separate records of one pick-up, and all three have
  // to agree or a relaunch would restore something else.
  EXPECT_EQ(Item("item_key").Quantity(), 1);
  EXPECT_EQ(StoredHeldID(), "item_key");
  EXPECT_TRUE(UnderNamed(*storage().Holding(), "HandSlot")) << "in the model's hand";
  EXPECT_EQ(player().Animator()->CarryingType(), CarryType::Normal);
  ItemCreatorZ* creator = Find<ItemCreatorZ>("Door Key");
  EXPECT_TRUE(creator->isCollected);
  EXPECT_FALSE(creator->guide->activeSelf());
  EXPECT_EQ(engine::Prefs::GetInt("FEATURE_UNLOCKED_course_key"), 1);

  DoorZ* door = Find<DoorZ>("Door");
  // The pointer is taken while the key is still held, because the door empties the hand. It is
  // used afterwards to see that the piece went back to the pool.
  ItemZ* key = storage().Holding();
  ASSERT_TRUE(WalkUntil([&] { return door->data->IsInteracted(); }));
  // The interaction is marked as done before the door has finished turning, so the swing gets a
  // second before its angle is read.
  Run(1);
  EXPECT_EQ(Item("item_key").Quantity(), 0);
  EXPECT_EQ(storage().Holding(), nullptr) << "the last key is gone from the hand";
  EXPECT_EQ(StoredHeldID(), "");
  EXPECT_TRUE(BackPackIDs().empty());
  EXPECT_TRUE(key->IsInPool());
  EXPECT_FALSE(door->interactable());
  EXPECT_NEAR(std::abs(door->transform().localEulerAngles().y), 90, 1) << "swung open";
  EXPECT_TRUE(WalkUntil([] { return player().transform().position().z > 212; }))
      << "the way through the wall is open";
}

TEST_F(Carrying, WithTheHandFullTheKeyFliesOntoTheBackAndIsSwappedInForTheDoor) {
  // The bomb goes first to fill the hand. The key, collected second, then has only the back to go
  // to.
  Place("Bomb Start");
  ASSERT_TRUE(WalkUntil([] { return HeldID() == "item_bomb"; }));
  Place("Door Start");
  ASSERT_TRUE(WalkUntil([] { return BackPackIDs().size() == 1; }));
  EXPECT_EQ(HeldID(), "item_bomb") << "the hand keeps what it held";
  EXPECT_EQ(BackPackIDs(), std::vector<std::string>{"item_key"});
  ItemZ* key = storage().BackPack()->At(0);
  EXPECT_TRUE(UnderNamed(*key, "BackPackSlot"));
  // Lets the flight onto the back finish, since the local position is that of the stack only once
  // the item has landed.
  Run(0.6);
  const engine::Vector3 landed = key->transform().localPosition();
  EXPECT_NEAR(landed.x, key->backPackConfig.Position.x, 1e-3);
  EXPECT_NEAR(landed.y, 0, 1e-3) << "the bottom of the stack";
  EXPECT_NEAR(landed.z, key->backPackConfig.Position.z, 1e-3);

  DoorZ* door = Find<DoorZ>("Door");
  // The swap comes before the interaction: the key leaves the back for the hand and the bomb takes
  // its place there. Consuming the key afterwards therefore must not touch the bomb.
  ASSERT_TRUE(WalkUntil([&] { return HeldID() == "item_key"; }))
      << "the door's key is taken into the hand before the action";
  EXPECT_EQ(BackPackIDs(), std::vector<std::string>{"item_bomb"});
  ASSERT_TRUE(RunUntil([&] { return door->data->IsInteracted(); }, 3));
  // Gives the hand two frames to be cleared after the door reports its interaction.
  Frames(2);
  EXPECT_EQ(storage().Holding(), nullptr);
  // Emptying the hand does not pull the next item off the back, so the bomb stays where the swap
  // put it.
  EXPECT_EQ(BackPackIDs(), std::vector<std::string>{"item_bomb"});
  EXPECT_EQ(Item("item_bomb").Quantity(), 1);
}

TEST_F(Carrying, APickUpWithTheActionEndsInTheHandAndSendsTheHeldItemOnTheBack) {
  Place("Door Start");
  ASSERT_TRUE(WalkUntil([] { return HeldID() == "item_key"; }));
  // This flag reverses the outcome of the previous test. There a pick-up with a full hand went
  // onto the back; here the new item takes the hand and the held key goes to the back.
  Find<ItemCreatorZ>("Bomb Pickup")->needCollectAction = true;
  Place("Bomb Start");
  ASSERT_TRUE(WalkUntil([] { return HeldID() == "item_bomb"; }));
  EXPECT_EQ(BackPackIDs(), std::vector<std::string>{"item_key"});
  EXPECT_EQ(StoredHeldID(), "item_bomb");
  EXPECT_EQ(Item("item_bomb").Quantity(), 1);
}

TEST_F(Carrying, ARelaunchPutsTheHeldItemBackInTheHandAndTheRestOnTheBack) {
  Place("Bomb Start");
  ASSERT_TRUE(WalkUntil([] { return HeldID() == "item_bomb"; }));
  Place("Door Start");
  ASSERT_TRUE(WalkUntil([] { return BackPackIDs().size() == 1; }));

  Relaunch();
  // Storage, items and creators are looked up afresh from here on, as nothing fetched before the
  // relaunch can be relied on.
  EXPECT_EQ(HeldID(), "item_bomb");
  EXPECT_EQ(StoredHeldID(), "item_bomb");
  EXPECT_EQ(BackPackIDs(), std::vector<std::string>{"item_key"});
  EXPECT_TRUE(UnderNamed(*storage().Holding(), "HandSlot"));
  for (const char* name : {"Door Key", "Bomb Pickup"}) {
    ItemCreatorZ* creator = Find<ItemCreatorZ>(name);
    EXPECT_TRUE(creator->isCollected) << name;
    // A creator already collected must not make its item again, or the player would get a second
    // piece beside the one restored from the save.
    EXPECT_EQ(creator->createdItem.Get(), nullptr) << name << " gives its item once";
  }
}

TEST_F(Carrying, ConsumingLowersOnlyAFiniteStockThatHasEnough) {
  // The last field is the number of OnConsume events expected. Taking 1 from 2 leaves 1 and raises
  // one event; taking 2 from 1 is refused, leaves 1 and raises none; an infinite stock of 0 still
  // grants 1, stays at 0 and raises none.
  struct Case {
    bool infinite;
    int have, take;
    bool ok;
    int after, events;
  };
  ItemDataZ& fish = Item("item_fish");
  int events = 0;
  engine::Subscription sub = ItemDataZ::OnConsume.Subscribe([&](ItemDataZ*, int) { ++events; });
  for (const Case& c : {Case{false, 2, 1, true, 1, 1}, Case{false, 1, 1, true, 0, 1},
                        Case{false, 1, 2, false, 1, 0}, Case{true, 0, 1, true, 0, 0},
                        Case{true, 3, 1, true, 3, 0}}) {
    SCOPED_TRACE(testing::Message() << (c.infinite ? "infinite " : "") << c.have << " - " << c.take);
    fish.InfinityQuantity = c.infinite;
    fish.SetQuantity(c.have);
    // One subscription serves all the cases, so the counter is cleared after the stock is set up
    // and just before the call under test.
    events = 0;
    EXPECT_EQ(fish.Consume(c.take), c.ok);
    EXPECT_EQ(fish.Quantity(), c.after);
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(Carrying, TheHeldItemSetsTheCarryPose) {
  Item("item_key").Collect(1);
  Item("item_bomb").Collect(1);
  // Init builds the pieces from the owned quantities. With no held ID saved, both land on the back
  // and the hand stays empty.
  storage().Init();
  BackPackZ& bag = *storage().BackPack();
  ASSERT_EQ(bag.Count(), 2u);
  // Index 1 has to be the bomb, because that is the piece taken into the hand next. The type is
  // set on the spawned piece and not on its data, and the pose must follow the piece held.
  bag.At(1)->CarryType = CarryType::Rocket;  // a launcher, as the bosses' will be
  ASSERT_TRUE(storage().HoldIfContain(&Item("item_bomb")));
  EXPECT_EQ(storage().CarryingType(), CarryType::Rocket);
  EXPECT_EQ(player().Animator()->CarryingType(), CarryType::Rocket);
  // Putting everything away has to undo both effects of holding: the pose returns to Normal and
  // the saved ID becomes empty.
  storage().StoreAllInBackpack();
  EXPECT_EQ(player().Animator()->CarryingType(), CarryType::Normal);
  EXPECT_EQ(StoredHeldID(), "") << "nothing is in the hand to bring back";
}

TEST_F(Carrying, ANewSkinTakesTheItemsIntoItsOwnHandAndBackpack) {
  Item("item_key").Collect(1);
  Item("item_fish").Collect(1);
  // Written before Init, which reads it to choose the piece for the hand. The fish is held and the
  // key, owned but not named, goes onto the back.
  engine::Prefs::SetString(ListItemDataZ::HOLDING_KEY, "item_fish");
  storage().Init();
  ItemZ* fish = storage().Holding();
  ItemZ* key = storage().BackPack()->At(0);
  CharacterModelZ* before = player().Model();
  SkinDataZ* other = nullptr;
  // Ends with the last skin in the list that is not being worn. It stays null if there is none or
  // if that entry is not a SkinDataZ, which the assertion below catches.
  for (ShopDataZ* s : DataManagerZ::Ins()->ShopSkins->Datas)
    if (s != DataManagerZ::Ins()->ShopSkins->Using()) other = dynamic_cast<SkinDataZ*>(s);
  ASSERT_NE(other, nullptr);
  player().ChangeCharacter(other);
  Frames(2);
  // Without a new model the parent checks below would pass on the old slots and prove nothing.
  ASSERT_NE(player().Model(), before);
  ASSERT_EQ(storage().Holding(), fish) << "not lost with the old model";
  ASSERT_EQ(storage().BackPack()->At(0), key);
  // Compared by object and not by name as UnderNamed does, since the old model's slot could carry
  // the same name.
  EXPECT_EQ(&fish->transform().parent()->gameObject(), &player().Model()->HandSlot->gameObject());
  EXPECT_EQ(&key->transform().parent()->gameObject(),
            &player().Model()->BackPackSlot->gameObject());
}

TEST_F(Carrying, AStoredHeldIDThatNoQuantityBacksHoldsNothing) {
  // What a save killed between a consumption and the hand's clearing would hold.
  engine::Prefs::SetString(ListItemDataZ::HOLDING_KEY, "item_key");
  // The bomb has stock and the key has none, so the saved ID names something not owned. The hand
  // must stay empty and the bomb must not be promoted into it.
  Item("item_bomb").Collect(1);
  storage().Init();
  EXPECT_EQ(storage().Holding(), nullptr);
  EXPECT_EQ(BackPackIDs(), std::vector<std::string>{"item_bomb"});
}

// Forwards to the save and keeps every write in order.
class RecordingStore : public engine::Store {
 public:
  // Keeps a reference and no ownership, so the inner store must outlive the recorder.
  explicit RecordingStore(engine::Store& inner) : inner_(inner) {}
  int GetInt(std::string_view k, int d) override { return inner_.GetInt(k, d); }
  float GetFloat(std::string_view k, float d) override { return inner_.GetFloat(k, d); }
  std::string GetString(std::string_view k, std::string_view d) override {
    return inner_.GetString(k, d);
  }
  void SetInt(std::string_view k, int v) override {
    // The views are copied into strings because the list outlives the call. Integers are kept as
    // decimal text so that one list holds both kinds in their true order; the replay turns them
    // back with stoi.
    writes.emplace_back(std::string(k), std::to_string(v));
    inner_.SetInt(k, v);
  }
  // Floats pass through unrecorded. The replay needs only item quantities, which are integers, and
  // the held ID, which is a string.
  void SetFloat(std::string_view k, float v) override { inner_.SetFloat(k, v); }
  void SetString(std::string_view k, std::string_view v) override {
    writes.emplace_back(std::string(k), std::string(v));
    inner_.SetString(k, v);
  }
  bool HasKey(std::string_view k) override { return inner_.HasKey(k); }
  void DeleteKey(std::string_view k) override { inner_.DeleteKey(k); }
  void DeleteAll() override { inner_.DeleteAll(); }

  std::vector<std::pair<std::string, std::string>> writes;

 private:
  engine::Store& inner_;
};

TEST_F(Carrying, AKillAfterAnyWriteRelaunchesWithOnlyBackedItems) {
  RecordingStore recorder(*launch->store);
  launch->engine.SetStore(&recorder);
  // The route covers each kind of change: the key enters the hand, the bomb goes onto the back,
  // and the door then uses up the key.
  Place("Door Start");
  ASSERT_TRUE(WalkUntil([] { return HeldID() == "item_key"; }));
  Place("Bomb Start");
  ASSERT_TRUE(WalkUntil([] { return BackPackIDs().size() == 1; }));
  Place("Door Start");
  DoorZ* door = Find<DoorZ>("Door");
  ASSERT_TRUE(WalkUntil([&] { return door->data->IsInteracted(); }));
  Run(0.5);
  // Recording ends here. The engine gets its own store back before the relaunches, so their writes
  // do not join the list and nothing goes through the recorder once it is out of scope.
  launch->engine.SetStore(launch->store.get());

  std::vector<std::pair<std::string, std::string>> writes;
  for (const auto& w : recorder.writes)
    if (w.first.starts_with("item_quantity_") || w.first == ListItemDataZ::HOLDING_KEY)
      writes.push_back(w);
  // Keeps the loop below from passing on an empty or nearly empty list, where few or no kill
  // points would be tried.
  ASSERT_GE(writes.size(), 5u);
  // The save as a kill right after write n left it, relaunched.
  for (size_t n = 1; n <= writes.size(); ++n) {
    SCOPED_TRACE("killed after " + writes[n - 1].first + "=" + writes[n - 1].second);
    // A new directory for each round, so no save starts with values left by a longer or shorter
    // prefix.
    parkour::testing::TempDir killed;
    ASSERT_TRUE(Start(killed.File("settings.sqlite"), [&](engine::Store& save) {
      for (size_t i = 0; i < n; ++i)
        if (writes[i].first.starts_with("item_quantity_"))
          save.SetInt(writes[i].first, std::stoi(writes[i].second));
        else
          save.SetString(writes[i].first, writes[i].second);
    }));
    // Counts what is shown in the hand and on the back. The stock checks catch a piece with
    // nothing behind it; comparing the total with the owned items also catches one that was lost
    // or shown twice. A held key and a bomb on the back make 2 for two owned items.
    size_t pieces = 0;
    if (ItemZ* held = storage().Holding()) {
      ++pieces;
      EXPECT_GT(held->Data->Quantity(), 0) << "an unbacked " << held->Data->ID << " in the hand";
    }
    for (const std::string& id : BackPackIDs()) {
      ++pieces;
      EXPECT_GT(Item(id).Quantity(), 0) << "an unbacked " << id << " on the back";
    }
    EXPECT_EQ(pieces, DataManagerZ::Ins()->Items->OwnedItems().size());
  }
}

// The stack on the back: each item at its own x and z, `distance` apart upward, bottom first.
struct StackCase {
  const char* name;
  std::vector<const char*> collect;
  const char* pop;  // TryPop of this ID after collecting, or null
  // The IDs left after the pop, with index 0 at the bottom.
  std::vector<const char*> expected;
};

class Stacking : public ItemsCourseTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(Stacking, ItemsSitInCollectionOrderOneDistanceApart) {
  const StackCase& c = GetParam();
  BackPackZ& bag = *storage().BackPack();
  // Pieces are spawned straight from the templates into the bag, past the stock and the hand, so
  // only the stacking is under test. Listing an ID twice gives two separate pieces.
  for (const char* id : c.collect)
    bag.Collect(KeltoExtension::PoolObjects::Ins()->Spawn<ItemZ>(Item(id).Template, &bag.transform()));
  Run(0.6);
  if (c.pop) {
    // No frames run between the pop and the position checks, so the pieces above must already have
    // moved down when TryPop returns. In middle_taken the bomb goes from 2 × distance to 1 ×
    // distance.
    ASSERT_NE(bag.TryPop(c.pop), nullptr);
  }
  ASSERT_EQ(bag.Count(), c.expected.size());
  for (size_t i = 0; i < bag.Count(); ++i) {
    ItemZ* item = bag.At(i);
    EXPECT_EQ(item->Data->ID, c.expected[i]) << i;
    const engine::Vector3 at = item->transform().localPosition();
    EXPECT_NEAR(at.x, item->backPackConfig.Position.x, 1e-3) << i;
    EXPECT_NEAR(at.y, bag.distance * static_cast<float>(i), 1e-3) << i;
    EXPECT_NEAR(at.z, item->backPackConfig.Position.z, 1e-3) << i;
  }
  // The next piece is aimed at the first free place above the stack: with three items at 0, 1 and
  // 2 distances, that is 3 × distance.
  EXPECT_NEAR(bag.CollectPosition().y, bag.distance * static_cast<float>(bag.Count()), 1e-5);
}

// The last case fixes which of two equal pieces is popped. From key, fish, key the lower key goes
// and fish, key remain; taking the upper one would leave key, fish.
INSTANTIATE_TEST_SUITE_P(
    Cases, Stacking,
    ::testing::Values(StackCase{"one", {"item_key"}, nullptr, {"item_key"}},
                      StackCase{"three", {"item_key", "item_fish", "item_bomb"}, nullptr,
                                {"item_key", "item_fish", "item_bomb"}},
                      StackCase{"middle_taken",
                                {"item_key", "item_fish", "item_bomb"},
                                "item_fish",
                                {"item_key", "item_bomb"}},
                      StackCase{"first_of_two_alike",
                                {"item_key", "item_fish", "item_key"},
                                "item_key",
                                {"item_fish", "item_key"}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace items_test
