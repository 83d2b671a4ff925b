/*
 * Covers three separate helpers: the canvas scaler's match setting, the keys that hide and show a
 * canvas group, and the watcher that reports a lost connection. The first acts as soon as it is
 * added, while the other two work from frames, so their tests step the engine between changes. The
 * connection tests switch the whole network layer offline, and their fixture switches it back on.
 */
#include <gtest/gtest.h>

#include "engine/net/web.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "gui/auto_match_canvas.h"
#include "gui/no_internet_gui.h"
#include "gui/toggle_alpha_group.h"
#include "tests/gui/gui_test_support.h"

namespace gui_test {
namespace {

using AspectTest = GuiTest;

TEST_F(AspectTest, WiderThanTheLayoutMatchesHeight) {
  struct Case {
    engine::Vector2 screen;
    float match;
  };
  // Width over height is 0.45, 0.75, 0.5625 and 1.78. The screen of 720 by 1280 still matches
  // width, so the switch lies above 0.5625 and at most at 0.75.
  const Case cases[] = {{{1080, 2400}, 0}, {{1536, 2048}, 1}, {{720, 1280}, 0}, {{1280, 720}, 1}};
  for (const Case& c : cases) {
    ui.SetScreenSize(c.screen);
    engine::GameObject* go = engine::GameObject::Create("Canvas");
    auto* scaler = go->AddComponent<engine::ui::CanvasScaler>();
    // 0.5 is neither expected result, so a component that did nothing would fail every row.
    scaler->matchWidthOrHeight = 0.5f;
    go->AddComponent<AutoMatchCanvas>();
    EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.screen.x << "x" << c.screen.y;
  }
}

using ToggleAlphaTest = GuiTest;

TEST_F(ToggleAlphaTest, NeedsUHeld) {
  engine::GameObject* go = engine::GameObject::Create("Root");
  auto* group = go->AddComponent<engine::ui::CanvasGroup>();
  go->AddComponent<ToggleAlphaGroup>();
  Frame();
  // The frame after the release lets the engine see the key up, so the next press counts as a new
  // one.
  auto press = [&](engine::Key k) {
    engine.input().KeyDown(k);
    Frame();
    engine.input().KeyUp(k);
    Frame();
  };
  press(engine::Key::Alpha1);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  // U stays down through both presses below; the 1 key hides the group and the 2 key shows it.
  engine.input().KeyDown(engine::Key::U);
  press(engine::Key::Alpha1);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  press(engine::Key::Alpha2);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
}

class NoInternetTest : public GuiTest {
 protected:
  NoInternetTest() {
    engine::Web::SetOffline(true);
    watcher = engine::GameObject::Create("Watcher")->AddComponent<NoInternetGUI>();
    // The popup is a child, so hiding it leaves the watcher active and able to check again.
    popup = engine::GameObject::Create("Popup", &watcher->transform());
    watcher->popup = popup;
  }
  ~NoInternetTest() override { engine::Web::SetOffline(false); }

  NoInternetGUI* watcher = nullptr;
  engine::GameObject* popup = nullptr;
};

TEST_F(NoInternetTest, FirstCheckWaitsForGameTimeThenShowsTheLostConnection) {
  Frame();
  EXPECT_FALSE(popup->activeSelf()) << "hidden on the first frame";
  engine::Time::SetTimeScale(0.5f);  // checks follow game time
  Run(10.5);                         // 5.25 game seconds
  EXPECT_FALSE(watcher->isRequesting);
  EXPECT_EQ(engine::Web::PendingCount(), 0u);
  // Half a game second more takes game time from about 5.4 to 5.9, and the check starts within it.
  Run(1);
  EXPECT_TRUE(watcher->isRequesting);
  EXPECT_FALSE(popup->activeSelf()) << "the delay of the check is still running";
  // A further 1.125 game seconds cover the delay and the failed request.
  Run(2.25);
  EXPECT_TRUE(popup->activeSelf());
}

TEST_F(NoInternetTest, AnAnsweredCheckHidesThePopup) {
  watcher->url = "file://" GUI_FIXTURES "/GUI/LoadingGUI.json";
  engine::Web::SetOffline(false);  // a file never touches the network
  Frame();
  // Shown by hand, so only an answered check can account for it being hidden at the end.
  popup->SetActive(true);
  Run(8);
  EXPECT_FALSE(popup->activeSelf());
}

}  // namespace
}  // namespace gui_test
