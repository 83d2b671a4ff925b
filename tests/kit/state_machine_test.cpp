/*
 * Checks which callbacks a state machine makes, and in what order, as it creates, enters, leaves
 * and updates states. The test states write each callback as a line into a log on the shared Bot,
 * and the tests compare that log with the expected lines after a step. The fixture tests make
 * state changes directly, while the last test also steps 48 frames to find which of them run
 * logic.
 */
#include "kit/state_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KeltoExtension {
namespace {

struct Bot {
  std::vector<std::string> log;
  int frame = 0;
};

// The letter prefixes the created, enter and exit lines, and also makes StateA and StateB derive
// from different types. Say() reaches the log through Owner(), so the machine has to set the owner
// before it calls OnCreated().
template <char Name>
struct Recording : BaseState<Bot> {
  int enters = 0;
  bool currentDuringEnter = false;
  void Say(const char* what) { Owner()->log.push_back(std::string(1, Name) + "." + what); }
  void OnCreated() override { Say("created"); }
  void Enter() override {
    ++enters;
    // Notes whether the machine had already switched to this state when it called Enter(). Each
    // Enter() overwrites the flag, so it describes the latest one.
    currentDuringEnter = stateMachine->CurrentState() == this;
    Say("enter");
  }
  void Exit() override { Say("exit"); }
  void FrameUpdate() override {
    Owner()->log.push_back("update " + std::to_string(Owner()->frame));
  }
  void HandleLogic() override { Owner()->log.push_back("logic " + std::to_string(Owner()->frame)); }
};
struct StateA : Recording<'A'> {};
struct StateB : Recording<'B'> {};

class StateMachineTest : public ::testing::Test {
 protected:
  // Declared before the machine, which holds its address, so it is built first and destroyed last.
  Bot bot;
  StateMachine<Bot> machine{&bot, 15};
  // Moves the log out and leaves it empty, so the next check sees only lines written since this
  // call.
  std::vector<std::string> Take() { return std::exchange(bot.log, {}); }
};

TEST_F(StateMachineTest, FirstChangeCreatesThenEntersAndRevisitsReuseTheInstance) {
  BaseState<Bot>* plain = machine.CurrentState();
  machine.ChangeState<StateA>();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.created", "A.enter"}));
  EXPECT_EQ(machine.PrevState(), plain);
  StateA* a = machine.GetState<StateA>();
  EXPECT_EQ(machine.CurrentState(), a);
  EXPECT_EQ(machine.Owner(), &bot);

  machine.ChangeState<StateB>();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.exit", "B.created", "B.enter"}))
      << "a new state is created after the old one exits";
  machine.ChangeState<StateA>();
  EXPECT_EQ(Take(), (std::vector<std::string>{"B.exit", "A.enter"}));
  EXPECT_EQ(machine.GetState<StateA>(), a);
  EXPECT_EQ(a->enters, 2);
  EXPECT_EQ(machine.CurrentStateName, "KeltoExtension::(anonymous namespace)::StateA");
}

TEST_F(StateMachineTest, GetStateCreatesWithoutEntering) {
  StateB* b = machine.GetState<StateB>();
  EXPECT_EQ(Take(), (std::vector<std::string>{"B.created"}));
  EXPECT_NE(machine.CurrentState(), b);
  EXPECT_EQ(machine.GetState<StateB>(), b);
  EXPECT_TRUE(Take().empty());
}

TEST_F(StateMachineTest, ChangingToTheCurrentStateExitsAndReentersIt) {
  machine.ChangeState<StateA>();
  Take();
  machine.ChangeState<StateA>();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.exit", "A.enter"}));
  EXPECT_EQ(machine.PrevState(), machine.CurrentState());
}

TEST_F(StateMachineTest, BackToPrevStateEntersBeforeSwitchingAndKeepsPrev) {
  BaseState<Bot>* plainPrev = machine.PrevState();
  BaseState<Bot>* plainCurrent = machine.CurrentState();
  // A new machine starts with two different plain states, so going back works even before the
  // first ChangeState().
  ASSERT_NE(plainPrev, plainCurrent);
  machine.BackToPrevState();
  EXPECT_EQ(machine.CurrentState(), plainPrev) << "the other plain state";
  EXPECT_EQ(machine.PrevState(), plainPrev);

  machine.ChangeState<StateA>();
  machine.ChangeState<StateB>();
  Take();
  StateA* a = machine.GetState<StateA>();
  machine.BackToPrevState();
  EXPECT_EQ(Take(), (std::vector<std::string>{"B.exit", "A.enter"}));
  EXPECT_FALSE(a->currentDuringEnter) << "the state being left is still current during Enter";
  EXPECT_EQ(machine.CurrentState(), a);
  EXPECT_EQ(machine.PrevState(), a);
  EXPECT_EQ(machine.CurrentStateName, FullTypeName<StateB>()) << "only ChangeState renames";

  // Previous and current are both A by now, so going back again exits A and enters it once more.
  machine.BackToPrevState();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.exit", "A.enter"}));
}

// An interval of 15 gives ticks at frames 16, 32 and 48. The changes at 20 and 40 must not restart
// the count: a restart at 20 would move the second tick to 35.
TEST(StateMachineLogicTest, LogicTickEveryIntervalPlusOneFramesAcrossChanges) {
  const struct {
    int interval;
    std::vector<int> logicFrames;
  } cases[] = {
      {15, {16, 32, 48}},
      {0, {}},  // filled below: every frame
      {2, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48}},
  };
  // Taken by value because the table is const and the row for interval 0 gets its 48 frames added
  // here.
  for (auto c : cases) {
    if (c.interval == 0)
      for (int f = 1; f <= 48; ++f) c.logicFrames.push_back(f);
    Bot bot;
    StateMachine<Bot> machine(&bot, c.interval);
    machine.ChangeState<StateA>();
    std::vector<int> logic;
    for (bot.frame = 1; bot.frame <= 48; ++bot.frame) {
      if (bot.frame == 20) machine.ChangeState<StateB>();
      if (bot.frame == 40) machine.ChangeState<StateA>();
      // Drops the lines a change has just written, so a log of two lines means update plus logic.
      bot.log.clear();
      machine.FrameUpdate();
      ASSERT_FALSE(bot.log.empty());
      EXPECT_EQ(bot.log.front(), "update " + std::to_string(bot.frame)) << "update comes first";
      if (bot.log.size() == 2) logic.push_back(bot.frame);
    }
    EXPECT_EQ(logic, c.logicFrames) << "interval " << c.interval;
  }
}

}  // namespace
}  // namespace KeltoExtension
