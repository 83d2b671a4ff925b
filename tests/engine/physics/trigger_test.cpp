/*
 * Checks when trigger calls go out, to whom and how often. Zones, players and other objects carry
 * a TriggerLog, so most tests run some frames and then read the calls from one or both sides of a
 * pair. A pair begins at a fixed step, never inside Move or on enabling a collider, but ends at
 * once when one side is disabled, destroyed or made inactive. Further tests cover handlers that
 * remove other volumes during dispatch, the ways a collider can be moved into a static trigger,
 * child colliders, bodies and ignored layers.
 */
#include <ostream>

#include "engine/tween/tween_system.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TriggerTest : public PhysicsTest {
 public:
  // At y = 1.5 the default size fills y = 0 to 3, from the ground to above a player's head, and x
  // half a unit to each side of the centre.
  GameObject* Zone(const std::string& name, Vector3 position, Vector3 size = {1, 3, 4}) {
    GameObject* go = Box(name, position, size, true);
    go->AddComponent<TriggerLog>();
    return go;
  }
  static TriggerLog& Log(GameObject* go) { return *go->GetComponent<TriggerLog>(); }
  CharacterController* Player(Vector3 feet) {
    CharacterController* cc = Controller(feet);
    cc->gameObject().AddComponent<TriggerLog>();
    return cc;
  }
};

TEST_F(TriggerTest, WalkingThroughGivesOneEnterAStayEachStepAndOneExit) {
  Ground();
  GameObject* zone = Zone("Zone", {3, 1.5f, 0});
  CharacterController* player = Player({0, 0, 0});
  // At 3 units a second each frame covers 0.06, so 100 frames cover 6: through the zone from x =
  // 2.5 to 3.5 and well out again.
  player->gameObject().AddComponent<Walker>()->velocity = {3, 0, 0};
  Frames(100);
  ASSERT_GT(player->transform().position().x, 5) << "it walked past the zone";

  // Both objects hear the same pair, each with the other's name, so one set of checks serves both
  // logs.
  for (TriggerLog* log : {&Log(zone), &Log(&player->gameObject())}) {
    const std::string other = log == &Log(zone) ? "Player" : "Zone";
    ASSERT_GE(log->calls.size(), 3u);
    EXPECT_EQ(log->calls.front(), "enter " + other);
    EXPECT_EQ(log->calls.back(), "exit " + other);
    EXPECT_EQ(log->Count("enter " + other), 1u);
    EXPECT_EQ(log->Count("exit " + other), 1u);
    // Every frame in between (one fixed step each) brought exactly one stay.
    const uint64_t first = log->frames.front(), last = log->frames.back();
    // With an enter in frame 40 and an exit in frame 60, for example, there must be 19 stays, in
    // frames 41 to 59. The loop below also proves that none is missing or doubled.
    EXPECT_EQ(log->Count("stay " + other), last - first - 1);
    for (size_t i = 1; i + 1 < log->frames.size(); ++i) EXPECT_EQ(log->frames[i], first + i);
  }
}

TEST_F(TriggerTest, AControllerTeleportedWhileDisabledOnlyEntersWhereItLands) {
  Ground();
  GameObject* start = Zone("Start", {0, 1.5f, 0});
  GameObject* between = Zone("Between", {5, 1.5f, 0});
  GameObject* end = Zone("End", {10, 1.5f, 0});
  CharacterController* player = Player({0, 0, 0});
  Frames(2);
  EXPECT_THAT(Log(start).calls, ElementsAre("enter Player", "stay Player"));

  player->SetEnabled(false);
  EXPECT_EQ(Log(start).calls.back(), "exit Player") << "at once";
  // Ten units along, past "Between" at x = 5 and into "End" at x = 10. A teleport has no path, so
  // the zone in the middle must stay silent.
  player->transform().SetPosition(player->transform().position() + Vector3(10, 0, 0));
  // This frame runs with the controller disabled, and the check on "End" below shows that it
  // brought no enter.
  Frames(1);
  player->SetEnabled(true);
  EXPECT_THAT(Log(end).calls, IsEmpty()) << "reported at the next step, not on enable";
  Frames(1);
  EXPECT_THAT(Log(end).calls, ElementsAre("enter Player"));
  EXPECT_THAT(Log(between).calls, IsEmpty());
  EXPECT_EQ(Log(start).Count("enter Player"), 1u);
}

TEST_F(TriggerTest, EnteredDuringMoveIsReportedAtTheNextStep) {
  Ground();
  GameObject* zone = Zone("Zone", {3, 1.5f, 0});
  CharacterController* player = Player({0, 0, 0});
  Frames(1);
  // Lands in the middle of the zone, yet the log stays empty until the step after it.
  player->Move({3, -0.01f, 0});
  EXPECT_THAT(Log(zone).calls, IsEmpty());
  Frames(1);
  EXPECT_THAT(Log(zone).calls, ElementsAre("enter Player"));
}

