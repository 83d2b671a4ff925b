/*
 * Tests the Animator state machine: how it picks transitions, uses up triggers, honours exit
 * times, raises clip events, and poses and blends bones. The fixture puts the Hopper controller on
 * an object with an arm and a leg, and its tests mainly step the animator directly to control the
 * exact time. A parameter set between steps takes effect on the next one, which is why a single
 * Step often follows a setter. Later tests build small controllers in code or load broken ones to
 * check the reported error.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/anim_types.h"
#include "engine/content/content.h"
#include "engine/content/content_error.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

// A hopping rig: an arm swung by Idle and Walk, a leg only Walk moves.
class AnimatorTest : public ::testing::Test {
 protected:
  // The types are registered before the controller is loaded, and the children exist before
  // SetController. The leg is moved to y = -1 first as well; later tests expect that as its rest
  // pose.
  AnimatorTest() {
    RegisterAnimTypes();
    content.SetRoot("tests/engine/anim/fixtures");
    root = GameObject::Create("Hopper");
    arm = &GameObject::Create("Arm", &root->transform())->transform();
    leg = &GameObject::Create("Leg", &root->transform())->transform();
    leg->SetLocalPosition({0, -1, 0});
    animator = root->AddComponent<Animator>();
    animator->SetController(content.Load<AnimatorController>("Animators/Hopper"));
    sub = animator->OnEvent.Subscribe([this](std::string_view e) { events.emplace_back(e); });
  }
  // Steps whole frames, rounded to the nearest: 0.25 s becomes 15 and 0.1 s becomes 6. The added
  // 0.5 keeps a quotient such as 5.9999 from being cut to 5.
  void Run(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) animator->Step(kFrame);
  }
  std::string_view State() const { return animator->CurrentStateName(); }

  Engine engine;
  Content content{engine};
  GameObject* root;
  Transform* arm;
  Transform* leg;
  Animator* animator;
  Subscription sub;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDeclaredDefaults) {
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(animator->CurrentStateHash(), Animator::StringToHash("Idle"));
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_TRUE(animator->GetBool("Grounded"));
  EXPECT_FALSE(animator->GetBool("Jump"));
}

TEST_F(AnimatorTest, ConditionsOnParametersChooseTheTransition) {
  animator->SetFloat("Speed", 0.05f);
  Run(0.1f);
  EXPECT_EQ(State(), "Idle") << "not above the threshold";
  animator->SetFloat("Speed", 0.5f);
  animator->Step(kFrame);
  EXPECT_EQ(State(), "Walk");
  EXPECT_FALSE(animator->IsInTransition()) << "a zero duration switches at once";
  animator->SetFloat("Speed", 0);
  animator->Step(kFrame);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->GetNextAnimatorStateInfo().name, "Idle");
  Run(0.25f);
  EXPECT_EQ(State(), "Idle");
  EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionItFires) {
  animator->SetTrigger("Jump");
  animator->Step(kFrame);
  EXPECT_EQ(State(), "Jump");
  EXPECT_FALSE(animator->GetBool("Jump"));
  // Nothing restarts Jump on the next frames: the trigger is gone.
  Run(0.1f);
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.15f);
}

TEST_F(AnimatorTest, ATriggerNoTransitionWantsStaysSet) {
  // With Mode at 1 the Reset transition cannot fire, so the trigger stays set through 12 frames;
  // it is taken on the first step after Mode returns to 0.
  animator->SetInteger("Mode", 1);
  animator->SetTrigger("Reset");
  Run(0.2f);
  EXPECT_TRUE(animator->GetBool("Reset"));
  animator->SetInteger("Mode", 0);
  animator->Step(kFrame);
  EXPECT_FALSE(animator->GetBool("Reset"));
}

TEST_F(AnimatorTest, AnAnyStateRequestForThePlayingStateIsMetWithoutRestart) {
  Run(0.3f);
  animator->SetTrigger("Reset");  // to Idle, which plays already
  animator->Step(kFrame);
  EXPECT_FALSE(animator->GetBool("Reset"));
  // Idle lasts one second, so 18 frames and one more give about 0.317; a restart would have
  // dropped it to near 0.
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.3f);
  EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, ExitTimeHoldsAStateUntilItsClipEnds) {
  animator->SetTrigger("Jump");
  animator->Step(kFrame);
  // Grounded is true by default, so only the exit time holds Jump: it still plays after these 24
  // frames and has gone to Land after 30.
  Run(0.4f);
  EXPECT_EQ(State(), "Jump") << "grounded, but the jump clip has not ended";
  Run(0.1f);
  EXPECT_EQ(State(), "Land");
  // Land has no conditions: it leaves at its end by itself.
  Run(0.15f);
  EXPECT_EQ(State(), "Land");
  Run(0.1f);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, ANonLoopingStateWaitsPastItsExitTimeForItsCondition) {
  animator->SetBool("Grounded", false);
  animator->SetTrigger("Jump");
  animator->Step(kFrame);
  Run(1.0f);
  EXPECT_EQ(State(), "Jump");
  // The time of a clip that does not loop keeps growing past 1, so the exit time stays passed and
  // the condition alone decides when to leave.
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
  animator->SetBool("Grounded", true);
  animator->Step(kFrame);
  EXPECT_EQ(State(), "Land");
}

TEST_F(AnimatorTest, EventsFireOncePerPassOfALoop) {
  // Idle loops every second with its tick at about 0.5, so three seconds give ticks near 0.5, 1.5
  // and 2.5, and the 2 s step from 3 to 5 crosses 3.5 and 4.5.
  Run(3.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"tick", "tick", "tick"}));
  events.clear();
  animator->Step(2.0f);  // a hitch spanning two loops
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(AnimatorTest, EventsFireAtTheirTime) {
  animator->Step(0.49f);
  EXPECT_TRUE(events.empty());
  animator->Step(0.02f);
  EXPECT_EQ(events, std::vector<std::string>{"tick"});
}

TEST_F(AnimatorTest, AClipsEventsFireOnceIncludingOneAtItsStart) {
  animator->SetBool("Grounded", false);
  animator->SetTrigger("Jump");
  animator->Step(kFrame);
  Run(2.0f);  // held at its end
  EXPECT_EQ(events, (std::vector<std::string>{"takeoff", "apex"}));
}

TEST_F(AnimatorTest, AnEventHandlerThatJumpsStopsTheOldClipsEvents) {
  // Play is called while the animator is still going through the events of one step. The fixture's
  // handler records what is raised, so a list with only takeoff shows that apex was dropped.
  Subscription jumper = animator->OnEvent.Subscribe([this](std::string_view e) {
    if (e == "takeoff") animator->Play("Walk");
  });
  animator->SetTrigger("Jump");
  animator->Step(kFrame);
  animator->Step(0.3f);  // takeoff and apex both in this step
  EXPECT_EQ(State(), "Walk");
  EXPECT_EQ(events, std::vector<std::string>{"takeoff"});
}

TEST_F(AnimatorTest, ClipsPoseTheirBonesAndUntouchedBonesRest) {
  Run(0.5f);
  EXPECT_NEAR(glm::angle(arm->localRotation()), glm::radians(90.0f), 0.05f) << "Idle's key at 0.5";
  EXPECT_FLOAT_EQ(leg->localPosition().y, -1) << "Idle does not move the leg";
  animator->SetFloat("Speed", 1);
  animator->Step(kFrame);
  EXPECT_FLOAT_EQ(leg->localPosition().y, 1);
  EXPECT_NEAR(math::EulerAngles(arm->localRotation()).z, 90, 0.1f);
  // Speed has to be 0 before Play, or Idle's own transition would send the animator back to Walk
  // on the next step.
  animator->SetFloat("Speed", 0);
  animator->Play("Idle");
  animator->Step(kFrame);
  EXPECT_FLOAT_EQ(leg->localPosition().y, -1) << "back to its rest pose";
}

TEST_F(AnimatorTest, ACrossFadeBlendsThePoses) {
  animator->SetFloat("Speed", 1);        // nothing but the cross-fade leaves Walk
  animator->SetBool("Grounded", false);  // nor Jump
  animator->Play("Walk");
  animator->Step(kFrame);
  ASSERT_FLOAT_EQ(leg->localPosition().y, 1);
  ASSERT_TRUE(animator->CrossFade("Jump", 0.5f));
  animator->Step(0.25f);
  EXPECT_TRUE(animator->IsInTransition());
  // 0.25 s of a 0.5 s fade weighs both sides by one half: 0.5 * 1 + 0.5 * -1 = 0. Jump does not
  // move the leg, so its side is the rest pose.
  EXPECT_NEAR(leg->localPosition().y, 0, 1e-4f) << "halfway between Walk (1) and rest (-1)";
  EXPECT_EQ(animator->GetNextAnimatorStateInfo().name, "Jump");
  animator->Step(0.3f);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(State(), "Jump");
  EXPECT_FLOAT_EQ(leg->localPosition().y, -1);
  EXPECT_FALSE(animator->CrossFade("Nowhere", 0.1f));
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndPausedGameTimeStopsIt) {
  animator->speed = 2;
  animator->Step(0.25f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
  animator->speed = 1;
  // Game time reaches the animator through engine.Step, so this part steps the engine instead of
  // the animator. Once the scale is back at 1, 15 frames take the time from 0.5 to about 0.75.
  Time::SetTimeScale(0);
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
  Time::SetTimeScale(1);
  for (int i = 0; i < 15; ++i) engine.Step(kFrame);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.75f, 0.02f);
}

TEST_F(AnimatorTest, ShowingTheObjectAgainStartsOverUnlessKeptOnDisable) {
  animator->SetBool("Grounded", false);
  animator->SetTrigger("Jump");
  animator->Step(kFrame);
  ASSERT_EQ(State(), "Jump");
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(State(), "Idle");
  EXPECT_TRUE(animator->GetBool("Grounded")) << "back to its default";

  animator->keepStateOnDisable = true;
  animator->SetTrigger("Jump");
  animator->Step(kFrame);
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(State(), "Jump");
}

TEST(AnimatorLoopExitTest, ALoopPassesAnExitTimeBelowOneOncePerCycle) {
  Engine engine;
  AnimationClip clip;
  clip.loop = true;
  AnimatorController c;
  c.parameters = {{"Go", AnimatorParameterType::Bool}};
  c.states.resize(2);
  c.states[0].name = "A";
  c.states[0].clip = &clip;
  c.states[0].transitions = {
      {.to = "B",
       .conditions = {{.parameter = "Go", .mode = AnimatorConditionMode::If}},
       .hasExitTime = true,
       .exitTime = 0.5f,
       .duration = 0}};
  c.states[1].name = "B";
  c.OnLoaded();
  Animator* a = GameObject::Create("Looper")->AddComponent<Animator>();
  a->SetController(&c);
  // The clip time goes 0.7, 0.9, 1.6. The exit point at 0.5 goes by before Go is set, so the loop
  // has to come round to 1.5 before the transition may fire.
  a->Step(0.7f);
  a->SetBool("Go", true);
  a->Step(0.2f);
  EXPECT_EQ(a->CurrentStateName(), "A") << "0.5 was passed before Go was set";
  a->Step(0.7f);  // through 1.5
  EXPECT_EQ(a->CurrentStateName(), "B");
}

TEST(AnimatorRouterTest, ACliplessStateRoutesOnAtOnceByItsConditions) {
  Engine engine;
  AnimationClip clip;
  AnimatorController c;
  c.parameters = {{"Go", AnimatorParameterType::Trigger}, {"Mode", AnimatorParameterType::Int}};
  c.states.resize(3);
  c.states[0].name = "Hub";
  auto modeIs = [](float v) {
    return std::vector<AnimatorCondition>{
        {.parameter = "Mode", .mode = AnimatorConditionMode::Equals, .threshold = v}};
  };
  c.states[0].transitions = {{.to = "A", .conditions = modeIs(1), .duration = 0},
                             {.to = "B", .conditions = modeIs(2), .duration = 0}};
  c.states[1].name = "A";
  c.states[1].clip = &clip;
  c.states[2].name = "B";
  c.states[2].clip = &clip;
  c.anyStateTransitions = {{.to = "Hub",
                            .conditions = {{.parameter = "Go", .mode = AnimatorConditionMode::If}},
                            .duration = 0}};
  c.OnLoaded();
  Animator* a = GameObject::Create("Routed")->AddComponent<Animator>();
  a->SetInteger("Mode", 1);
  a->SetController(&c);
  EXPECT_EQ(a->CurrentStateName(), "A") << "the default state routes too";
  a->SetInteger("Mode", 2);
  a->SetTrigger("Go");
  // One step makes two hops: Go leads from A to Hub, and Mode 2 leads from Hub to B.
  a->Step(kFrame);
  EXPECT_EQ(a->CurrentStateName(), "B");
  a->Step(kFrame);
  a->SetTrigger("Go");  // routes to B, which plays: met, not restarted
  a->Step(kFrame);
  EXPECT_FALSE(a->GetBool("Go"));
  // B starts at 0 in the step that enters it, and the two steps since then add 2/60, about 0.033.
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 2 * kFrame, 1e-5f);
}

TEST(AnimatorParametersTest, WorkWithoutAController) {
  Engine engine;
  Animator* a = GameObject::Create("Plain")->AddComponent<Animator>();
  a->SetInteger("State", 3);
  a->SetTrigger("Go");
  a->Step(kFrame);
  // A parameter can be set with no controller to declare it, and with no transitions to use it up
  // the trigger stays set.
  EXPECT_EQ(a->GetInteger("State"), 3);
  EXPECT_TRUE(a->GetBool("Go"));
  EXPECT_EQ(a->CurrentStateName(), "");
}

// pointer is the path to the faulty field that the error must give, with indices from 0:
// /states/1/transitions/0 is the second state's first transition.
struct BadController {
  const char* path;
  const char* pointer;
};

class AnimatorContentErrorTest : public ::testing::TestWithParam<BadController> {};

TEST_P(AnimatorContentErrorTest, NamesTheFaultyField) {
  Engine engine;
  Content content{engine};
  RegisterAnimTypes();
  content.SetRoot("tests/engine/anim/fixtures");
  try {
    content.Load<AnimatorController>(GetParam().path);
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.pointer(), GetParam().pointer) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, AnimatorContentErrorTest,
    ::testing::Values(BadController{"Animators/UnknownTarget", "/states/0/transitions/0/to"},
                      BadController{"Animators/UnknownParameter",
                                    "/states/1/transitions/0/conditions/0/parameter"},
                      BadController{"Animators/ZeroLengthClip", "/states/0/clip/length"}));

}  // namespace
}  // namespace engine
