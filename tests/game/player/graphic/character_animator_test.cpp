/*
 * Checks the character's animation layer from two sides. CharacterAnimatorRulesTest reads the raw
 * parameters and triggers that the component writes to an Animator, while CharacterStateTest loads
 * a real skin and looks at the state that ends up playing and at the callbacks its clips raise. In
 * the first group a trigger stays set until the test reads it through Trigger(), which also clears
 * it, so the order of the reads is part of each test.
 */
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/player/graphic/character_animator_z.h"
#include "game/player/graphic/character_model_z.h"
#include "tests/game/player/graphic/graphic_fixture.h"

namespace graphic_test {
namespace {

// The animator's own rules, read on a controller-less Animator so that no transition consumes
// the triggers it sets.
class CharacterAnimatorRulesTest : public GraphicTest {
 protected:
  CharacterAnimatorRulesTest() {
    engine::GameObject* o = engine::GameObject::Create("Model");
    // Added before the CharacterAnimatorZ, so that it is already on the object when that component
    // is set up.
    animator = o->AddComponent<engine::Animator>();
    character = o->AddComponent<CharacterAnimatorZ>();
  }
  // Tells whether a trigger was set and clears it, so a second call gives false unless the trigger
  // has been fired again in between. A trigger is read like a bool here.
  bool Trigger(const char* name) {
    const bool set = animator->GetBool(name);
    animator->ResetTrigger(name);
    return set;
  }
  engine::Animator* animator;
  CharacterAnimatorZ* character;
};

TEST_F(CharacterAnimatorRulesTest, StateWritesAndSwitches) {
  // SetState only writes the integer. Without the ChangeState trigger, the switches below can be
  // told apart from it.
  character->SetState(AnimationState::Dead);
  EXPECT_EQ(animator->GetInteger("State"), 3);
  EXPECT_FALSE(Trigger("ChangeState"));
  // The state is already Dead from the line above, so this call has nothing to change and must not
  // fire the trigger.
  character->ChangeState(AnimationState::Dead);
  EXPECT_FALSE(Trigger("ChangeState")) << "ChangeState to the current state does nothing";
  character->ChangeState(AnimationState::LocomotionSwim);
  EXPECT_EQ(animator->GetInteger("State"), 6);
  EXPECT_TRUE(Trigger("ChangeState"));
  character->ChangeVehicle(VehicleType::Jetpack);
  EXPECT_EQ(animator->GetInteger("VehicleType"), 1);
  EXPECT_TRUE(Trigger("ChangeState")) << "the same state again, with the new vehicle";
  // Like the vehicle, a new carry type fires ChangeState while the state itself stays the same.
  character->ChangeCarryType(CarryType::Rocket);
  EXPECT_EQ(character->CarryingType(), CarryType::Rocket);
  EXPECT_EQ(animator->GetInteger("CarryType"), 1);
  EXPECT_TRUE(Trigger("ChangeState"));
}

TEST_F(CharacterAnimatorRulesTest, JumpAndLanding) {
  // A jump has no state of its own: it fires its trigger and puts the character in Falling, from
  // which the landing returns it to Locomotion.
  character->Jump();
  EXPECT_EQ(character->CurrentState(), AnimationState::Falling);
  EXPECT_TRUE(Trigger("Jump"));
  character->Landing(LandingType::Hard);
  EXPECT_EQ(character->CurrentState(), AnimationState::Locomotion);
  EXPECT_EQ(animator->GetInteger("LandingType"), 1);
  EXPECT_TRUE(Trigger("Landing"));
}

TEST_F(CharacterAnimatorRulesTest, ALandingWhileCarryingAnAnimalPlaysNothing) {
  character->ChangeCarryType(CarryType::CarryAnimal);
  character->Jump();
  // The result is ignored; the call just clears the trigger that the change of carry type left
  // set.
  Trigger("ChangeState");
  character->Landing(LandingType::Normal);
  EXPECT_FALSE(Trigger("Landing"));
  // The landing is dropped as a whole, so the state also stays where the jump put it.
  EXPECT_EQ(character->CurrentState(), AnimationState::Falling);
}

TEST_F(CharacterAnimatorRulesTest, AnActionBlocksJumpsLandingsAndOtherActionsForItsTime) {
  int finished = 0, second = 0;
  // The first two callbacks may be null; only the one for the end is given here.
  character->Action(ActionType::Open, nullptr, nullptr, [&finished] { ++finished; });
  EXPECT_EQ(animator->GetInteger("ActionType"), 2);
  EXPECT_TRUE(Trigger("Action"));
  EXPECT_TRUE(character->IsDoingAction());

  character->Jump();
  EXPECT_EQ(character->CurrentState(), AnimationState::Locomotion);
  EXPECT_FALSE(Trigger("Jump"));
  character->Landing(LandingType::Normal);
  EXPECT_FALSE(Trigger("Landing"));
  auto count = [&second] { ++second; };
  // One counter serves all three callbacks, so a call to any of them would show in the check at
  // the end.
  character->Action(ActionType::Attack, count, count, count);
  EXPECT_FALSE(Trigger("Action"));
  // Still the 2 of Open: the refused Attack must not overwrite the parameter of the running
  // action.
  EXPECT_EQ(animator->GetInteger("ActionType"), 2);

  // A switch during the action writes the state now and fires ChangeState at its end.
  character->SwitchState(AnimationState::Falling);
  EXPECT_EQ(animator->GetInteger("State"), 1);
  EXPECT_FALSE(Trigger("ChangeState"));

  // The action lasts about 1 s: it is still on at 0.95 s and over at 1.05 s. No controller and so
  // no clip is playing here, which means the component ends it by time.
  Run(0.95f);
  EXPECT_TRUE(character->IsDoingAction());
  EXPECT_EQ(finished, 0);
  Run(0.1f);
  EXPECT_FALSE(character->IsDoingAction());
  EXPECT_EQ(finished, 1);
  // Fired by the switch to Falling that was made during the action and held back until now.
  EXPECT_TRUE(Trigger("ChangeState"));
  EXPECT_EQ(second, 0) << "the dropped action called none of its callbacks";
}

TEST_F(CharacterAnimatorRulesTest, SpeedIsSmoothedAndClimbMovementOnlyOnALadder) {
  character->SetSpeed(1);
  character->SetClimbMovement(1);
  Frames(1);
  // The speed climbs from 0 towards 1 at a rate of 5 per second, so one frame of 0.02 s gives 0.1.
  EXPECT_NEAR(animator->GetFloat("MoveSpeed"), 5 * kFrame, 1e-4f);
  // Off the ladder the parameter is not written at all, although a movement has been set.
  EXPECT_FALSE(animator->HasParameter(engine::Animator::StringToHash("ClimbMovement")));
  Run(2);
  EXPECT_NEAR(animator->GetFloat("MoveSpeed"), 1, 1e-3f);
  character->SwitchState(AnimationState::ClimbLadder);
  Frames(1);
  // The movement of 1 set before the ladder is remembered. It is approached from the middle value
  // 0.5, and the first frame covers a tenth of the remaining 0.5, which gives 0.55.
  EXPECT_NEAR(animator->GetFloat("ClimbMovement"), 0.5f + 0.5f * 5 * kFrame, 1e-4f)
      << "starts from the middle";
}

// The character's controller on a real skin: what each operation shows.
class CharacterStateTest : public GraphicTest {
 protected:
  CharacterStateTest() {
    model = content.Instantiate<CharacterModelZ>("Prefabs/Skins/skin_blue");
    // The model leads to the character component, and that one to its Animator. All three pointers
    // belong to this instance and must be fetched again when it is replaced.
    character = model->animator.Get();
    animator = character->animator.Get();
    Frames(2);
  }
  std::string State() const { return std::string(animator->CurrentStateName()); }
  CharacterModelZ* model;
  CharacterAnimatorZ* character;
  engine::Animator* animator;
};

struct StateCase {
  const char* name;
  std::function<void(CharacterAnimatorZ&)> act;
  // Time between the operation and the check. The same operation can appear twice with different
  // times to catch successive states: a jump shows Jump at 0.1 s and Fall at 0.6 s.
  float seconds;
  const char* shown;
};

TEST_F(CharacterStateTest, EachOperationShowsItsState) {
  const StateCase cases[] = {
      {"idle", [](CharacterAnimatorZ&) {}, 0.5f, "Idle"},
      {"run", [](CharacterAnimatorZ& c) { c.SetSpeed(1); }, 1, "Run"},
      {"jump", [](CharacterAnimatorZ& c) { c.Jump(); }, 0.1f, "Jump"},
      {"jump then fall", [](CharacterAnimatorZ& c) { c.Jump(); }, 0.6f, "Fall"},
      {"fall", [](CharacterAnimatorZ& c) { c.SwitchState(AnimationState::Falling); }, 0.3f, "Fall"},
      {"land", [](CharacterAnimatorZ& c) { c.Landing(LandingType::Normal); }, 0.1f, "Land"},
      {"hard land", [](CharacterAnimatorZ& c) { c.Landing(LandingType::Hard); }, 0.3f, "HardLand"},
      {"land, then idle", [](CharacterAnimatorZ& c) { c.Landing(LandingType::Normal); }, 0.6f,
       "Idle"},
      {"ladder", [](CharacterAnimatorZ& c) { c.SwitchState(AnimationState::ClimbLadder); }, 0.3f,
       "ClimbUp"},
      {"ladder down",
       [](CharacterAnimatorZ& c) {
         // Set before the switch, so that the ladder state is entered with the flag in place and
         // shows ClimbDown instead of ClimbUp.
         c.SetClimbVertical(true);
         c.SwitchState(AnimationState::ClimbLadder);
       },
       0.3f, "ClimbDown"},
      {"ladder sideways",
       [](CharacterAnimatorZ& c) {
         c.SwitchState(AnimationState::ClimbLadder);
         // The movement starts at 0.5 and is smoothed towards 1, which is why this row gets a full
         // second instead of 0.3 s.
         c.SetClimbMovement(1);
       },
       1, "ClimbSide"},
      {"ledge", [](CharacterAnimatorZ& c) { c.Climb(nullptr); }, 0.3f, "LedgeClimb"},
      {"dead", [](CharacterAnimatorZ& c) { c.SwitchState(AnimationState::Dead); }, 0.3f, "Die"},
      {"happy", [](CharacterAnimatorZ& c) { c.SwitchState(AnimationState::Happy); }, 0.3f, "Happy"},
      {"carried", [](CharacterAnimatorZ& c) { c.ChangeState(AnimationState::Carried); }, 0.3f,
       "Carried"},
      {"swim", [](CharacterAnimatorZ& c) { c.SwitchState(AnimationState::LocomotionSwim); }, 0.3f,
       "Swim"},
      {"jetpack", [](CharacterAnimatorZ& c) { c.ChangeVehicle(VehicleType::Jetpack); }, 0.3f,
       "Fly"},
      {"animal", [](CharacterAnimatorZ& c) { c.ChangeCarryType(CarryType::CarryAnimal); }, 0.3f,
       "CarryAnimal"},
      {"rocket", [](CharacterAnimatorZ& c) { c.ChangeCarryType(CarryType::Rocket); }, 0.3f,
       "CarryRocket"},
      {"attack", [](CharacterAnimatorZ& c) { c.Action(ActionType::Attack, {}, {}, {}); }, 0.3f,
       "Attack"},
      {"click", [](CharacterAnimatorZ& c) { c.Action(ActionType::Click, {}, {}, {}); }, 0.3f,
       "Click"},
      {"open", [](CharacterAnimatorZ& c) { c.Action(ActionType::Open, {}, {}, {}); }, 0.3f, "Open"},
      {"item", [](CharacterAnimatorZ& c) { c.Action(ActionType::Item, {}, {}, {}); }, 0.3f, "Item"},
      {"action over", [](CharacterAnimatorZ& c) { c.Action(ActionType::Item, {}, {}, {}); }, 1.5f,
       "Idle"},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a new model, so no state, trigger or running action carries over from the row
    // before. The frame after the call lets the destruction take effect before the next model is
    // made.
    engine::GameObject::Destroy(&model->gameObject());
    Frames(1);
    model = content.Instantiate<CharacterModelZ>("Prefabs/Skins/skin_blue");
    character = model->animator.Get();
    animator = character->animator.Get();
    // Gives the new model its first frame before the operation acts on it.
    Frames(1);
    c.act(*character);
    Run(c.seconds);
    EXPECT_EQ(State(), c.shown);
  }
}

TEST_F(CharacterStateTest, ClipEventsReachTheCallbacksOnce) {
  int climbed = 0, started = 0, hit = 0, finished = 0;
  character->Climb([&climbed] { ++climbed; });
  Run(0.3f);
  EXPECT_EQ(climbed, 0) << "the hands are not at the ledge yet";
  // Runs well past the event, so a callback raised a second time would be counted too.
  Run(1.5f);
  EXPECT_EQ(climbed, 1);

  // Leaves the climb and lets the character settle in locomotion, so that the attack starts from a
  // normal state.
  character->SwitchState(AnimationState::Locomotion);
  Run(0.3f);
  character->Action(
      ActionType::Attack, [&started] { ++started; }, [&hit] { ++hit; },
      [&finished] { ++finished; });
  // The three callbacks come at different times: the start within 0.2 s, the hit and the finish
  // later, both within 1.2 s of the call.
  Run(0.2f);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(hit, 0);
  Run(1);
  EXPECT_EQ(hit, 1);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace graphic_test
