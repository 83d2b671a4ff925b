/*
 * Checks that application data, settings, the URL opener and the focus event belong to one engine,
 * and that Application::Current follows whichever engine is current. A second engine lives for an
 * inner scope while the first is already set up, then goes away.
 */
#include "engine/core/application.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

TEST(ApplicationTest, EachEngineHasItsOwnAndCurrentFollowsTheCurrentEngine) {
  std::optional<Engine> first(std::in_place);
  first->application().identifier = "com.example.first";
  first->application().SetSetting("store_host", "https://first.example");
  first->application().screenWidth = 640;
  std::vector<std::string> opened;
  first->application().urlOpener = [&](const std::string& url) { opened.push_back(url); };
  std::vector<bool> focus;
  // The token has to be kept: destroying it would end the subscription.
  Subscription listening =
      first->application().focusChanged.Subscribe([&](bool on) { focus.push_back(on); });
  {
    Engine second;
    Application& app = Application::Current();
    EXPECT_EQ(&app, &second.application());
    EXPECT_EQ(app.identifier, "") << "names come from the app, not from the engine";
    EXPECT_EQ(app.Setting("store_host", "none"), "none");
    EXPECT_EQ(app.screenWidth, 1280);
    // The second engine has no opener or listener of its own here, so anything recorded would have
    // leaked into the first.
    app.OpenURL("https://second.example");
    app.focusChanged(false);
  }
  EXPECT_EQ(&Application::Current(), &first->application());
  // Checked before the first engine is used again, so emptiness speaks for the second engine's
  // calls alone.
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(focus.empty());
  Application::Current().OpenURL("https://first.example/page");
  Application::Current().focusChanged(true);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://first.example/page"}));
  EXPECT_EQ(focus, (std::vector<bool>{true}));
  EXPECT_EQ(first->application().Setting("store_host", "none"), "https://first.example");
}

}  // namespace
}  // namespace engine
