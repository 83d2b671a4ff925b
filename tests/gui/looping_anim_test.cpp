#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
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

namespace gui_test {
namespace {

using engine::Color;
using engine::Vector3;
using engine::Vector4;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

Vector4 V(Vector3 v) { return {v, 0}; }
Vector4 V(engine::Vector2 v) { return {v, 0, 0}; }
Vector4 V(Color c) { return {c.r, c.g, c.b, c.a}; }
Vector4 Euler(float x, float y, float z) { return {x, y, z, 0}; }

// What a case reads off its object.
enum class Reads { Position, Rotation, Scale, SpriteColor, ImageColor, TextureOffset, Anchored };
// Which clock moves it: a game-time one stands still while the game is paused.
enum class Clock { Real, Game };
// When it starts: as it is added (shown), or on its first frame.
enum class Starts { OnShow, FirstFrame };

struct Sample {
  double at;  // seconds since it started
  Vector4 value;
};

struct MotionCase {
  const char* name;
  Reads reads;
  Clock clock;
  Starts starts;
  std::function<void(engine::GameObject&)> add;
  std::vector<Sample> samples;
};
void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }

template <class T>
std::function<void(engine::GameObject&)> Add(std::function<void(T&)> set) {
  return [set](engine::GameObject& go) {
    // Configured before it wakes, as content would.
    go.SetActive(false);
    set(*go.AddComponent<T>());
    go.SetActive(true);
  };
}

const std::vector<MotionCase> kMotions = {
    {"YoyoPositiveFromItsRoot", Reads::Position, Clock::Real, Starts::OnShow,
     Add<YoYoAnimation>([](YoYoAnimation& a) {
       a.transform().SetLocalPosition({1, 2, 3});
       a.distance = 2;
       a.ease = engine::Ease::Linear;
     }),
     {{0, {1, 2, 3, 0}}, {0.5, {1, 3, 3, 0}}, {1, {1, 4, 3, 0}}, {1.5, {1, 3, 3, 0}},
      {2, {1, 2, 3, 0}}}},
    {"YoyoCenterBobsAroundItsRoot", Reads::Position, Clock::Real, Starts::OnShow,
     Add<YoYoAnimation>([](YoYoAnimation& a) {
       a.pivot = AnimPivot::Center;
       a.distance = 1;
     }),
     {{0, {0, -0.5f, 0, 0}}, {0.5, {0, 0, 0, 0}}, {1, {0, 0.5f, 0, 0}}, {2, {0, -0.5f, 0, 0}}}},
    {"YoyoCenterReversedStartsAtTheTop", Reads::Position, Clock::Real, Starts::OnShow,
     Add<YoYoAnimation>([](YoYoAnimation& a) {
       a.pivot = AnimPivot::Center;
       a.distance = 1;
       a.reverse = true;
     }),
     {{0, {0, 0.5f, 0, 0}}, {0.5, {0, 0, 0, 0}}, {1, {0, -0.5f, 0, 0}}, {2, {0, 0.5f, 0, 0}}}},
    {"YoyoNegativeWaitsAndStaysOnGameTime", Reads::Position, Clock::Game, Starts::OnShow,
     Add<YoYoAnimation>([](YoYoAnimation& a) {
       a.axis = AnimAxis::Z;
       a.pivot = AnimPivot::Negative;
       a.distance = 1;
       a.ease = engine::Ease::Linear;
       a.timeDelay = 0.5f;
       a.useStay = true;
       a.timeStay1 = 0.5f;
       a.alwayUpdate = false;
     }),
     {{0, {0, 0, -1, 0}},
      {0.5, {0, 0, -1, 0}},
      {1, {0, 0, -0.5f, 0}},
      {1.5, {0, 0, 0, 0}},
      {2, {0, 0, 0, 0}},
      {2.5, {0, 0, -0.5f, 0}},
      {3, {0, 0, -1, 0}},
      {3.5, {0, 0, -0.5f, 0}}}},
    {"YoyoMovesARectOnItsCanvas", Reads::Anchored, Clock::Real, Starts::OnShow,
     Add<YoYoAnimation>([](YoYoAnimation& a) {
       a.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({10, 20});
       a.axis = AnimAxis::X;
       a.distance = 40;
       a.ease = engine::Ease::Linear;
     }),
     {{0, {10, 20, 0, 0}}, {0.5, {30, 20, 0, 0}}, {1, {50, 20, 0, 0}}}},
    // Reversed, the legs keep their own times and stays: down over timeDo2, up over timeDo1.
    {"ComplexYoyoReversedSwapsTimesWithEnds", Reads::Position, Clock::Real, Starts::FirstFrame,
     Add<ComplexYoyoAnimation>([](ComplexYoyoAnimation& a) {
       a.distance = 1;
       a.ease = engine::Ease::Linear;
       a.reverse = true;
       a.timeDo1 = 1;
       a.timeDo2 = 2;
       a.timeStay1 = 0.5f;
     }),
     {{0, {0, 1, 0, 0}},
      {1, {0, 0.5f, 0, 0}},
      {2, {0, 0, 0, 0}},
      {2.5, {0, 0.5f, 0, 0}},
      {3, {0, 1, 0, 0}},
      {3.5, {0, 1, 0, 0}},
      {4, {0, 0.75f, 0, 0}}}},
    {"ScalePulses", Reads::Scale, Clock::Real, Starts::FirstFrame,
     Add<ScaleAnim>([](ScaleAnim& a) {
       a.targetScale = {0.5f, 0.5f, 0.5f};
       a.time_ = 1;
       a.time2 = 1;
     }),
     {{0, {1, 1, 1, 0}},
      {0.5, {0.75f, 0.75f, 0.75f, 0}},
      {1, {0.5f, 0.5f, 0.5f, 0}},
      {1.5, {0.75f, 0.75f, 0.75f, 0}},
      {2, {1, 1, 1, 0}}}},
    {"SpinOnGameTime", Reads::Rotation, Clock::Game, Starts::FirstFrame,
     Add<SpinningAnim>([](SpinningAnim& a) {
       a.spinY = true;
       a.timeDo = 4;
       a.alwayUpdate = false;
     }),
     {{0, Euler(0, 0, 0)},
      {1, Euler(0, 90, 0)},
      {2, Euler(0, 180, 0)},
      {3, Euler(0, 270, 0)},
      {5, Euler(0, 90, 0)}}},
    {"SpinOnRealTime", Reads::Rotation, Clock::Real, Starts::FirstFrame,
     Add<SpinningAnim>([](SpinningAnim& a) {
       a.spinX = true;
       a.timeDo = 2;
     }),
     {{0, Euler(0, 0, 0)}, {0.5, Euler(90, 0, 0)}, {2.5, Euler(90, 0, 0)}}},
    {"ClockWiseSwings", Reads::Rotation, Clock::Real, Starts::FirstFrame,
     Add<ClockWiseAnimation>([](ClockWiseAnimation&) {}),
     {{0, Euler(0, 0, -15)},
      {0.25, Euler(0, 0, 0)},
      {0.5, Euler(0, 0, 15)},
      {0.75, Euler(0, 0, 0)},
      {1, Euler(0, 0, -15)}}},
    {"ClockWiseReversedStartsAtTheEnd", Reads::Rotation, Clock::Real, Starts::FirstFrame,
     Add<ClockWiseAnimation>([](ClockWiseAnimation& a) { a.reverse = true; }),
     {{0, Euler(0, 0, 15)}, {0.5, Euler(0, 0, -15)}, {1, Euler(0, 0, 15)}}},
    {"SpriteBreathesItsAlpha", Reads::SpriteColor, Clock::Real, Starts::FirstFrame,
     Add<FadingSpriteRenderer>([](FadingSpriteRenderer& a) {
       a.gameObject().AddComponent<engine::SpriteRenderer>()->color = kRed;
     }),
     {{0, {1, 0, 0, 0.5f}},
      {0.5, {1, 0, 0, 0.75f}},
      {1, {1, 0, 0, 1}},
      {1.5, {1, 0, 0, 0.75f}},
      {2, {1, 0, 0, 0.5f}},
      {2.5, {1, 0, 0, 0.75f}}}},
    {"SpriteBreathesItsLoops", Reads::SpriteColor, Clock::Real, Starts::FirstFrame,
     Add<FadingSpriteRenderer>([](FadingSpriteRenderer& a) {
       a.gameObject().AddComponent<engine::SpriteRenderer>();
       a.loop = 1;
     }),
     {{1, {1, 1, 1, 1}}, {2, {1, 1, 1, 0.5f}}, {3, {1, 1, 1, 0.5f}}}},
    // The first step leaves from the sprite's own colour, later cycles from the last colour.
    {"SpriteCyclesItsColours", Reads::SpriteColor, Clock::Real, Starts::FirstFrame,
     Add<ColoringAnim>([](ColoringAnim& a) {
       a.gameObject().AddComponent<engine::SpriteRenderer>();
       a.colors = {kRed, kGreen, kBlue};
       a.timeDo = 1;
     }),
     {{0, V(Color::White())},
      {0.5, {1, 0.5f, 0.5f, 1}},
      {1, V(kRed)},
      {1.5, {0.5f, 0.5f, 0, 1}},
      {2, V(kGreen)},
      {3, V(kBlue)},
      {3.5, {0.5f, 0, 0.5f, 1}},
      {4, V(kRed)}}},
    {"ImageTakesTheColoursWithoutASprite", Reads::ImageColor, Clock::Real, Starts::FirstFrame,
     Add<ColoringAnim>([](ColoringAnim& a) {
       a.colors = {Color::Black()};
       a.timeDo = 1;
     }),
     {{0.5, {0.5f, 0.5f, 0.5f, 1}}, {1, V(Color::Black())}, {2, V(Color::Black())}}},
    // It scrolls in its first frame already, after Start: an eighth of a second ahead.
    {"TextureScrollsOnGameTime", Reads::TextureOffset, Clock::Game, Starts::FirstFrame,
     Add<MaterialOffsetAnim>([](MaterialOffsetAnim& a) { a.deltaSpeed = {1, -0.5f}; }),
     {{0, {0.125f, -0.0625f, 0, 0}}, {1, {1.125f, -0.5625f, 0, 0}}, {2, {2.125f, -1.0625f, 0, 0}}}},
    {"BackgroundScrollsByItsHeight", Reads::Anchored, Clock::Real, Starts::FirstFrame,
     Add<BGLoop>([](BGLoop& a) {
       a.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({100, 200});
       a.timeMove = 2;
     }),
     {{0, {0, 0, 0, 0}}, {1, {0, -100, 0, 0}}, {1.5, {0, -150, 0, 0}}, {2.5, {0, -50, 0, 0}}}},
    {"SpringPopsWhenShown", Reads::Scale, Clock::Real, Starts::OnShow,
     Add<SpringAnimation>([](SpringAnimation& a) {
       a.playWhenShown = true;
       a.timeScaleUp = 0.25f;
       a.timeScaleDown = 0.5f;
       a.scaleUp = {2, 2, 2};
     }),
     {{0, {1, 1, 1, 0}},
      {0.125, {1.5f, 1.5f, 1.5f, 0}},
      {0.25, {2, 2, 2, 0}},
      {0.5, {1.5f, 1.5f, 1.5f, 0}},
      {0.75, {1, 1, 1, 0}},
      {1.5, {1, 1, 1, 0}}}},
};

class LoopingMotionTest : public GuiTest, public ::testing::WithParamInterface<MotionCase> {
 protected:
  LoopingMotionTest() {
    canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    Frame();
  }

