// Interactables through the real player: a door's swing and replay, an item that is never used
// up, a crate kicked once for good, a bomb's fuse, and an obstacle fed one item per action.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/flow/data/interact_data_z.h"
#include "game/flow/data/obstacle_data_z.h"
#include "game/items/bomb_plan_z.h"
#include "game/items/breakables_z.h"
#include "game/items/chest_z.h"
#include "game/items/destroy_trigger.h"
#include "game/items/item_creator_z.h"
#include "game/level/toggler_z.h"
#include "game/items/collect_item_obstacle_z.h"
#include "game/items/door_z.h"
#include "items_fixture.h"

namespace items_test {
namespace {

using Interactables = ItemsCourseTest;

// One row asks for the opening angle with the opener at agentZ from the hinge along z. The result
// is a yaw in degrees, and its sign gives the side the door swings to.
struct SwingCase {
  float agentZ;
  bool reverse;
  float expected;
};

// OpenAngle is asked directly with a point in space, so no player walks and the door does not
// turn. The four rows pair both sides with both settings: z -2 gives 90, z 2 gives -90, and
// reverseAngle flips each sign.
TEST_F(Interactables, ADoorSwingsAwayFromItsOpenerAndReverseMirrorsIt) {
  DoorZ& door = *Find<DoorZ>("Door");
  const engine::Vector3 hinge = door.transform().position();
  for (const SwingCase& c : {SwingCase{-2, false, 90}, SwingCase{2, false, -90},
                             SwingCase{-2, true, -90}, SwingCase{2, true, 90}}) {
    // The flag stays on the door between rows, so it is set on each pass and put back to false
    // before the last check.
    door.reverseAngle = c.reverse;
    EXPECT_FLOAT_EQ(door.OpenAngle(hinge + engine::Vector3(0.8f, 0, c.agentZ)).y, c.expected)
        << "agent at z " << c.agentZ << (c.reverse ? ", reversed" : "");
  }
  door.reverseAngle = false;
  // The door is turned to its open yaw by hand and asked from the same point as the first row. The
  // answer must still be 90; a side judged by the door's current axes would depend on how far it
  // had already swung.
  door.transform().SetLocalEulerAngles({0, 90, 0});
  EXPECT_FLOAT_EQ(door.OpenAngle(hinge + engine::Vector3(0.8f, 0, -2)).y, 90)
      << "an open door judges sides as when closed";
}

// Three states are covered in order: a replay with the stored record, a replay with no record, and
// a fresh launch that has only the save to go by.
TEST_F(Interactables, AReplayLeavesAStoredDoorOpenAndUsableAndClosesOneWithoutData) {
  Item("item_key").Collect(2);
  storage().Init();
  DoorZ& door = *Find<DoorZ>("Door");
  Place("Door Start");
  ASSERT_TRUE(WalkUntil([&] { return door.data->IsInteracted(); }));
  // The record can be marked before the swing has ended, so a second is played to read the angle
  // at rest. The replay is compared with this measured angle, whichever way the door swung.
  Run(1);
  const float open = door.transform().localEulerAngles().y;
  GameplayManagerZ::OnReplay();
  EXPECT_NEAR(door.transform().localEulerAngles().y, open, 1e-3);
  EXPECT_TRUE(door.interactable()) << "usable again";

  InteractDataZ* stored = door.data;
  // With the record detached and the replay flag cleared, nothing tells the door to stay open, so
  // the replay must bring it back to yaw 0. The record is put back afterwards.
  door.data = nullptr;
  door.isOpenReplay = false;
  GameplayManagerZ::OnReplay();
  EXPECT_NEAR(door.transform().localEulerAngles().y, 0, 1e-3);
  door.data = stored;

  Relaunch();
  // Relaunch destroys the engine that held the first door, so the door is looked up again and the
  // old reference must not be used from here on. The yaw is compared without its sign, since
  // either swing counts as open.
  DoorZ& again = *Find<DoorZ>("Door");
  EXPECT_NEAR(std::abs(again.transform().localEulerAngles().y), 90, 1) << "open at start";
  EXPECT_TRUE(again.isOpenReplay);
}

TEST_F(Interactables, AnInfiniteItemOpensTheDoorAndStaysInTheHand) {
  Item("item_key").InfinityQuantity = true;
  Place("Door Start");
  DoorZ& door = *Find<DoorZ>("Door");
  ASSERT_TRUE(WalkUntil([&] { return door.data->IsInteracted(); }));
  // The second after opening leaves time for a late deduction to show. The hand is then read
  // twice, from the live storage and from the saved setting, because one could change without the
  // other.
  Run(1);
  EXPECT_EQ(Item("item_key").Quantity(), 1);
  EXPECT_EQ(HeldID(), "item_key");
  EXPECT_EQ(StoredHeldID(), "item_key");
}

// A second part slower than the lid is added to the chest, so that opening the lid and opening
// every part become two separate moments the test can tell apart.
TEST_F(Interactables, AChestWakesItsContentsOnlyOnceEveryPartHasOpened) {
  ChestZ& chest = *Find<ChestZ>("Chest");
  ItemCreatorZ& fish = *Find<ItemCreatorZ>("Inside");
  engine::GameObject* slow = engine::GameObject::Create("Slow Part", &chest.transform());
  auto* part = slow->AddComponent<TransformTogglerZ>();
  part->main = &slow->transform();
  // 1.5 s lies between the two waits below: the contents must still sleep after the first second
  // and be awake before the end of the next, about 2 s after the touch.
  part->timeOpen = 1.5f;
  part->openConfig.Position = {0, 1, 0};
  // The part joins the list before the player walks up, so the chest has it when it opens.
  chest.toggles.emplace_back(part);
  Place("Chest Start");
  ASSERT_TRUE(WalkUntil([&] { return chest.data->IsInteracted(); }));
  EXPECT_FALSE(chest.interactable());
  EXPECT_FALSE(RunUntil([&] { return fish.isActivated; }, 1.0)) << "the lid alone is not enough";
  EXPECT_TRUE(RunUntil([&] { return fish.isActivated; }, 1.0));
  EXPECT_TRUE(RunUntil([] { return HeldID() == "item_fish"; }, 2)) << "then the fish is taken";
}

// The player is moved off as soon as the chest is marked opened, which leaves the state a relaunch
// has to restore: an open chest with the fish still in it.
TEST_F(Interactables, AChestOpenedOnceIsOpenAfterARelaunchWithWhatIsStillInside) {
  ChestZ& chest = *Find<ChestZ>("Chest");
  Place("Chest Start");
  ASSERT_TRUE(WalkUntil([&] { return chest.data->IsInteracted(); }));
  Place("Door Start");  // away before the fish could be taken
  Run(1);
  // This must hold for the rest to mean anything. Had the fish been taken already, the relaunch
  // would have nothing left to offer.
  ASSERT_EQ(Item("item_fish").Quantity(), 0);

  Relaunch();
  engine::Transform* hinge = Find<ChestZ>("Chest")->transform().Find("LidHinge");
  // The lid turns about its hinge, so its height over the hinge tells whether it is raised; no
  // angle or turning direction has to be known.
  EXPECT_GT(hinge->Find("Lid")->position().y - hinge->position().y, 0.3f) << "the lid stands open";
  EXPECT_TRUE(Find<ItemCreatorZ>("Inside")->isActivated);
  EXPECT_FALSE(Find<ChestZ>("Chest")->interactable()) << "an open chest takes no second touch";
  Place("Chest Start");
  EXPECT_TRUE(WalkUntil([] { return HeldID() == "item_fish"; }));
  EXPECT_FALSE(player().IsDoingAction()) << "the fish is taken without opening it again";
}

// The crate is fetched before the walk and the same pointer is polled, because the kick switches
// the object off and the walk ends on that.
TEST_F(Interactables, AKickedCrateIsGoneAndStaysGoneAfterARelaunch) {
  engine::GameObject* crate = Find("Crate");
  Place("Crate Start");
  ASSERT_TRUE(WalkUntil([&] { return !crate->activeSelf(); }));
  EXPECT_EQ(engine::Prefs::GetInt("is_interacted_course_crate"), 1);
  // Walking on past z 208 shows that the way is really free, which the inactive flag alone would
  // not prove.
  EXPECT_TRUE(WalkUntil([] { return player().transform().position().z > 208; }));
  Relaunch();
  // Either outcome passes after the relaunch: no object found under that name, or one that is
  // found but inactive.
  EXPECT_FALSE(Find("Crate") && Find("Crate")->activeSelf());
}

// stepAway moves the player back to the lane start once the fuse burns; alive is what the player
// should be after the blast.
struct FuseCase {
  const char* name;
  bool stepAway;
  bool alive;
};

class Fuse : public ItemsCourseTest, public ::testing::WithParamInterface<FuseCase> {};

// Both cases plant the same bomb and expect the same damage to the wall. Only the player's place
// at the blast differs, so it alone decides the last check.
TEST_P(Fuse, ThePlantedBombBreaksTheWallAndKillsOnlyWithinRange) {
  BombPlanZ& spot = *Find<BombPlanZ>("Bomb Spot");
  engine::GameObject* wall = spot.destroyObject.Get();
  Place("Bomb Start");
  ASSERT_TRUE(WalkUntil([&] { return spot.IsBurning(); }));
  // The bomb leaves both the count and the hand at planting, while the fuse is still burning, not
  // at the blast.
  EXPECT_EQ(Item("item_bomb").Quantity(), 0);
  EXPECT_EQ(storage().Holding(), nullptr);
  EXPECT_TRUE(spot.countDown->gameObject().activeSelf());
  EXPECT_FALSE(spot.guide->activeSelf());
  EXPECT_TRUE(wall->activeSelf()) << "not before the fuse has burnt";
  if (GetParam().stepAway) Place("Bomb Start");
  // The fuse is already a little burnt here: WalkUntil plays two frames after its condition holds,
  // and Place adds 0.3 s when stepping away. A run of the full countdown therefore ends just after
  // the blast.
  Run(spot.timeCountdown);
  EXPECT_FALSE(wall->activeSelf());
  EXPECT_FALSE(spot.main->activeSelf());
  EXPECT_FALSE(spot.countDown->gameObject().activeSelf());
  EXPECT_EQ(player().IsAlive, GetParam().alive);
}

INSTANTIATE_TEST_SUITE_P(Cases, Fuse,
                         ::testing::Values(FuseCase{"standing_on_it", false, false},
                                           FuseCase{"stepped_away", true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// The gate is built by hand with two colliders on one object: a solid one that blocks the way and
// a trigger volume that notices the car. The car starts 4 units short of it and is then put
// inside.
TEST_F(Interactables, ACarThroughTheFinalFenceKnocksItDownAndRestartsTheGame) {
  const engine::Vector3 at(30, 0, 240);
  engine::GameObject* fence = engine::GameObject::Create("Fence");
  fence->transform().SetPosition(at + engine::Vector3(0, 1, 0));
  fence->AddComponent<engine::BoxCollider>();
  auto* body = fence->AddComponent<engine::Rigidbody>();
  // A kinematic body stays where it is put, so the fence hangs still at height 1 until the trigger
  // frees it. Both the freed body and the gain in height are checked later.
  body->SetIsKinematic(true);
  engine::GameObject* gate = engine::GameObject::Create("Gate");
  gate->transform().SetPosition(at);
  auto* blocker = gate->AddComponent<engine::BoxCollider>();
  auto* volume = gate->AddComponent<engine::BoxCollider>();
  volume->SetIsTrigger(true);
  volume->SetSize(engine::Vector3(4, 2, 1));
  auto* trigger = gate->AddComponent<DoorTriggerZ>();
  trigger->Fences = {body};
  trigger->FenceCollider = blocker;
  engine::GameObject* car = engine::GameObject::Create("Car");
  car->SetTag("Car");
  car->transform().SetPosition(at + engine::Vector3(0, 0.5f, -4));
  car->AddComponent<engine::BoxCollider>();
  car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  int restarts = 0;
  // The subscription is held in a local for the length of the test. It is declared after the
  // counter it captures, so it is destroyed first.
  engine::Subscription sub = GameplayManagerZ::OnRestart.Subscribe([&] { ++restarts; });
  // Two frames pass with the car still outside, so its move into the volume counts as an entry.
  Frames(2);

  car->transform().SetPosition(at + engine::Vector3(0, 0.5f, 0));
  Run(0.5);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_GT(fence->transform().position().y, at.y + 1) << "thrown up";
  EXPECT_FALSE(blocker->enabled());
  EXPECT_EQ(restarts, 0);
  // The fence falls at once but the restart comes later: none after 0.5 s, exactly one after 4 s
  // in all. A second one in that time would fail the test too.
  Run(3.5);
  size_t logged = 0;  // "Check_End_Gate" as the service sends it
  for (const auto& e : launch->analytics->events) logged += e["event"] == "check_end_gate";
  EXPECT_EQ(logged, 1u);
  EXPECT_EQ(restarts, 1);
}

// The bomb is created on the spot where the player stands, so the two overlap from the start.
// Activate alone must then set it off, without the player leaving and entering again.
TEST_F(Interactables, AChestBombWaitsForItsChestThenBlowsUpUnderThePlayerOnce) {
  Place("Crate Start");
  engine::GameObject* go = engine::GameObject::Create("Chest Bomb");
  go->transform().SetPosition(player().transform().position());
  go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* bomb = go->AddComponent<ChestBombItemZ>();
  Run(1);
  EXPECT_TRUE(player().IsAlive) << "asleep until its chest opens";
  bomb->Activate();
  Run(0.5);
  EXPECT_FALSE(player().IsAlive);
  EXPECT_TRUE(bomb->isExploded);
  EXPECT_FALSE(go->activeSelf());
}

// Two bodies enter the same volume one after the other and differ in their tag: the rock has none
// set, the log is tagged Breakable.
TEST_F(Interactables, ABreakableThrownIntoTheVolumeBreaksAndOpensTheWay) {
  const engine::Vector3 at(-30, 0, 240);
  engine::GameObject* wall = engine::GameObject::Create("Way");
  auto* way = wall->AddComponent<TransformTogglerZ>();
  way->main = &wall->transform();
  way->timeOpen = 0.3f;
  // Opening moves the wall from local y 0 to -3 in 0.3 s, so each 0.5 s run below is long enough
  // to see whether it opened.
  way->openConfig.Position = {0, -3, 0};
  engine::GameObject* pit = engine::GameObject::Create("Pit");
  pit->transform().SetPosition(at);
  auto* volume = pit->AddComponent<engine::BoxCollider>();
  volume->SetIsTrigger(true);
  volume->SetSize({3, 2, 3});
  pit->AddComponent<DestroyTrigger>()->env = way;
  engine::GameObject* rock = engine::GameObject::Create("Rock");
  rock->transform().SetPosition(at + engine::Vector3(0, 0, -5));
  rock->AddComponent<engine::BoxCollider>();
  rock->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  engine::GameObject* log = engine::GameObject::Create("Log");
  log->SetTag("Breakable");
  log->transform().SetPosition(at + engine::Vector3(0, 0, 5));
  log->AddComponent<engine::BoxCollider>();
  // Both bodies are kinematic and so do not fall; they wait 5 units out, beyond the volume's half
  // depth of 1.5, until the test moves them.
  log->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  Frames(2);
  rock->transform().SetPosition(at);
  Run(0.5);
  EXPECT_TRUE(rock->activeSelf()) << "only breakables";
  EXPECT_NEAR(wall->transform().localPosition().y, 0, 1e-3);
  log->transform().SetPosition(at);
  Run(0.5);
  EXPECT_FALSE(log->activeSelf());
  EXPECT_NEAR(wall->transform().localPosition().y, -3, 1e-3);
}

// The game's obstacles come with the creatures; this one is always hungry.
class HungryZ : public CollectItemObstacleZ {
 public:
  // Overriding the condition leaves only the item logic of the base class under test.
  bool Interactable() const override { return true; }
};

// OnPlayerStay is called by hand, so each step of the exchange can be checked on its own: bring an
// item to the hand, feed it, feed the next, and then refuse.
TEST_F(Interactables, AnObstacleTakesOneNeededItemPerActionAndEatsOnce) {
  ObstacleDataZ needs;
  needs.ID = "test_hungry";
  needs.Datas = {&Item("item_fish"), &Item("item_key")};
  // The key is collected before the fish, the reverse of the order in Datas, and Init is run once
  // both are counted.
  Item("item_key").Collect(1);
  Item("item_fish").Collect(1);
  storage().Init();

  engine::GameObject* go = engine::GameObject::Create("Hungry");
  go->transform().SetPosition(player().transform().position() + engine::Vector3(0, 0, 1.5f));
  engine::GameObject* point = engine::GameObject::Create("Mouth", &go->transform());
  engine::GameObject* full = engine::GameObject::Create("Full", &go->transform());
  auto* hungry = go->AddComponent<HungryZ>();
  hungry->data = &needs;
  hungry->consumePoint = &point->transform();
  hungry->DisplayAfterFinish = full;
  int eaten = 0;
  hungry->GoEating = [&] { ++eaten; };
  Frames(1);
  EXPECT_FALSE(full->activeSelf());

  hungry->OnPlayerStay(player());
  EXPECT_EQ(HeldID(), "item_fish") << "the first needed item is brought into the hand";
  // The first call only put the fish in the hand; this second one feeds it. The meal ends when
  // consuming goes back to false, and with the key still owed GoEating has not been called.
  hungry->OnPlayerStay(player());
  ASSERT_TRUE(RunUntil([&] { return !hungry->consuming; }, 3));
  EXPECT_TRUE(needs.IsConsumed("item_fish"));
  EXPECT_FALSE(needs.IsConsumed("item_key"));
  EXPECT_EQ(Item("item_fish").Quantity(), 0);
  EXPECT_EQ(eaten, 0);

  // The player must be free to act again before the next item can be given. One call is then
  // enough for the key, where the fish took two.
  ASSERT_TRUE(RunUntil([&] { return player().CanAction(); }, 3));
  hungry->OnPlayerStay(player());
  EXPECT_TRUE(hungry->consuming);
  ASSERT_TRUE(RunUntil([&] { return !hungry->consuming; }, 3));
  EXPECT_FALSE(hungry->needConsume);
  EXPECT_EQ(eaten, 1);
  EXPECT_TRUE(full->activeSelf());
  EXPECT_EQ(storage().Holding(), nullptr);
  EXPECT_TRUE(BackPackIDs().empty());
  hungry->OnPlayerStay(player());
  EXPECT_FALSE(hungry->consuming) << "nothing more is taken";
}

}  // namespace
}  // namespace items_test
