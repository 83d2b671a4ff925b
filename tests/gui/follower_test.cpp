// World followers on a 1280 x 720 screen seen by a camera at the origin looking along +z with a
// 60 degree view: at depth 10 the screen's top edge is 10 * tan(30 degrees) up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"
#include "gui/gui_types.h"
#include "gui/widgets/get_point_bar.h"
#include "gui/widgets/jump_icon.h"
#include "gui/widgets/transform_follower.h"
#include "kit/kit_types.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using KeltoExtension::GUI::TransformFollowerManager;
using KeltoExtension::GUI::TransformFollowerUI;

// About 5.77 units. With a 16:9 screen the half width at the same depth is kTop * 16 / 9, about
// 10.26.
const float kTop = 10 * std::tan(30 * engine::math::kDeg2Rad);  // half height at depth 10

// Builds a camera, a canvas and a follower manager once per test, and leaves one movable target
// for the tests to share. Anchored positions come out in pixels from the screen's centre, so the
// edges are at x = 640 and y = 360 on either side.
class FollowerTest : public ::testing::Test {
 protected:
  FollowerTest() {
    // The engine gets a raw pointer; ownership stays with the fixture.
    engine.SetStore(store.get());
    engine::ui::RegisterUiTypes();
    KeltoExtension::RegisterKitTypes();
    KeltoExtension::GUI::RegisterGuiTypes();
    engine.Get<engine::Content>().SetRoot(GUI_FIXTURES);
    engine::Application::Current().screenWidth = 1280;
    engine::Application::Current().screenHeight = 720;
    // The screen size is given twice, to the application and to the UI system. The two must agree,
    // or the expected pixel positions below no longer hold.
    engine.Get<engine::ui::UiSystem>().SetScreenSize({1280, 720});

    // The camera's transform is left untouched, which puts it at the origin looking along +z. The
    // tag goes with the Camera::main() lookup used by the tests.
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();

    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::RectTransform>();
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* holder = engine::GameObject::Create("Followers", &canvas->transform());
    auto* rect = holder->AddComponent<engine::ui::RectTransform>();
    // Anchors stretched from corner to corner with no size delta make the holder fill the canvas,
    // so a follower's anchored position is measured against the whole screen.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    manager = engine::GameObject::Create("Manager")->AddComponent<TransformFollowerManager>();
    manager->worldFollowerParent = rect;
    target = engine::GameObject::Create("Target");
    Frame();
  }
  void Frame() { engine.Step(1.0 / 60); }

  // Anchored position of a follower of a target at `world`, after a frame of following.
  TransformFollowerUI* Follow(const Vector3& world) {
    // The target is shared, so moving it here also moves the point seen by any follower still
    // attached to it.
    target->transform().SetPosition(world);
    auto* f = manager->SpawnControlPositionUI<TransformFollowerUI>(
        engine::TemplateRef("Prefabs/Follower"), &target->transform());
    Frame();
    return f;
  }

  // Declared before the engine because members are destroyed in reverse order: the store must
  // outlive the engine that was handed its pointer.
  std::unique_ptr<engine::Store> store = engine::MakeMemoryStore();
  engine::Engine engine;
  engine::GameObject* canvas = nullptr;
  TransformFollowerManager* manager = nullptr;
  engine::GameObject* target = nullptr;
};

// One world point and where its element should end up. Off screen, only the signs of `lands`
// matter, and a zero there leaves that axis unchecked.
struct Case {
  const char* name;
  Vector3 world;
  bool onScreen;
  Vector2 lands;  // anchored from the screen's centre; for points off screen, the side
};

