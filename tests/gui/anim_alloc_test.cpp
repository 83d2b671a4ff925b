// Running animations must not touch the heap frame after frame: a room full of bobbing,
// spinning, swinging, fading and shaking props, popping springs and a scrolling background.
// Its own binary: it links the counting operator new.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gui/anim/bg_loop.h"
#include "gui/anim/clock_wise_animation.h"
#include "gui/anim/coloring_anim.h"
#include "gui/anim/complex_yoyo_animation.h"
#include "gui/anim/fading_sprite_renderer.h"
#include "gui/anim/material_offset_anim.h"
#include "gui/anim/scale_anim.h"
#include "gui/anim/shaking_anim.h"
#include "gui/anim/spinning_anim.h"
#include "gui/anim/spring_animation.h"
#include "gui/anim/yoyo_animation.h"
#include "tests/gui/gui_test_support.h"
#include "tests/support/allocation_counter.h"

namespace gui_test {
namespace {

TEST_F(GuiTest, RunningAnimationsAllocateNothingPerFrame) {
  engine::Material material;
  auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
  for (int i = 0; i < 20; ++i) {
    engine::GameObject* prop = engine::GameObject::Create("Prop");
    auto* yoyo = prop->AddComponent<YoYoAnimation>();
    yoyo->useStay = true;
    yoyo->timeStay1 = 0.25f;
    yoyo->timeDo1 = 0.5f;
    prop->AddComponent<SpinningAnim>()->spinY = true;
    prop->AddComponent<ScaleAnim>();
    auto* sprite = prop->AddComponent<engine::SpriteRenderer>();
    sprite->SetSharedMaterial(&material);
    prop->AddComponent<FadingSpriteRenderer>();
    prop->AddComponent<ColoringAnim>()->colors = {engine::Color::Black(), engine::Color::White()};
    prop->AddComponent<MaterialOffsetAnim>()->deltaSpeed = {0.5f, 0};

    engine::GameObject* lift = engine::GameObject::Create("Lift");
    lift->AddComponent<ComplexYoyoAnimation>()->timeStay1 = 0.5f;
    lift->AddComponent<ShakingAnim>();
    lift->AddComponent<ClockWiseAnimation>();

    engine::GameObject* icon = engine::GameObject::Create("Icon", &canvas->transform());
    icon->AddComponent<engine::ui::RectTransform>();
    icon->AddComponent<engine::ui::Image>();
    icon->AddComponent<ColoringAnim>()->colors = {engine::Color::White()};
    icon->AddComponent<YoYoAnimation>()->distance = 20;
    icon->AddComponent<BGLoop>()->timeMove = 0.75f;

    // A long pop, so it is still running while frames are counted.
    engine::GameObject* spring = engine::GameObject::Create("Spring");
    spring->SetActive(false);
    auto* pop = spring->AddComponent<SpringAnimation>();
    pop->playWhenShown = true;
    pop->timeScaleDown = 30;
    spring->SetActive(true);
  }
  // Past the first frames and a few whole cycles of every member.
  Run(3);
  engine::TweenSystem& tweens = engine::TweenSystem::Current();
  const size_t running = tweens.ActiveCount();
  const long before = parkour::testing::AllocationCount();
  const long mallocsBefore = parkour::testing::MallocCount();
  ASSERT_GT(before, 0) << "the counting operator new is not in use";
  Run(10);
  EXPECT_EQ(parkour::testing::AllocationCount() - before, 0) << "operator new in 10 s of frames";
  if (mallocsBefore >= 0) {
    EXPECT_EQ(parkour::testing::MallocCount() - mallocsBefore, 0) << "mallocs in 10 s of frames";
  }
  EXPECT_EQ(tweens.ActiveCount(), running) << "every animation still running";
  EXPECT_EQ(running, 20u * 12) << "one tween or sequence per tween-driven member";
}

}  // namespace
}  // namespace gui_test