TEST_F(TriggerTest, DisablingOrDestroyingTheVolumeEndsThePairAtOnce) {
  Ground();
  GameObject* zone = Zone("Zone", {0, 1.5f, 0});
  CharacterController* player = Player({0, 0, 0});
  TriggerLog& playerLog = Log(&player->gameObject());
  Frames(1);
  ASSERT_THAT(playerLog.calls, ElementsAre("enter Zone"));

  zone->GetComponent<BoxCollider>()->SetEnabled(false);
  // No frame has run since the collider was disabled: the exit goes out from inside SetEnabled.
  EXPECT_THAT(playerLog.calls, ElementsAre("enter Zone", "exit Zone"));
  EXPECT_EQ(Log(zone).calls.back(), "exit Player") << "its own object hears it too";
  Frames(2);
  EXPECT_EQ(playerLog.calls.size(), 2u) << "a disabled volume touches nothing";

  zone->GetComponent<BoxCollider>()->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(playerLog.calls.back(), "enter Zone");
  GameObject::Destroy(zone);
  Frames(1);  // destroyed at the end of this frame, after its stay
  EXPECT_EQ(playerLog.calls.back(), "exit Zone");
  Frames(2);
  // One exit from disabling the volume and one from destroying it; the frames after that add no
  // third.
  EXPECT_EQ(playerLog.Count("exit Zone"), 2u);

  GameObject* other = Zone("Other", {0, 1.5f, 0});
  Frames(1);
  player->gameObject().SetActive(false);
  EXPECT_EQ(Log(other).calls.back(), "exit Player") << "the controller's object went inactive";
}

// Disables the other volume's collider, or destroys it outright, from inside a call.
struct Spoiler : Component {
  GameObject* victim = nullptr;
  bool destroy = false;
  void OnTriggerEnter(Collider&) override {
    // Acts only once: the pointer is cleared after use, so a later enter cannot reach an object
    // that may be destroyed.
    if (!victim) return;
    if (destroy)
      gameObject().world().DestroyImmediate(victim);
    else
      victim->GetComponent<BoxCollider>()->SetEnabled(false);
    victim = nullptr;
  }
};

// The parameter picks how the victim goes: false disables its collider, true destroys its object.
class SpoilerTest : public TriggerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SpoilerTest, HandlersMayEndOtherPairsMidDispatch) {
  Ground();
  GameObject* a = Zone("A", {0, 1.5f, 0});
  GameObject* b = Zone("B", {0, 1.5f, 0});
  // Each volume is set to remove the other, so the outcome is the same whichever one is called
  // first.
  for (auto [self, victim] : {std::pair{a, b}, std::pair{b, a}}) {
    auto* s = self->AddComponent<Spoiler>();
    s->victim = victim;
    s->destroy = GetParam();
  }
  CharacterController* player = Player({0, 0, 0});
  Frames(3);
  const TriggerLog& log = Log(&player->gameObject());
  // Whichever volume was called first took the other away before its enter went out.
  EXPECT_EQ(log.Count("enter A") + log.Count("enter B"), 1u);
  // The volume that was removed never entered as far as the player knows, so it must not send an
  // exit either.
  EXPECT_EQ(log.Count("exit A") + log.Count("exit B"), 0u);
  // Three frames give the surviving pair one enter and then two stays.
  EXPECT_EQ(log.Count("stay A") + log.Count("stay B"), 2u);
}

INSTANTIATE_TEST_SUITE_P(DisableOrDestroy, SpoilerTest, ::testing::Bool());

// One way of moving an object, as a plain function pointer; the lambdas in the table capture
// nothing, so they convert to it.
struct MoverCase {
  const char* name;
  void (*move)(Transform&);
  friend void PrintTo(const MoverCase& m, std::ostream* os) { *os << m.name; }
};

class MovedColliderTest : public TriggerTest, public ::testing::WithParamInterface<MoverCase> {};

// A static trigger reports only colliders that have moved since they came into the world. The two
// boxes left standing in the zone show the other side of that rule: they overlap it from the start
// and stay unreported, even after the crate arrives.
TEST_P(MovedColliderTest, EntersAStaticTrigger) {
  GameObject* zone = Zone("Zone", {5, 0, 0});
  GameObject* crate = Box("Crate", {0, 0, 0}, {1, 1, 1});
  Box("Overlapping", {5, 0, 0}, {1, 1, 1});  // never moves: never reported
  // Placed in the frame it appeared (a spawn), before any step: that is no motion either.
  Box("Spawned", {0, 0, 0}, {1, 1, 1})->transform().SetPosition({5, 0, 0});
  Frames(3);
  EXPECT_THAT(Log(zone).calls, IsEmpty());
  GetParam().move(crate->transform());
  // Twenty frames are 0.4 s, enough for the tween of 0.2 s to finish; the other two movers arrive
  // sooner.
  Frames(20);
  ASSERT_FALSE(Log(zone).calls.empty());
  EXPECT_EQ(Log(zone).calls.front(), "enter Crate");
  EXPECT_EQ(Log(zone).Count("enter Overlapping"), 0u);
  EXPECT_EQ(Log(zone).Count("enter Spawned"), 0u);
}