TEST_F(FollowerTest, ElementsLandWhereTheirPointIsSeen) {
  // Half of kTop at depth 10 is half of the 360 pixel half height, so 180. A hundred times the
  // depth and height projects to the same 180. Three half widths to the right is well past the
  // edge, so just the side is checked. A point straight behind has no side of its own and is
  // expected below the bottom edge.
  const Case cases[] = {
      {"ahead", {0, 0, 10}, true, {0, 0}},
      {"ahead, half way up", {0, kTop / 2, 10}, true, {0, 180}},
      {"ahead, left edge", {-kTop * 16 / 9, 0, 10}, true, {-640, 0}},
      {"far ahead", {0, 100 * kTop / 2, 1000}, true, {0, 180}},
      {"ahead but beyond the right edge", {3 * kTop * 16 / 9, 0, 10}, false, {1, 0}},
      {"behind", {0, 0, -10}, false, {0, -1}},
      {"behind on the right", {5, 0, -10}, false, {1, 0}},
      {"behind and above", {0, 5, -0.5f}, false, {0, 1}},
      {"beside, on the camera's plane", {-10, 0, 0}, false, {-1, 0}},
      {"beside, a hair in front", {1000, 0, 0.001f}, false, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TransformFollowerUI* f = Follow(c.world);
    ASSERT_NE(f, nullptr);
    const Vector2 p = f->GetComponent<engine::ui::RectTransform>()->anchoredPosition();
    // Points on or very near the camera's plane have a depth of about zero, where a plain
    // perspective divide would give infinity or NaN.
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_EQ(!TransformFollowerManager::IsOffScreen(*engine::Camera::main(), c.world), c.onScreen);
    if (c.onScreen) {
      EXPECT_NEAR(p.x, c.lands.x, 0.5f);
      EXPECT_NEAR(p.y, c.lands.y, 0.5f);
    } else {
      // Wholly outside the screen, on the side the point lies: never mirrored onto it.
      if (c.lands.x > 0) { EXPECT_GT(p.x, 640 + 20); }
      // The extra 20 and 10 pixels past the edge require more than the element's anchored point to
      // have left the screen.
      if (c.lands.x < 0) { EXPECT_LT(p.x, -640 - 20); }
      if (c.lands.y > 0) { EXPECT_GT(p.y, 360 + 10); }
      if (c.lands.y < 0) { EXPECT_LT(p.y, -360 - 10); }
    }
    // Hand the element back before the next case moves the shared target.
    f->Recycle();
  }
}

// Takes one follower through its three sources of position: a moving target, a fixed point, and no
// target.
TEST_F(FollowerTest, KeepsUpWithAMovingTargetAndSitsAsideWithout) {
  TransformFollowerUI* f = Follow({0, 0, 10});
  auto* rect = f->GetComponent<engine::ui::RectTransform>();
  target->transform().SetPosition({0, -kTop / 2, 10});
  Frame();
  EXPECT_NEAR(rect->anchoredPosition().y, -180, 0.5f);

  // A fixed point instead of the target.
  f->notFollowByTransform = true;
  // The target still stands at -kTop / 2, which would give -180, so a result of 180 can come from
  // nothing but this point.
  f->targetPosition = {0, kTop / 2, 10};
  Frame();
  EXPECT_NEAR(rect->anchoredPosition().y, 180, 0.5f);

  f->notFollowByTransform = false;
  // With the flag cleared first, the missing target decides the outcome: the element rests at
  // (100, 100) rather than staying at its last place.
  f->SetFollowTarget(nullptr);
  Frame();
  EXPECT_EQ(rect->anchoredPosition(), Vector2(100, 100));
}

// A world object's own follower comes and goes with it.
TEST_F(FollowerTest, AFollowPointShowsHidesAndTakesItsFollowerAlong) {
  target->transform().SetPosition({0, 0, 10});
  auto* point = target->AddComponent<KeltoExtension::GUI::BasicFP>();
  point->followerTemplate = engine::TemplateRef("Prefabs/Follower");
  // The first call yields the element and the second must return the same one, not spawn another.
  TransformFollowerUI* f = point->Follower();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(point->Follower(), f);
  Frame();
  EXPECT_NEAR(f->GetComponent<engine::ui::RectTransform>()->anchoredPosition().x, 0, 0.5f);

  // No frame is run after either switch: the element must follow its owner's active state within
  // the call itself.
  target->SetActive(false);
  EXPECT_FALSE(f->gameObject().activeSelf());
  target->SetActive(true);
  EXPECT_TRUE(f->gameObject().activeSelf());

  // A new one for the old, which goes back to its pool: one on screen still.
  point->RespawnFollower();
  TransformFollowerUI* second = point->Follower();
  ASSERT_NE(second, nullptr);
  // Comparing the whole list catches both an old element left under the holder and a second new
  // one.
  std::vector<TransformFollowerUI*> shown;
  manager->worldFollowerParent->gameObject().GetComponentsInChildren(shown);
  EXPECT_EQ(shown, std::vector<TransformFollowerUI*>{second});

  // A Ref turns false once its object is destroyed, whereas the raw pointer would dangle and could
  // not be tested.
  engine::Ref<TransformFollowerUI> gone = second;
  engine::GameObject::Destroy(target);
  Frame();
  EXPECT_FALSE(gone);
}

// Coins picked up in the world burst out where the player saw them, then land in the bar.
TEST_F(FollowerTest, IconsFlyFromAWorldPointIntoTheirBar) {
  engine::GameObject* barObject = engine::GameObject::Create("Bar", &canvas->transform());
  barObject->AddComponent<engine::ui::RectTransform>();
  engine::GameObject* counter = engine::GameObject::Create("Counter", &canvas->transform());
  auto* goal = counter->AddComponent<engine::ui::RectTransform>();
  goal->SetAnchoredPosition({500, 300});
  auto* bar = barObject->AddComponent<KeltoExtension::GUI::GetPointBar>();
  bar->destination = goal;
  bar->iconTemplate = engine::TemplateRef("Prefabs/Icon");
  Frame();

  int landed = 0;
  bool done = false;
  // Two icons, with one callback run per landing and one when the whole flight is over.
  bar->GetFromWorldPoint(2, {0, kTop / 2, 10}, [&landed] { ++landed; }, [&done] { done = true; });
  std::vector<KeltoExtension::GUI::JumpIcon*> icons;
  barObject->GetComponentsInChildren(icons);
  ASSERT_EQ(icons.size(), 2u);
  for (auto* icon : icons) {
    // Here position() is in pixels from the screen's bottom left corner, not its centre: x = 640 +
    // 0 and y = 360 + 180 = 540.
    EXPECT_NEAR(icon->transform().position().x, 640, 0.5f);
    EXPECT_NEAR(icon->transform().position().y, 540, 0.5f);
  }
  // Stops as soon as the flight ends, and gives up after 180 frames of 1/60 s, which is 3 s.
  for (int i = 0; i < 180 && !done; ++i) Frame();
  EXPECT_TRUE(done);
  EXPECT_EQ(landed, 2);
  // Empty the list so that the last check sees just the icons found now.
  icons.clear();
  barObject->GetComponentsInChildren(icons);
  EXPECT_TRUE(icons.empty());
}

}  // namespace
