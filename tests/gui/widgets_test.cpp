// The kit's buttons under real pointers: the scaled button's press and the two-look toggle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "gui/widgets/button_scale.h"
#include "gui/widgets/toggle_button.h"

namespace {

using engine::Vector2;
using KeltoExtension::GUI::ButtonScale;
using KeltoExtension::GUI::ToggleButton;

class KitButtonTest : public ::testing::Test {
 protected:
  KitButtonTest() {
    engine.SetStore(store.get());
    // A screen of 800 by 600 puts kCentre in its middle. Buttons keep their default position
    // there, so a touch at that point lands on whichever one the test made.
    engine.Get<engine::ui::UiSystem>().SetScreenSize({800, 600});
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::RectTransform>();
    canvas->AddComponent<engine::ui::Canvas>();
  }
  template <class T>
  T* MakeButton(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, &canvas->transform());
    go->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({200, 100});
    go->AddComponent<engine::ui::Image>();
    return go->AddComponent<T>();
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  static constexpr Vector2 kCentre{400, 300};

  // Declared before the engine on purpose: members are destroyed in reverse order, so the store
  // outlives the engine that holds a raw pointer to it.
  std::unique_ptr<engine::Store> store = engine::MakeMemoryStore();
  engine::Engine engine;
  engine::GameObject* canvas = nullptr;
};

TEST_F(KitButtonTest, AHeldButtonShrinksSmoothlyAndGrowsBackAfterRelease) {
  auto* button = MakeButton<ButtonScale>("Play");
  button->muteClickSound = true;
  int downs = 0;
  button->OnPointerDownCallback = [&downs] { ++downs; };
  std::vector<std::string> clicks;
  // The event is static and shared by all scaled buttons, which is why it carries a name; here
  // that is the game object's name, "Play".
  engine::Subscription s =
      ButtonScale::OnClickButtonCallback.Subscribe([&](std::string n) { clicks.push_back(n); });
  Frame();

  engine.input().TouchDown(0, kCentre);
  Frame();
  EXPECT_TRUE(button->isPressed);
  EXPECT_EQ(downs, 1);
  float last = button->transform().localScale().x;
  EXPECT_LT(last, 1);
  // The shrink is spread over frames, so one frame only starts it. The scale may never rise while
  // the finger is held, but it may repeat, since it settles near 0.9 before the 20 frames (a third
  // of a second) are over.
  for (int i = 0; i < 20; ++i) {
    Frame();
    const float now = button->transform().localScale().x;
    EXPECT_LE(now, last);
    last = now;
  }
  EXPECT_NEAR(last, 0.9f, 1e-3f);
  engine.input().TouchUp(0, kCentre);
  Frame(20);
  EXPECT_FALSE(button->isPressed);
  EXPECT_NEAR(button->transform().localScale().x, 1, 1e-3f);
  EXPECT_EQ(clicks, std::vector<std::string>{"Play"});

  // Not interactable: no press, no shrink.
  button->interactable = false;
  engine.input().TouchDown(0, kCentre);
  Frame(5);
  EXPECT_FALSE(button->isPressed);
  // Still 1 from the first press: the callback was not run again for the disabled button.
  EXPECT_EQ(downs, 1);
  EXPECT_NEAR(button->transform().localScale().x, 1, 1e-3f);
}

TEST_F(KitButtonTest, AToggleClickedTwiceReturnsToItsFirstLook) {
  auto* button = MakeButton<engine::ui::Button>("Sound");
  auto* toggle = button->gameObject().AddComponent<ToggleButton>();
  engine::GameObject* title = engine::GameObject::Create("Title", &button->transform());
  title->AddComponent<engine::ui::RectTransform>();
  KeltoExtension::GUI::ToggleConfigs look;
  look.TitleText = title->AddComponent<engine::ui::Text>();
  look.DisableTitle = "OFF";
  look.ActiveTitle = "ON";
  // push_back stores a copy of look, but both copies point to the same Text, so the test can go on
  // reading the title through its own.
  toggle->configs.push_back(look);
  std::vector<bool> toggled;
  toggle->OnToggle = [&toggled](bool on) { toggled.push_back(on); };
  std::vector<std::pair<std::string, bool>> raised;
  engine::Subscription s = ToggleButton::OnToggleCallback.Subscribe(
      [&raised](std::string n, bool on) { raised.emplace_back(n, on); });
  Frame();
  // Shows the "off" look without counting as a toggle: the lists checked at the end hold only the
  // two clicks.
  toggle->SetUp(false);
  EXPECT_EQ(look.TitleText->text(), "OFF");

  for (int i = 0; i < 2; ++i) {
    engine.input().TouchDown(0, kCentre);
    Frame();
    engine.input().TouchUp(0, kCentre);
    Frame();
    // The first click turns the toggle on and the second turns it off again.
    EXPECT_EQ(look.TitleText->text(), i == 0 ? "ON" : "OFF");
  }
  // The toggle's own callback and the static event must agree on order and value; the static one
  // adds the object's name, as it serves all toggles.
  EXPECT_EQ(toggled, (std::vector<bool>{true, false}));
  EXPECT_EQ(raised, (std::vector<std::pair<std::string, bool>>{{"Sound", true}, {"Sound", false}}));
}

}  // namespace
