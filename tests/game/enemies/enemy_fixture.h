#pragma once
// The real game booted headless with the enemies course loaded in place of the first world,
// and what the enemy tests look at: the bots by lane, their states, and the screens a death
// opens.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/enemies/police_bot_z.h"
#include "game/enemies/trap_bot_z.h"
#include "game/screens/rip_gui_z.h"
#include "game/screens/save_game_gui_z.h"
#include "gui/gui_controller.h"
#include "tests/game/player/course_fixture.h"

namespace enemies_test {

using engine::Vector3;

class EnemyTest : public player_test::CourseTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return flow_test::player().IsActivated; }));
    engine.scenes().LoadScene("EnemiesCourse");
    Frames(2);
  }

  // The component on `child` (a path of names; empty for the lane's object itself).
  template <class T>
  T& Find(const std::string& lane, const std::string& child) {
    engine::GameObject* root = engine::GameObject::Find(lane);
    EXPECT_NE(root, nullptr) << lane;
    engine::Transform* t = child.empty() ? &root->transform() : root->transform().Find(child);
    EXPECT_NE(t, nullptr) << lane << "/" << child;
    T* c = t->gameObject().GetComponent<T>();
    EXPECT_NE(c, nullptr) << lane << "/" << child;
    return *c;
  }
  PoliceBotZ& Guard(const std::string& lane = "Guard") { return Find<PoliceBotZ>(lane, "Bot"); }
  BomberBotZ& Bomber() { return Find<BomberBotZ>("Bomber", "Bot"); }

  template <class State, class Bot>
  static bool In(const Bot& bot) {
    return bot.stateMachine && dynamic_cast<State*>(bot.stateMachine->CurrentState()) != nullptr;
  }

  // Walks forward (the lanes run along +z) for `seconds`, then stands.
  void Walk(double seconds, float y = 1) {
    Stick(0, y);
    Run(seconds);
    Stick(0, 0);
  }

  static bool IsOpen(const char* screen) {
    const auto& guis = KeltoExtension::GUI::GUIController::Ins()->instantiatedGUIs;
    auto it = guis.find(screen);
    return it != guis.end() && it->second && it->second->gameObject().activeSelf();
  }
  // After a death: the revive offer declined, then the death screen's replay, as a player taps.
  bool DeclineAndReplay() {
    if (!RunUntil([] { return IsOpen("ReviveGUIZ"); }, 4)) return false;
    auto* screens = KeltoExtension::GUI::GUIController::Ins();
    screens->GetGUI<ReviveGUIZ>()->OnClickNoThanksButton();
    if (!RunUntil([] { return IsOpen("RipGUIZ"); }, 4)) return false;
    screens->GetGUI<RipGUIZ>()->Replay();
    return RunUntil([this] { return p().IsAlive && p().IsActivated; }, 6);
  }
  size_t Events(const char* name) const {
    size_t n = 0;
    for (const auto& e : analytics->events) n += e["event"] == name ? 1 : 0;
    return n;
  }
};

}  // namespace enemies_test
