// The world's map button in the booted game: the player's press opens its togglers, it reopens
// for touch a while after they all opened (on real time, so also while paused), and a revive
// closes them at once when asked.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "game/level/toggler_z.h"
#include "game/screens/map_button_z.h"
#include "tests/game/flow/flow_test_support.h"

namespace {

using flow_test::player;

class MapButtonTest : public flow_test::FlowTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Boot()); }

  // A button with `open` togglers that report the end of their opening and `silent` ones that
  // never do, half of each outside and half inside.
  MapButtonZ& MakeButton(int open, int silent, bool autoClose, float wait, bool onRevive) {
    auto* go = engine::GameObject::Create("MapButton");
    go->SetActive(false);  // configured before its first frame, as content would be
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->SetIsTrigger(true);
    auto* button = go->AddComponent<MapButtonZ>();
    button->mainCollider = collider;
    button->autoClose = autoClose;
    button->timeWaitClose = wait;
    button->closeWhenPlayerRevive = onRevive;
    for (int i = 0; i < open + silent; ++i) {
      auto* door = engine::GameObject::Create("Door", &go->transform());
      TogglerZ* t = i < open ? static_cast<TogglerZ*>(door->AddComponent<ActiveTogglerZ>())
                             : door->AddComponent<TogglerAnimKelto>();
      (i % 2 ? button->insideToggles : button->outsideToggles).push_back(t);
      doors.push_back(door);
      togglers.push_back(t);
    }
    go->SetActive(true);
    Frames(1);
    return *button;
  }
  // ActiveTogglerZ shows its object when open; the silent ones have no look to read.
  int OpenDoors(int open) const {
    int n = 0;
    for (int i = 0; i < open; ++i) n += doors[static_cast<size_t>(i)]->activeSelf() ? 1 : 0;
    return n;
  }
  static bool Touchable(MapButtonZ& b) { return b.mainCollider->enabled(); }

  std::vector<engine::GameObject*> doors;
  std::vector<TogglerZ*> togglers;
};

TEST_F(MapButtonTest, StartsClosedAndTouchable) {
  MapButtonZ& button = MakeButton(4, 0, false, 0, false);
  EXPECT_EQ(button.TotalToggle(), 4);
  EXPECT_TRUE(Touchable(button));
  EXPECT_EQ(OpenDoors(4), 0);
}

TEST_F(MapButtonTest, APressOpensEveryTogglerAndReopensForTouchAfterTheWaitWhilePaused) {
  MapButtonZ& button = MakeButton(4, 0, true, 2, false);
  engine::Time::SetTimeScale(0);
  button.Interact(player());
  EXPECT_FALSE(Touchable(button));
  EXPECT_EQ(OpenDoors(4), 4);
  Run(1.9);
  EXPECT_FALSE(Touchable(button)) << "still waiting";
  EXPECT_EQ(OpenDoors(4), 4);
  Run(0.2);
  EXPECT_TRUE(Touchable(button));
  EXPECT_EQ(OpenDoors(4), 0) << "closed again";
  engine::Time::SetTimeScale(1);
}

TEST_F(MapButtonTest, StaysOpenWhenATogglerNeverReportsOrThereAreNone) {
  const struct {
    int open, silent;
  } cases[] = {{2, 1}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.open << " reporting, " << c.silent << " silent");
    doors.clear();
    MapButtonZ& button = MakeButton(c.open, c.silent, true, 0.5f, false);
    button.Interact(player());
    Run(3);
    EXPECT_FALSE(Touchable(button));
    EXPECT_EQ(OpenDoors(c.open), c.open);
  }
}

TEST_F(MapButtonTest, WithoutAutoCloseItStaysOpen) {
  MapButtonZ& button = MakeButton(2, 0, false, 0.5f, false);
  button.Interact(player());
  Run(3);
  EXPECT_FALSE(Touchable(button));
  EXPECT_EQ(OpenDoors(2), 2);
}

TEST_F(MapButtonTest, ARevivalClosesEverythingAtOnceOnlyWhenAsked) {
  for (bool onRevive : {true, false}) {
    SCOPED_TRACE(onRevive ? "closes on revive" : "ignores revive");
    doors.clear();
    MapButtonZ& button = MakeButton(2, 0, false, 0, onRevive);
    button.Interact(player());
    ASSERT_EQ(OpenDoors(2), 2);
    PlayerZ::OnRevive();
    EXPECT_EQ(Touchable(button), onRevive);
    EXPECT_EQ(OpenDoors(2), onRevive ? 0 : 2);
  }
}

}  // namespace
