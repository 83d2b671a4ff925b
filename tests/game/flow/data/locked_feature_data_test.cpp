/*
 * Checks the locked and owned flags that feature records keep in the store, and the cascade that
 * owning one record sets off in others. A flag comes from the record's defaults until a value is
 * stored, and from the store after that. Setters only write, while Unlock and Own also raise
 * events, so the tests compare the write list and the event log separately.
 */
#include "game/flow/data/locked_feature_data.h"

#include <gmock/gmock.h>

#include "flow_data_test_support.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace flow_data_test {
namespace {

using LockedFeatureDataTest = FlowDataTest;

TEST_F(LockedFeatureDataTest, DefaultsApplyUntilSomethingIsStoredAndReadingWritesNothing) {
  struct Case {
    bool defaultUnlocked, defaultOwned;
  };
  for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    // The size is read before Make adds the record, giving r0 to r3. Distinct IDs keep the cases
    // from sharing stored keys.
    auto& r = Make<LockedFeatureData>("r" + std::to_string(records.size()));
    r.DefaultUnlocked = c.defaultUnlocked;
    r.DefaultOwned = c.defaultOwned;
    EXPECT_EQ(r.IsUnlocked(), c.defaultUnlocked);
    EXPECT_EQ(r.IsOwned(), c.defaultOwned);
  }
  EXPECT_THAT(store.writes, IsEmpty());
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(LockedFeatureDataTest, FlagsAreStoredAsOneOrZeroUnderTheirKeys) {
  auto& r = Make<LockedFeatureData>("door", /*defaultUnlocked=*/true);
  r.SetIsOwned(true);
  r.SetIsUnlocked(false);
  EXPECT_THAT(store.writes, ElementsAre("FEATURE_OWNED_door=1", "FEATURE_UNLOCKED_door=0"));
  EXPECT_FALSE(r.IsUnlocked());    // a stored 0 beats the default
  EXPECT_THAT(events, IsEmpty());  // setters raise nothing
  // Anything but exactly 1 reads as false.
  store.SetInt("FEATURE_OWNED_door", 2);
  EXPECT_FALSE(r.IsOwned());
}

TEST_F(LockedFeatureDataTest, UnlockRaisesEveryTimeEvenWhenAlreadyUnlocked) {
  auto& r = Make<LockedFeatureData>("room", /*defaultUnlocked=*/true);
  r.Unlock();
  r.Unlock();
  EXPECT_THAT(events, ElementsAre("unlock room", "unlock room"));
  EXPECT_TRUE(r.IsUnlocked());
}

TEST_F(LockedFeatureDataTest, LockAndResetWriteTheDefaultsBackNotFalse) {
  auto& r = Make<LockedFeatureData>("first", /*defaultUnlocked=*/true);
  r.DefaultOwned = true;
  r.SetIsUnlocked(false);
  r.SetIsOwned(false);
  // For a record that is unlocked by default, Lock stores true again, so it undoes the false
  // written above instead of closing the record.
  r.Lock();
  EXPECT_TRUE(r.IsUnlocked());
  r.SetIsUnlocked(false);
  store.writes.clear();
  r.ResetData();
  // Reset writes both flags even though the owned flag was already false in the store and its
  // default is true; the owned flag goes first.
  EXPECT_THAT(store.writes, ElementsAre("FEATURE_OWNED_first=1", "FEATURE_UNLOCKED_first=1"));

  auto& locked = Make<LockedFeatureData>("second");
  locked.Unlock();
  locked.Lock();
  EXPECT_FALSE(locked.IsUnlocked());
}

TEST_F(LockedFeatureDataTest, OwnCascadeUnlocksThenOwnsNestedFeaturesBeforeMarkingItself) {
  auto& root = Make<LockedFeatureData>("root");
  auto& u1 = Make<LockedFeatureData>("u1");
  auto& u2 = Make<LockedFeatureData>("u2");
  auto& child = Make<LockedFeatureData>("child");
  auto& grand = Make<LockedFeatureData>("grand");
  auto& leaf = Make<LockedFeatureData>("leaf");
  // The root unlocks u1 and u2 and owns child; child unlocks leaf and owns grand. This gives the
  // cascade two levels and a mix of both kinds of link.
  root.FeaturesToUnlock = {&u1, &u2};
  root.FeaturesToOwn = {&child};
  child.FeaturesToUnlock = {&leaf};
  child.FeaturesToOwn = {&grand};

  // While the cascade runs, the root is not yet owned; the child already is when OnOwned fires.
  std::vector<bool> rootOwnedWhenRaised;
  // The subscription is held in a local because the handler refers to locals of this test. It
  // notes the root's state once for each owned record.
  auto watch = LockedFeatureData::OnOwned.Subscribe(
      [&](const std::string&) { rootOwnedWhenRaised.push_back(root.IsOwned()); });

  root.Own("shop");

  // Each record unlocks itself, then its unlock list, then owns its nested records, and raises its
  // own event last. Owned events therefore come from the innermost record outwards: grand, child,
  // root.
  EXPECT_THAT(events,
              ElementsAre("unlock root", "unlock u1", "unlock u2", "unlock child", "unlock leaf",
                          "unlock grand", "own grand", "own child", "own root"));
  // The entries belong to grand, child and root in turn. The last is true because a record stores
  // its flag before raising the event.
  EXPECT_THAT(rootOwnedWhenRaised, ElementsAre(false, false, true));
  for (auto* r : {&root, &child, &grand}) EXPECT_TRUE(r->IsOwned() && r->IsUnlocked()) << r->ID;
  // Records that are only on an unlock list end up unlocked but not owned.
  for (auto* r : {&u1, &u2, &leaf}) EXPECT_TRUE(r->IsUnlocked() && !r->IsOwned()) << r->ID;
}

TEST_F(LockedFeatureDataTest, OwningAnUnlockedRecordSkipsItsOwnUnlockButRepeatsTheRest) {
  auto& r = Make<LockedFeatureData>("r", /*defaultUnlocked=*/true);
  auto& next = Make<LockedFeatureData>("next", /*defaultUnlocked=*/true);
  r.FeaturesToUnlock = {&next};
  r.Own("");
  r.Own("");
  // There is no "unlock r", because r was open from the start. The linked record is unlocked again
  // on each call even though it was open too, so listeners must cope with repeats.
  EXPECT_THAT(events, ElementsAre("unlock next", "own r", "unlock next", "own r"));
}

}  // namespace
}  // namespace flow_data_test
