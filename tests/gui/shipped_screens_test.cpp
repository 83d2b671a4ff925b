// The game's own screen templates build into working screens.
#include <gtest/gtest.h>

#include "gui/loading_gui.h"
#include "gui/loading_text_anim.h"
#include "gui/rate_gui.h"
#include "tests/gui/gui_test_support.h"

namespace gui_test {
namespace {

class ShippedScreensTest : public GuiTest {
 protected:
  // Points the content root at the game's own templates before a test first calls controller(), so
  // the screens are built from those files.
  ShippedScreensTest() { content.SetRoot(CONTENT_DIR); }
};

TEST_F(ShippedScreensTest, LoadingScreenRunsItsBarAndLabel) {
  hooks.maxTimeLoadAOAInStart = [] { return 2.f; };
  LoadingGUI* gui = controller().Open<LoadingGUI>();
  ASSERT_NE(gui, nullptr);
  ASSERT_TRUE(gui->loadImage);
  EXPECT_EQ(gui->loadImage->type, engine::ui::ImageType::Filled);
  auto* label = gui->gameObject().GetComponentInChildren<LoadingTextAnim>();
  ASSERT_NE(label, nullptr);
  ASSERT_TRUE(label->mainText);
  Run(1.5);
  EXPECT_NE(label->mainText->text(), "Loading") << "the dots move";
  // With the 1.5 s above this makes 5.5 s, well beyond the 2 the hook returns, which leaves room
  // for the fade too.
  Run(4);
  EXPECT_FALSE(gui->gameObject().activeSelf()) << "filled, faded and closed";
}

TEST_F(ShippedScreensTest, RatePromptShowsStarsAndClosesOnAChoice) {
  RateGUI* gui = controller().Open<RateGUI>();
  ASSERT_NE(gui, nullptr);
  ASSERT_NE(gui->activeSprite, nullptr);
  ASSERT_NE(gui->deactiveSprite, nullptr);
  ASSERT_EQ(gui->stars.size(), 5u);
  EXPECT_EQ(gui->stars[0]->starImage->sprite(), gui->deactiveSprite);
  ASSERT_TRUE(gui->closeButton);
  Run(0.5);  // past the pop-in, when it takes touches
  // stars[2] is the third star: its sprite must turn active while stars[3], the next one up, keeps
  // the inactive look.
  gui->stars[2]->GetComponent<engine::ui::Button>()->Press();
  EXPECT_EQ(gui->stars[2]->starImage->sprite(), gui->activeSprite);
  EXPECT_EQ(gui->stars[3]->starImage->sprite(), gui->deactiveSprite);
  Run(1.5);
  EXPECT_FALSE(gui->gameObject().activeSelf());
  // The query is static and covers popups in general, so it would catch a prompt that went
  // inactive but still counted as open.
  EXPECT_FALSE(BasePopupGUI::HasOpeningPopup());
}

}  // namespace
}  // namespace gui_test