  engine::GameObject& Subject(Reads reads) {
    const bool onCanvas = reads == Reads::Anchored || reads == Reads::ImageColor;
    engine::GameObject* go =
        engine::GameObject::Create("Subject", onCanvas ? &canvas->transform() : nullptr);
    if (onCanvas) go->AddComponent<engine::ui::RectTransform>();
    if (reads == Reads::ImageColor) image = go->AddComponent<engine::ui::Image>();
    if (reads == Reads::TextureOffset)
      go->AddComponent<engine::SpriteRenderer>()->SetSharedMaterial(&material);
    return *go;
  }

  Vector4 Read(Reads reads, engine::GameObject& go) {
    switch (reads) {
      case Reads::Position:
        return V(go.transform().localPosition());
      case Reads::Rotation:
        return V(go.transform().localEulerAngles());
      case Reads::Scale:
        return V(go.transform().localScale());
      case Reads::SpriteColor:
        return V(go.GetComponent<engine::SpriteRenderer>()->color);
      case Reads::ImageColor:
        return V(image->color());
      case Reads::TextureOffset:
        return V(go.GetComponent<engine::SpriteRenderer>()->material()->mainTextureOffset());
      case Reads::Anchored:
        return V(go.GetComponent<engine::ui::RectTransform>()->anchoredPosition());
    }
    return {};
  }