const MoverCase kMovers[] = {
    {"SetPosition",
     [](Transform& t) {
       t.SetPosition({5, 0, 0});
     }},
    {"Tween",
     [](Transform& t) {
       TweenSystem::Current().Move(t, {5, 0, 0}, 0.2f);
     }},
    {"KinematicBody",
     [](Transform& t) {
       auto* body = t.gameObject().AddComponent<Rigidbody>();
       body->SetIsKinematic(true);
       body->MovePosition({5, 0, 0});
     }},
};
INSTANTIATE_TEST_SUITE_P(Movers, MovedColliderTest, ::testing::ValuesIn(kMovers),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TriggerTest, AChildColliderFollowsItsMovingParent) {
  GameObject* platform = GameObject::Create("Platform");
  GameObject* deck = GameObject::Create("Deck", &platform->transform());
  deck->AddComponent<BoxCollider>()->SetSize({2, 0.2f, 2});
  GameObject* zone = Zone("Zone", {10, 0, 0});
  Frames(1);
  RaycastHit hit;
  EXPECT_TRUE(physics.Raycast({0, 5, 0}, {0, -1, 0}, hit));

  // Only the parent's transform is written; the deck's collider has to follow in the queries as
  // well as in the trigger pairs.
  platform->transform().SetPosition({10, 0, 0});
  Frames(1);
  EXPECT_FALSE(physics.Raycast({0, 5, 0}, {0, -1, 0}, hit));
  // The zone reaches up to y = 1.5 here, so the ray would stop on it before the deck if triggers
  // were not ignored.
  ASSERT_TRUE(physics.Raycast({10, 5, 0}, {0, -1, 0}, hit, 10,
                              {.triggers = QueryTriggerInteraction::Ignore}));
  EXPECT_EQ(hit.collider->gameObject().name(), "Deck");
  // Half the deck's thickness of 0.2 above its centre.
  EXPECT_NEAR(hit.point.y, 0.1f, 1e-3f);
  EXPECT_THAT(Log(zone).calls, ElementsAre("enter Deck"));
}

TEST_F(TriggerTest, ABodysChildTriggerReportsToItsObjectAndTheBodys) {
  GameObject* cart = Box("Cart", {0, 0, 0}, {1, 1, 1});
  cart->AddComponent<Rigidbody>()->SetIsKinematic(true);
  cart->AddComponent<TriggerLog>();
  GameObject* sensor = GameObject::Create("Sensor", &cart->transform());
  sensor->transform().SetLocalPosition({0, 0, 2});
  sensor->AddComponent<SphereCollider>()->SetIsTrigger(true);
  sensor->AddComponent<TriggerLog>();
  GameObject* rock = Box("Rock", {5, 0, 2}, {1, 1, 1});
  rock->AddComponent<TriggerLog>();
  Frames(1);
  EXPECT_THAT(Log(rock).calls, IsEmpty());

  // Brings the sensor to (5, 0, 2), right onto the rock. The cart's own box ends at z = 0.5 and
  // the rock starts at 1.5, so the sensor alone makes the contact.
  cart->transform().SetPosition({5, 0, 0});
  Frames(1);
  EXPECT_THAT(Log(sensor).calls, ElementsAre("enter Rock"));
  EXPECT_THAT(Log(cart).calls, ElementsAre("enter Rock"));
  // The rock is told of the collider that touched it, the sensor, and not of the body that carries
  // it.
  EXPECT_THAT(Log(rock).calls, ElementsAre("enter Sensor"));
}

TEST_F(TriggerTest, IgnoredLayersMakeNoPairs) {
  Ground();
  GameObject* zone = Zone("Zone", {0, 1.5f, 0});
  zone->SetLayer(9);
  CharacterController* player = Player({0, 0, 0});
  player->gameObject().SetLayer(8);
  physics.IgnoreLayerCollision(8, 9);
  Frames(2);
  EXPECT_THAT(Log(zone).calls, IsEmpty());
  // The player has not moved since the layers were set to ignore each other, so lifting that is
  // enough to begin the pair at the next step.
  physics.IgnoreLayerCollision(8, 9, false);
  Frames(1);
  EXPECT_THAT(Log(zone).calls, ElementsAre("enter Player"));
}

}  // namespace
}  // namespace engine::test
