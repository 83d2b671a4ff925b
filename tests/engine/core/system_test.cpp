/*
 * Checks that systems run by ascending order() within a phase, and that those created inside a
 * phase first run in the next one. AfterTasks appends to the global calls, which the test clears
 * before each step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

std::vector<std::string> calls;

struct Late : System {
  int order() const override { return 10; }
  void AfterTasks() override { calls.push_back("late"); }
};

struct Early : System {
  int order() const override { return -10; }
  void AfterTasks() override { calls.push_back("early"); }
};

// Creates two more systems from inside a phase, as a hook that instantiates content may.
struct Spawner : System {
  explicit Spawner(Engine& e) : engine(e) {}
  void AfterTasks() override {
    calls.push_back("spawner");
    engine.Get<Late>();
    engine.Get<Early>();
  }
  Engine& engine;
};

TEST(SystemTest, SystemsRunByOrderAndOnesCreatedMidPhaseJoinAfterIt) {
  calls.clear();
  Engine engine;
  engine.Get<Spawner>();
  engine.Step(0.02);
  EXPECT_EQ(calls, (std::vector<std::string>{"spawner"})) << "new systems wait for the next phase";
  EXPECT_NE(engine.Find<Late>(), nullptr) << "but are reachable at once";
  calls.clear();
  engine.Step(0.02);
  // Late was requested before Early, yet -10 runs before 10; Spawner does not override order() and
  // falls between them.
  EXPECT_EQ(calls, (std::vector<std::string>{"early", "spawner", "late"}));
}

}  // namespace
}  // namespace engine