  static std::string Text(Vector4 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ", " + std::to_string(v.w) + ")";
  }

  // Rotations compare as orientations, whatever Euler angles name them.
  static void ExpectNear(Reads reads, Vector4 actual, Vector4 expected, double at) {
    const bool rotation = reads == Reads::Rotation;
    const bool near =
        rotation ? std::abs(glm::dot(engine::math::Euler(Vector3(actual)),
                                     engine::math::Euler(Vector3(expected)))) > 1 - 1e-5f
                 : glm::all(glm::lessThanEqual(glm::abs(actual - expected), Vector4(1e-3f)));
    EXPECT_TRUE(near) << "at " << at << " s: " << Text(actual) << ", expected " << Text(expected);
  }

  engine::ui::Canvas* canvas = nullptr;
  engine::ui::Image* image = nullptr;
  engine::Material material;
};

TEST_P(LoopingMotionTest, MovesThroughItsSamples) {
  const MotionCase& c = GetParam();
  engine::GameObject& go = Subject(c.reads);
  c.add(go);
  if (c.starts == Starts::FirstFrame) Frame();
  double now = 0;
  for (const Sample& s : c.samples) {
    Run(s.at - now);
    now = s.at;
    ExpectNear(c.reads, Read(c.reads, go), s.value, s.at);
  }
}

// While the game is paused, real-time animations run on as before and game-time ones hold
// their first pose.
TEST_P(LoopingMotionTest, KeepsToItsClockWhilePaused) {
  const MotionCase& c = GetParam();
  engine::Time::SetTimeScale(0);
  engine::GameObject& go = Subject(c.reads);
  c.add(go);
  if (c.starts == Starts::FirstFrame) Frame();
  const Vector4 first = Read(c.reads, go);
  double now = 0;
  for (const Sample& s : c.samples) {
    Run(s.at - now);
    now = s.at;
    ExpectNear(c.reads, Read(c.reads, go), c.clock == Clock::Real ? s.value : first, s.at);
  }
}

INSTANTIATE_TEST_SUITE_P(Members, LoopingMotionTest, ::testing::ValuesIn(kMotions),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gui_test
