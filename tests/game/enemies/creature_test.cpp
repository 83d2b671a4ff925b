// The creatures through the real player: the bear's walk to its bowl, the monkey's banana, the
// bird that carries the player, and the water monster in its zone.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "game/enemies/banana_move.h"
#include "game/enemies/bird_move.h"
#include "game/enemies/ice_bear_move.h"
#include "game/enemies/monkey_throw_banana.h"
#include "game/enemies/monster_animator_z.h"
#include "game/enemies/monster_z.h"
#include "game/flow/data_manager_z.h"
#include "game/items/item_z.h"
#include "game/items/list_item_data_z.h"
#include "game/items/storage_manager_z.h"
#include "game/enemies/water_monster_move.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace enemies_test {
namespace {

// Puts the player, or a creature's target, in place and watches positions, animation states and
// blocking colliders as frames pass. The bear, monkey, bird and water monster are each driven
// alone, and the monster animator is tried on an object built by hand. The feeding tests then join
// the parts: items picked up on the walk are taken by the monster or the bowl, and that in turn
// starts the walk that clears the way. Starting positions are copied before anything moves, so
// later distances have a fixed reference.
class CreatureTest : public EnemyTest {};

// Filled bowl: the bear walks on the level only, so an eating point off its height is never
// reached.
struct BearCase {
  const char* name;
  // Added to the height of the eating point before the bear sets off.
  float pointRaise;
  bool arrives;
};

class BearTest : public EnemyTest, public ::testing::WithParamInterface<BearCase> {};

// Starts the walk directly, without the bowl, so that only the movement and the arrival are
// tested.
TEST_P(BearTest, WalksToItsBowlTurnsHappyAndOpensTheWay) {
  const BearCase& c = GetParam();
  IceBearMove& bear = Find<IceBearMove>("Ice Bear", "Bear");
  engine::Transform& point = *bear.eatingPoint.Get();
  point.SetPosition(point.position() + Vector3(0, c.pointRaise, 0));
  ASSERT_TRUE(bear.block->enabled());
  bear.MoveToEatingPoint();
  Run(5);
  const Vector3 at = bear.transform().position();
  // Measured on the ground plane because the bear ends up under the point in both cases. With the
  // point raised by 1 the flat distance is still near 0, but the full distance stays about 1 and
  // it never counts as arrived.
  EXPECT_NEAR(glm::distance(Vector3(at.x, 0, at.z), Vector3(point.position().x, 0, point.position().z)),
              0, 0.15f);
  EXPECT_EQ(bear.IsMoving(), !c.arrives);
  // The way opens on arrival only, so a bear that is still moving keeps its block on.
  EXPECT_EQ(bear.block->enabled(), !c.arrives);
  EXPECT_EQ(bear.animatorZ->CurrentState() == AnimationState::Happy, c.arrives);
  EXPECT_NEAR(at.y, 0, 1e-4f) << "never leaves the level";
}

INSTANTIATE_TEST_SUITE_P(Points, BearTest,
                         ::testing::Values(BearCase{"AtItsHeight", 0, true},
                                           BearCase{"AMetreUp", 1, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CreatureTest, TheMonkeyShowsTheBananaInHandThenThrowsItDownItsPath) {
  MonkeyThrowBanana& monkey = Find<MonkeyThrowBanana>("Monkey", "Monkey/Model");
  engine::GameObject& held = *monkey.bananaHolding.Get();
  BananaMove& banana = *monkey.bananaMove.Get();
  const Vector3 end = banana.points.back()->position();
  bool seenHeld = false, thrown = false;
  // At most 240 frames, four seconds at sixty a second.
  for (int i = 0; i < 60 * 4 && !thrown; ++i) {
    Frames(1);
    seenHeld |= held.activeSelf();
    // The hand must have been seen full first; a banana that is hidden from the start does not
    // count as thrown.
    thrown = seenHeld && !held.activeSelf();
  }
  ASSERT_TRUE(thrown) << "shown at the start of the swing, hidden at the throw";
  EXPECT_TRUE(banana.tween.IsPlaying());
  // The tween must end by itself, which a looping one would not do.
  ASSERT_TRUE(RunUntil([&] { return !banana.tween.IsActive(); }, 3));
  EXPECT_LT(glm::distance(banana.transform().position(), end), 0.01f) << "one pass, to its end";
}

// Follows a whole round trip. The bird's own move and delay times set the limits, so changing them
// in the course does not break the test.
TEST_F(CreatureTest, TheBirdCarriesThePlayerAwayWaitsAndFliesHome) {
  BirdMove& bird = Find<BirdMove>("Bird", "Bird");
  engine::Transform& back = *bird.transform().Find("Back");
  const Vector3 home = bird.points.front()->position(), away = bird.points.back()->position();
  p().SetPosition(back.position(), bird.transform().rotation());
  // Becoming a child of the back is what carries the player along, so the parent is checked at
  // boarding and again at the far end.
  ASSERT_TRUE(RunUntil([&] { return p().transform().parent() == &back; }, 1)) << "on its back";
  ASSERT_TRUE(RunUntil([&] { return glm::distance(bird.transform().position(), away) < 0.01f; },
                       bird.timeMove + 0.5));
  EXPECT_EQ(p().transform().parent(), &back) << "carried all the way";
  EXPECT_LT(glm::distance(p().transform().position(), back.position()), 1.0f);
  // It waits, then flies home.
  Run(bird.timeDelay - 0.3);
  // About 0.3 seconds of the wait remain, so the bird must not have left yet.
  EXPECT_LT(glm::distance(bird.transform().position(), away), 0.01f);
  // The extra second covers the rest of the wait as well as the flight.
  ASSERT_TRUE(RunUntil([&] { return glm::distance(bird.transform().position(), home) < 0.01f; },
                       bird.timeMove + 1));
}

// The water monster and a player in its pool, out of it, or shielded in it.
struct PoolCase {
  const char* name;
  bool inPool;
  bool shielded;
  int approaches;  // +1 nearer the player, 0 holds still, -1 back home
};

class WaterMonsterTest : public EnemyTest, public ::testing::WithParamInterface<PoolCase> {};

// Each case starts from a chase already under way, then changes the player's place or shield and
// compares the monster's position half a second later.
TEST_P(WaterMonsterTest, ChasesOnlyAVulnerablePlayerInItsZone) {
  const PoolCase& c = GetParam();
  WaterMonsterMove& monster = Find<WaterMonsterMove>("Water Monster", "");
  const Vector3 home = monster.transform().position();
  // First drawn out of its place by a chase.
  p().SetPosition(Vector3(56, 1, 9), engine::Quaternion(1, 0, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return monster.canChase; }, 1));
  Run(1);
  const Vector3 drawn = monster.transform().position();
  // The monster must be well away from home, or the case that sends it back would have no room to
  // show a return.
  ASSERT_GT(glm::distance(drawn, home), 1);
  // Moves the player from z 9 to z 1, out of the pool, before the distance is measured.
  if (!c.inPool) p().SetPosition(Vector3(56, 1.1f, 1), engine::Quaternion(1, 0, 0, 0));
  p().ToggleShield(c.shielded);
  const float before = glm::distance(drawn, p().transform().position());
  Run(0.5);
  const Vector3 now = monster.transform().position();
  const float after = glm::distance(now, p().transform().position());
  // Nearer and homeward both need at least 0.5 of progress, and holding still allows 0.01 of
  // drift. The homeward case is measured from home and not from the player, who has moved away.
  switch (c.approaches) {
    case 1: EXPECT_LT(after, before - 0.5f); break;
    case 0: EXPECT_LT(glm::distance(now, drawn), 0.01f); break;
    default: EXPECT_LT(glm::distance(now, home), glm::distance(drawn, home) - 0.5f);
  }
  // The chase flag follows the zone alone: it stays true for a shielded player in the pool,
  // although the monster holds still.
  EXPECT_EQ(monster.canChase, c.inPool);
  // The shield over, it goes on.
  if (c.shielded) {
    p().ToggleShield(false);
    Run(0.3);
    EXPECT_GT(glm::distance(monster.transform().position(), now), 0.3f);
  }
}

// The shielded row shares its place with the first, so the shield alone makes the difference
// between a chase and a halt.
INSTANTIATE_TEST_SUITE_P(Players, WaterMonsterTest,
                         ::testing::Values(PoolCase{"InThePool", true, false, 1},
                                           PoolCase{"ShieldedInThePool", true, true, 0},
                                           PoolCase{"OutOfThePool", false, false, -1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CreatureTest, TheWaterMonsterSnapsOnReachingThePlayerAndARevivePutsItBack) {
  WaterMonsterMove& monster = Find<WaterMonsterMove>("Water Monster", "");
  const Vector3 home = monster.transform().position();
  p().SetPosition(Vector3(56, 1, 9), engine::Quaternion(1, 0, 0, 0));
  // Reaching the player shows as the Attack state, so the revive comes after a full chase and not
  // from the starting place.
  ASSERT_TRUE(RunUntil([&] { return monster.animator->CurrentStateName() == "Attack"; }, 6));
  p().Die(true, false);
  Frames(1);
  flow_test::gameplay().Revive();
  Frames(1);
  EXPECT_FALSE(monster.canChase);
  EXPECT_LT(glm::distance(monster.transform().position(), home), 0.3f);
}

// The monster animator on a bare monster with the monster controller: an attack's hit comes
// once, at the clip's "Hit", and its finish a second later.
TEST_F(CreatureTest, TheMonsterAnimatorHandsTheHitOverOnceAndFinishesASecondLater) {
  engine::GameObject* go = engine::GameObject::Create("Monster");
  engine::GameObject::Create("Body", &go->transform());
  auto* anim = go->AddComponent<engine::Animator>();
  anim->SetController(content.Load<engine::AnimatorController>("Animators/Monster"));
  go->AddComponent<KeltoExtension::AnimationEventTrigger>();
  auto* monster = go->AddComponent<MonsterAnimatorZ>();
  // Lets the new components start before an attack is asked of them.
  Frames(2);
  int hits = 0, finishes = 0;
  float hitAt = 0;
  // Both callbacks are timed on the unscaled clock, so a change of time scale would not shift the
  // expected moments.
  const float start = engine::Time::unscaledTime();
  monster->Attack([&] { ++hits; hitAt = engine::Time::unscaledTime() - start; },
                  [&] { ++finishes; });
  ASSERT_TRUE(RunUntil([&] { return finishes > 0; }, 2));
  EXPECT_EQ(hits, 1);
  EXPECT_NEAR(hitAt, 0.4f, 0.1f) << "at the clip's event";
  EXPECT_NEAR(engine::Time::unscaledTime() - start, 1, 0.05f);
  // Another slam without an attack asked for hands nothing over.
  anim->SetTrigger("Attack");
  // Longer than a whole attack, so a callback left over from the first one would have had time to
  // fire again.
  Run(1.2);
  EXPECT_EQ(hits, 1);
  monster->ChangeState(3);
  // The state number goes straight into the controller's integer parameter.
  EXPECT_EQ(anim->GetInteger("State"), 3);
}


// --- Fed creatures ---------------------------------------------------------------------------

class FeedTest : public EnemyTest {
 protected:
  MonsterZ& Monster() { return Find<MonsterZ>("Monster", "Creature"); }
  static ItemDataZ& Item(std::string_view id) { return *DataManagerZ::Ins()->Items->GetData(id); }
  std::string HeldID() {
    ItemZ* held = p().Storage()->Holding();
    return held && held->Data ? held->Data->ID : "";
  }
  std::string State(MonsterZ& m) {
    // The monster's animator is a wrapper, and the engine animator inside it knows the state's
    // name.
    return std::string(m.animator->animator->CurrentStateName());
  }
  // Moods blend over a few frames.
  bool Becomes(MonsterZ& m, const char* state) {
    return RunUntil([&] { return State(m) == state; }, 0.5);
  }
};

// Takes the monster through both meals, the door and the rest, then reloads the course to check
// that the fed state was stored.
TEST_F(FeedTest, TheMonsterEatsWhatItAsksForGrowingThenSmashesItsDoorAndRestsAside) {
  MonsterZ& monster = Monster();
  engine::GameObject& door = monster.door->gameObject();
  EXPECT_TRUE(Becomes(monster, "Hungry"));
  // The icons stand in the order of the meals: the fish is 0 and the meat is 1.
  ASSERT_EQ(monster.icons.size(), 2u);
  // The fish lands in the hand, the meat on the back, on the way in.
  Place("Feed Start");
  Stick(0, 1);
  ASSERT_TRUE(RunUntil([&] { return monster.isEating; }, 6));
  Stick(0, 0);
  EXPECT_TRUE(monster.data->IsConsumed("item_fish"));
  EXPECT_TRUE(monster.icons[0]->check->activeSelf());
  EXPECT_FALSE(monster.icons[1]->check->activeSelf());
  EXPECT_TRUE(Becomes(monster, "Eat"));
  EXPECT_EQ(Item("item_meat").Quantity(), 1) << "not taken while it eats";
  // The wait for the Eat state may already have used up to 0.5 seconds, so this stops at least
  // about 0.2 before the meal ends, and the meat must still be there.
  Run(monster.timeEat - 0.7);
  EXPECT_EQ(Item("item_meat").Quantity(), 1);
  ASSERT_TRUE(RunUntil([&] { return !monster.isEating; }, 1));
  // Gives the growth time to finish. Each item adds 0.2 to the scale: 1.2 after the fish, 1.4
  // after the meat.
  Run(0.4);
  EXPECT_NEAR(monster.graphic->localScale().x, 1.2f, 1e-4f) << "grown by one item";
  // The meat is brought from the back into the hand and eaten next.
  ASSERT_TRUE(RunUntil([&] { return monster.data->IsConsumed("item_meat"); }, 4));
  EXPECT_EQ(Item("item_meat").Quantity(), 0);
  EXPECT_EQ(HeldID(), "");
  ASSERT_TRUE(RunUntil([&] { return !monster.isEating; }, 2));
  Run(0.4);
  EXPECT_NEAR(monster.graphic->localScale().x, 1.4f, 1e-4f);
  EXPECT_FALSE(monster.iconParent->gameObject().activeSelf());
  // Fed: it walks to the door, smashes it, and rests out of the way.
  ASSERT_TRUE(RunUntil([&] { return !door.activeSelf(); }, 6)) << "the door is smashed";
  const engine::Transform& rest = *monster.lastPoint.Get();
  // Both conditions are needed: the walk must be over and the mood settled.
  ASSERT_TRUE(RunUntil([&] { return State(monster) == "Idle" && !monster.IsWalking(); }, 6));
  EXPECT_LT(glm::distance(monster.transform().position(), rest.position()), 0.01f);
  Run(1);
  // A quaternion and its negative are the same rotation, so the sign of the dot is dropped. The
  // second before this leaves time for the turn.
  EXPECT_GT(std::abs(glm::dot(monster.transform().rotation(), rest.rotation())), 0.999f);

  // Back on the course, as after a relaunch: resting aside, the door gone.
  engine.scenes().LoadScene("EnemiesCourse");
  Frames(2);
  MonsterZ& again = Monster();
  // Two frames after the load there was no time to walk, so the monster must have been put at its
  // resting point.
  EXPECT_LT(glm::distance(again.transform().position(), again.lastPoint->position()), 0.01f);
  EXPECT_FALSE(again.door->gameObject().activeSelf());
  EXPECT_TRUE(Becomes(again, "Idle"));
  EXPECT_FALSE(again.iconParent->gameObject().activeSelf());
}

TEST_F(FeedTest, AnUnfedMonsterKeepsBlockingAndABowlWithoutItsFishLeavesTheBearInTheWay) {
  MonsterZ& monster = Monster();
  IceBearMove& bear = Find<IceBearMove>("Ice Bear", "Bear");
  // Past the food, empty-handed.
  p().SetPosition(Vector3(112, 1.1f, 6), engine::Quaternion(1, 0, 0, 0));
  Stick(0, 1);
  Run(3);
  Stick(0, 0);
  // Three seconds of walking from z 6 would carry a free player past z 9.
  EXPECT_LT(p().transform().position().z, 9) << "it stands in the way";
  EXPECT_TRUE(monster.needConsume);
  EXPECT_FALSE(monster.isEating);
  EXPECT_TRUE(monster.door->gameObject().activeSelf());
  EXPECT_TRUE(Becomes(monster, "Hungry"));
  // Beside the bowl, still with nothing in hand, so two seconds there must not send the bear off.
  p().SetPosition(Vector3(-23.7f, 1.1f, 7.5f), engine::Quaternion(1, 0, 0, 0));
  Run(2);
  EXPECT_FALSE(bear.IsMoving());
  EXPECT_TRUE(bear.block->enabled());
}

// Covers the link that the bear's own test skips: the bowl takes the fish from the hand and itself
// sets the bear walking.
TEST_F(FeedTest, AFishInTheBowlSendsTheBearToEatAndOpensTheWay) {
  IceBearMove& bear = Find<IceBearMove>("Ice Bear", "Bear");
  IceBearBowl& bowl = Find<IceBearBowl>("Ice Bear", "Bowl");
  engine::GameObject& food = *bowl.DisplayAfterFinish.Get();
  EXPECT_FALSE(food.activeSelf());
  Place("Bowl Start");
  Stick(0, 1);
  ASSERT_TRUE(RunUntil([] { return flow_test::player().Storage()->Holding() != nullptr; }, 3))
      << "the fish on the way";
  // The stick stays forward after the pickup, so the same walk brings the fish to the bowl; the
  // flag drops once the bowl has taken it.
  ASSERT_TRUE(RunUntil([&] { return !bowl.needConsume; }, 4));
  Stick(0, 0);
  EXPECT_TRUE(food.activeSelf()) << "the bowl shows its fish";
  EXPECT_TRUE(bear.IsMoving());
  ASSERT_TRUE(RunUntil([&] { return !bear.IsMoving(); }, 6));
  EXPECT_EQ(bear.animatorZ->CurrentState(), AnimationState::Happy);
  // The collider goes off only at the end of the walk, so it is checked after the bear has
  // stopped.
  EXPECT_FALSE(bear.block->enabled());
}

}  // namespace
}  // namespace enemies_test
