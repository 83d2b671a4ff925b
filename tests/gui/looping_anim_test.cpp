/*
 * Runs each looping or one-shot animation component on a real engine and compares the pose of its
 * object with values worked out by hand. Most of the work is in two tables: one lists poses at
 * given times, the other what stopping must restore. A case names the property to read; the
 * fixture builds an object with what that property needs, the case adds and configures its
 * component, and the test steps time and reads the property back as a four-part vector. The motion
 * table is run twice, with game time running and with it paused. Behaviour that does not fit a
 * table has its own test further down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gui/anim/bg_loop.h"
#include "gui/anim/clock_wise_animation.h"
#include "gui/anim/coloring_anim.h"
#include "gui/anim/complex_yoyo_animation.h"
#include "gui/anim/fading_sprite_renderer.h"
#include "gui/anim/glow_scale_fade.h"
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

// Every property is turned into a Vector4, with unused parts at zero, so that one table type and
// one comparison serve them all.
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

// Samples must be in rising time order and on multiples of an eighth of a second: the tests run
// the difference between neighbours, and Run() rounds that to whole steps.
struct MotionCase {
  // Becomes part of the test's name, so it must be unique in its table and made of letters and
  // digits.
  const char* name;
  Reads reads;
  Clock clock;
  Starts starts;
  std::function<void(engine::GameObject&)> add;
  std::vector<Sample> samples;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }

// Makes the function that puts a configured T on an object. T has to be named at the call, because
// it cannot be deduced from a lambda.
template <class T>
std::function<void(engine::GameObject&)> Add(std::function<void(T&)> set) {
  // The setter is captured by copy, since the table keeps the returned function long after the
  // argument is gone.
  return [set](engine::GameObject& go) {
    // Configured before it wakes, as content would.
    go.SetActive(false);
    set(*go.AddComponent<T>());
    // The component wakes here with its settings in place. A case marked OnShow starts its clock
    // at this point; the others wait for the next frame.
    go.SetActive(true);
  };
}

// Members that a case leaves alone keep their defaults, and the samples depend on those too: the
// first yoyo reaches its far end at 1 s although it sets no time.
const std::vector<MotionCase> kMotions = {
    {"YoyoPositiveFromItsRoot",
     Reads::Position,
     Clock::Real,
     Starts::OnShow,
     Add<YoYoAnimation>([](YoYoAnimation& a) {
       // Set before the component wakes, so this is the root it moves from: y goes from 2 to 4 in
       // one second, passes 3 halfway, and returns.
       a.transform().SetLocalPosition({1, 2, 3});
       a.distance = 2;
       a.ease = engine::Ease::Linear;
     }),
     {{0, {1, 2, 3, 0}},
      {0.5, {1, 3, 3, 0}},
      {1, {1, 4, 3, 0}},
      {1.5, {1, 3, 3, 0}},
      {2, {1, 2, 3, 0}}}},
    {"YoyoCenterBobsAroundItsRoot",
     Reads::Position,
     Clock::Real,
     Starts::OnShow,
     Add<YoYoAnimation>([](YoYoAnimation& a) {
       // Centred, the path runs half the distance to each side of the root, from -0.5 to 0.5. No
       // ease is set: the middle sample needs one that is halfway at half time, which a symmetric
       // curve is.
       a.pivot = AnimPivot::Center;
       a.distance = 1;
     }),
     {{0, {0, -0.5f, 0, 0}}, {0.5, {0, 0, 0, 0}}, {1, {0, 0.5f, 0, 0}}, {2, {0, -0.5f, 0, 0}}}},
    {"YoyoCenterReversedStartsAtTheTop",
     Reads::Position,
     Clock::Real,
     Starts::OnShow,
     Add<YoYoAnimation>([](YoYoAnimation& a) {
       a.pivot = AnimPivot::Center;
       a.distance = 1;
       // Reversing swaps the end it starts from, and the range stays the same.
       a.reverse = true;
     }),
     {{0, {0, 0.5f, 0, 0}}, {0.5, {0, 0, 0, 0}}, {1, {0, -0.5f, 0, 0}}, {2, {0, 0.5f, 0, 0}}}},
    {"YoyoNegativeWaitsAndStaysOnGameTime",
     Reads::Position,
     Clock::Game,
     Starts::OnShow,
     Add<YoYoAnimation>([](YoYoAnimation& a) {
       a.axis = AnimAxis::Z;
       // Negative puts the root at the far end, so z runs from -1 up to 0. It waits until 0.5,
       // arrives at 1.5, stays until 2 and is back at 3. At 3.5 it is already halfway again, so
       // the delay is not repeated and there is no stay at the near end.
       a.pivot = AnimPivot::Negative;
       a.distance = 1;
       a.ease = engine::Ease::Linear;
       a.timeDelay = 0.5f;
       a.useStay = true;
       a.timeStay1 = 0.5f;
       // This switches the animation from real time to game time, so the paused run expects it to
       // hold its first pose.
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
    {"YoyoMovesARectOnItsCanvas",
     Reads::Anchored,
     Clock::Real,
     Starts::OnShow,
     Add<YoYoAnimation>([](YoYoAnimation& a) {
       // On a rect the distance counts in anchored units from the position set here: 10 + 40 = 50
       // after one second.
       a.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({10, 20});
       a.axis = AnimAxis::X;
       a.distance = 40;
       a.ease = engine::Ease::Linear;
     }),
     {{0, {10, 20, 0, 0}}, {0.5, {30, 20, 0, 0}}, {1, {50, 20, 0, 0}}}},
    // Reversed, the legs keep their own times and stays: down over timeDo2, up over timeDo1.
    {"ComplexYoyoReversedSwapsTimesWithEnds",
     Reads::Position,
     Clock::Real,
     Starts::FirstFrame,
     Add<ComplexYoyoAnimation>([](ComplexYoyoAnimation& a) {
       a.distance = 1;
       a.ease = engine::Ease::Linear;
       a.reverse = true;
       // Traced: down from 1 to 0 by 2 s, up again by 3 s, a stay at the top until 3.5 s, then
       // down at half a unit per second, which gives 0.75 at 4 s.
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
    {"ScalePulses",
     Reads::Scale,
     Clock::Real,
     Starts::FirstFrame,
     Add<ScaleAnim>([](ScaleAnim& a) {
       // The pulse runs between the default original scale of 1 and this one, taking time_ on the
       // way there and time2 on the way back.
       a.targetScale = {0.5f, 0.5f, 0.5f};
       a.time_ = 1;
       a.time2 = 1;
     }),
     {{0, {1, 1, 1, 0}},
      {0.5, {0.75f, 0.75f, 0.75f, 0}},
      {1, {0.5f, 0.5f, 0.5f, 0}},
      {1.5, {0.75f, 0.75f, 0.75f, 0}},
      {2, {1, 1, 1, 0}}}},
    {"SpinOnGameTime",
     Reads::Rotation,
     Clock::Game,
     Starts::FirstFrame,
     Add<SpinningAnim>([](SpinningAnim& a) {
       a.spinY = true;
       // A full turn in 4 s is 90 degrees per second. The sample at 5 s lies in the second turn
       // and must read 90 again, with no jump at the seam.
       a.timeDo = 4;
       a.alwayUpdate = false;
     }),
     {{0, Euler(0, 0, 0)},
      {1, Euler(0, 90, 0)},
      {2, Euler(0, 180, 0)},
      {3, Euler(0, 270, 0)},
      {5, Euler(0, 90, 0)}}},
    {"SpinOnRealTime",
     Reads::Rotation,
     Clock::Real,
     Starts::FirstFrame,
     Add<SpinningAnim>([](SpinningAnim& a) {
       a.spinX = true;
       a.timeDo = 2;
     }),
     {{0, Euler(0, 0, 0)}, {0.5, Euler(90, 0, 0)}, {2.5, Euler(90, 0, 0)}}},
    {"ClockWiseSwings",
     Reads::Rotation,
     Clock::Real,
     Starts::FirstFrame,
     Add<ClockWiseAnimation>([](ClockWiseAnimation&) {}),
     {{0, Euler(0, 0, -15)},
      {0.25, Euler(0, 0, 0)},
      {0.5, Euler(0, 0, 15)},
      {0.75, Euler(0, 0, 0)},
      {1, Euler(0, 0, -15)}}},
    {"ClockWiseReversedStartsAtTheEnd",
     Reads::Rotation,
     Clock::Real,
     Starts::FirstFrame,
     Add<ClockWiseAnimation>([](ClockWiseAnimation& a) { a.reverse = true; }),
     {{0, Euler(0, 0, 15)}, {0.5, Euler(0, 0, -15)}, {1, Euler(0, 0, 15)}}},
    {"SpriteBreathesItsAlpha",
     Reads::SpriteColor,
     Clock::Real,
     Starts::FirstFrame,
     Add<FadingSpriteRenderer>([](FadingSpriteRenderer& a) {
       // The renderer is added while the object is still inactive, so the animation finds it when
       // it starts. Red shows that only the alpha changes.
       a.gameObject().AddComponent<engine::SpriteRenderer>()->color = kRed;
     }),
     {{0, {1, 0, 0, 0.5f}},
      {0.5, {1, 0, 0, 0.75f}},
      {1, {1, 0, 0, 1}},
      {1.5, {1, 0, 0, 0.75f}},
      {2, {1, 0, 0, 0.5f}},
      {2.5, {1, 0, 0, 0.75f}}}},
    {"SpriteBreathesItsLoops",
     Reads::SpriteColor,
     Clock::Real,
     Starts::FirstFrame,
     Add<FadingSpriteRenderer>([](FadingSpriteRenderer& a) {
       a.gameObject().AddComponent<engine::SpriteRenderer>();
       // One loop is a whole round, up and back: it is full at 1 s, faded at 2 s and still faded
       // at 3 s.
       a.loop = 1;
     }),
     {{1, {1, 1, 1, 1}}, {2, {1, 1, 1, 0.5f}}, {3, {1, 1, 1, 0.5f}}}},
    // The first step leaves from the sprite's own colour, later cycles from the last colour.
    {"SpriteCyclesItsColours",
     Reads::SpriteColor,
     Clock::Real,
     Starts::FirstFrame,
     Add<ColoringAnim>([](ColoringAnim& a) {
       a.gameObject().AddComponent<engine::SpriteRenderer>();
       // At 0.5 s it is halfway from white to red. After blue at 3 s the cycle goes on to red, so
       // 3.5 s reads half of each and white does not come back.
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
    {"ImageTakesTheColoursWithoutASprite",
     Reads::ImageColor,
     Clock::Real,
     Starts::FirstFrame,
     Add<ColoringAnim>([](ColoringAnim& a) {
       // The object has an Image and no sprite renderer, so the colour must go to the Image. With
       // a single colour, the second cycle runs from black to black.
       a.colors = {Color::Black()};
       a.timeDo = 1;
     }),
     {{0.5, {0.5f, 0.5f, 0.5f, 1}}, {1, V(Color::Black())}, {2, V(Color::Black())}}},
    // It scrolls in its first frame already, after Start: an eighth of a second ahead.
    {"TextureScrollsOnGameTime",
     Reads::TextureOffset,
     Clock::Game,
     Starts::FirstFrame,
     Add<MaterialOffsetAnim>([](MaterialOffsetAnim& a) {
       // The paused run compares with the offset it reads after its own first frame, not with this
       // table, so the head start does not matter there.
       a.deltaSpeed = {1, -0.5f};
     }),
     {{0, {0.125f, -0.0625f, 0, 0}}, {1, {1.125f, -0.5625f, 0, 0}}, {2, {2.125f, -1.0625f, 0, 0}}}},
    {"BackgroundScrollsByItsHeight",
     Reads::Anchored,
     Clock::Real,
     Starts::FirstFrame,
     Add<BGLoop>([](BGLoop& a) {
       a.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({100, 200});
       // 200 px in 2 s is 100 px per second. After one full height it starts again from 0, so 2.5
       // s reads -50.
       a.timeMove = 2;
     }),
     {{0, {0, 0, 0, 0}}, {1, {0, -100, 0, 0}}, {1.5, {0, -150, 0, 0}}, {2.5, {0, -50, 0, 0}}}},
    {"SpringPopsWhenShown",
     Reads::Scale,
     Clock::Real,
     Starts::OnShow,
     Add<SpringAnimation>([](SpringAnimation& a) {
       a.playWhenShown = true;
       a.timeScaleUp = 0.25f;
       a.timeScaleDown = 0.5f;
       // The scale doubles in 0.25 s and comes back over the next 0.5 s, so it passes 1.5 at 0.125
       // and again at 0.5. The last sample shows that it does not repeat.
       a.scaleUp = {2, 2, 2};
     }),
     {{0, {1, 1, 1, 0}},
      {0.125, {1.5f, 1.5f, 1.5f, 0}},
      {0.25, {2, 2, 2, 0}},
      {0.5, {1.5f, 1.5f, 1.5f, 0}},
      {0.75, {1, 1, 1, 0}},
      {1.5, {1, 1, 1, 0}}}},
};

// A canvas for UI subjects, a material for scrolled ones.
class AnimTest : public GuiTest {
 protected:
  AnimTest() {
    engine::RegisterRenderTypes();
    canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    Frame();
  }

  // Builds the object with what the property needs before any animation is added, since an
  // animation may look for an image or a renderer when it starts. Sprite colour cases get nothing
  // here and add their own renderer.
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
        // Uses the image remembered by Subject(), so the object must have been made for ImageColor
        // as well.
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
    // The dot product of two unit quaternions is the cosine of half the angle between them, and q
    // and -q are the same orientation, hence the absolute value. The limit allows about half a
    // degree. Other properties may differ by 0.001 in each part.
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

class LoopingMotionTest : public AnimTest, public ::testing::WithParamInterface<MotionCase> {};

// Checks the poses with game time running at its normal rate.
TEST_P(LoopingMotionTest, MovesThroughItsSamples) {
  const MotionCase& c = GetParam();
  engine::GameObject& go = Subject(c.reads);
  c.add(go);
  // The first frame starts the animation, so time is counted from its end. Without it every sample
  // of such a case would be read one step early.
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
  // Set before the component is added, so that even the start of the animation happens while
  // paused.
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

// Both parameterised tests of this suite run for each entry, under the entry's name.
INSTANTIATE_TEST_SUITE_P(Members, LoopingMotionTest, ::testing::ValuesIn(kMotions),
                         [](const auto& param) { return std::string(param.param.name); });

// Describes an animation that is stopped partway through, and the pose it must then have.
struct StopCase {
  const char* name;
  Reads reads;
  std::function<void(engine::GameObject&)> add;
  // Has to end at a moment when the object is away from its restored pose, or the test could not
  // tell a restore from no movement.
  double runFor;                    // before Stop
  std::optional<Vector4> restored;  // none: it stays where Stop found it
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

const std::vector<StopCase> kStops = {
    {"SpinBackToItsRotationAtCreation", Reads::Rotation, Add<SpinningAnim>([](SpinningAnim& a) {
       // A tilt other than zero tells a return to the starting rotation from a plain reset.
       a.transform().SetLocalEulerAngles({0, 20, 0});
       a.spinY = true;
     }),
     1.25, Euler(0, 20, 0)},
    {"ScaleBackToOriginal", Reads::Scale, Add<ScaleAnim>([](ScaleAnim& a) {
       a.originalScale = {2, 2, 2};
       a.targetScale = {1, 1, 1};
     }),
     0.25, Vector4(2, 2, 2, 0)},
    {"SwingBackToItsZAngleAtCreation", Reads::Rotation,
     Add<ClockWiseAnimation>([](ClockWiseAnimation& a) {
       // The swing itself runs between -15 and 15 degrees, so 40 can only come back if the angle
       // was saved beforehand.
       a.transform().SetLocalEulerAngles({0, 0, 40});
     }),
     0.25, Euler(0, 0, 40)},
    {"FadeBackToFull", Reads::SpriteColor, Add<FadingSpriteRenderer>([](FadingSpriteRenderer& a) {
       a.gameObject().AddComponent<engine::SpriteRenderer>()->color = kRed;
       // The restored alpha is this value, not the 1 that the renderer's colour had at the start.
       a.fadeFull = 0.9f;
     }),
     0.25, Vector4(1, 0, 0, 0.9f)},
    {"ShakeBackToItsRoot", Reads::Position, Add<ShakingAnim>([](ShakingAnim& a) {
       a.transform().SetLocalPosition({1, 2, 3});
       // The shake returns to its root at the end of each one-second pass, so the stop at 0.375 s
       // comes in the middle of one.
       a.timeDo = 1;
       a.strength = 0.5f;
     }),
     0.375, Vector4(1, 2, 3, 0)},
    {"SpringJumpsToItsEnd", Reads::Scale, Add<SpringAnimation>([](SpringAnimation& a) {
       a.playWhenShown = true;
       // Stopping cuts the pop short but still leaves the scale it would have ended on.
       a.originalScale = {1.5f, 1.5f, 1.5f};
     }),
     0.125, Vector4(1.5f, 1.5f, 1.5f, 0)},
    {"YoyoStaysWhereItStopped", Reads::Position, Add<YoYoAnimation>([](YoYoAnimation&) {}), 0.25,
     std::nullopt},
    {"ColoursStayWhereTheyStopped", Reads::SpriteColor, Add<ColoringAnim>([](ColoringAnim& a) {
       a.gameObject().AddComponent<engine::SpriteRenderer>();
       a.colors = {kRed, kBlue};
     }),
     0.5, std::nullopt},
    {"TextureStopsScrolling", Reads::TextureOffset,
     Add<MaterialOffsetAnim>([](MaterialOffsetAnim& a) {
       a.deltaSpeed = {1, 1};
     }),
     0.5, std::nullopt},
};

class StopTest : public AnimTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopTest, RestoresWhatItShouldAndHoldsStill) {
  const StopCase& c = GetParam();
  engine::GameObject& go = Subject(c.reads);
  c.add(go);
  // Starts the components that wait for their first frame. Those already running just gain an
  // eighth of a second, which is harmless because no case depends on the exact moment of the stop.
  Frame();
  Run(c.runFor);
  const Vector4 before = Read(c.reads, go);
  // Looping and one-shot animations are stopped through different base types. The subject must
  // carry one of the two, as the second lookup is not checked for null.
  if (auto* looping = go.GetComponent<LoopingAnim>())
    looping->Stop();
  else
    go.GetComponent<SingleAnimation>()->Stop();
  // Read with no frame in between, so the restore has to happen inside Stop() itself.
  const Vector4 stopped = Read(c.reads, go);
  ExpectNear(c.reads, stopped, c.restored.value_or(before), 0);
  if (c.restored) {
    EXPECT_NE(before, *c.restored) << "the case must move it off first";
  }
  // An animation that was put back but not really ended would move again within this second.
  Run(1);
  ExpectNear(c.reads, Read(c.reads, go), stopped, 1);
}

INSTANTIATE_TEST_SUITE_P(Members, StopTest, ::testing::ValuesIn(kStops),
                         [](const auto& param) { return std::string(param.param.name); });

// Swells and fades out over 0.5 s, snaps back over 0.1 s: a 0.6 s cycle that runs on while the
// game is paused and changes only the alpha of the image's colour.
TEST_F(AnimTest, GlowSwellsFadesAndSnapsBackOnRealTime) {
  engine::Time::SetTimeScale(0);
  engine::GameObject& go = Subject(Reads::ImageColor);
  image->SetColor(kRed);
  Add<GlowScaleFade>([this](GlowScaleFade& g) { g.image = image; })(go);
  // A step of zero length runs the first frame without using any time, so the samples count from
  // the true start of the cycle.
  engine.Step(0);  // its first frame starts it
  auto* glow = go.GetComponent<GlowScaleFade>();
  // The fifth to eighth samples repeat the first cycle 0.6 s later: 0.85 is 0.25 into the second
  // one, and 1.15 is 0.55 into it.
  const struct {
    double at;
    float scale, alpha;
  } samples[] = {{0, 1, 1},       {0.25, 1.1f, 0.5f}, {0.5, 1.2f, 0}, {0.55, 1.1f, 0.5f},
                 {0.6, 1, 1},     {0.85, 1.1f, 0.5f}, {1.1, 1.2f, 0}, {1.15, 1.1f, 0.5f}};
  // Finer steps than the suite's, to see inside the 0.1 s reset.
  constexpr double kFine = 0.025;
  double now = 0;
  for (const auto& s : samples) {
    // 0.025 is not exact in binary, so the quotient is rounded to whole steps: 0.25 s makes 10 and
    // 0.05 s makes 2.
    for (int i = 0, n = static_cast<int>((s.at - now) / kFine + 0.5); i < n; ++i)
      engine.Step(kFine);
    now = s.at;
    EXPECT_NEAR(go.transform().localScale().x, s.scale, 0.02) << "at " << s.at;
    EXPECT_NEAR(glow->GetImageAlpha(), s.alpha, 0.02) << "at " << s.at;
    EXPECT_EQ(Vector3(V(image->color())), Vector3(1, 0, 0)) << "at " << s.at;
  }
  // Rounds to a single step of 0.125 s, which ends 0.075 s into the third cycle, so Stop() has a
  // scale and an alpha to put back.
  Run(0.1);
  glow->Stop();
  EXPECT_EQ(go.transform().localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(image->color(), kRed);
  Run(1);
  EXPECT_EQ(go.transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(AnimTest, GlowWithoutAnImageSaysSoAndStaysStill) {
  engine::GameObject& go = Subject(Reads::Scale);
  Add<GlowScaleFade>([](GlowScaleFade&) {})(go);
  Frame();
  EXPECT_EQ(engine::Log::Get().Count("Image is not assigned!"), 1u);
  // With no image to read, the alpha is reported as full.
  EXPECT_FLOAT_EQ(go.GetComponent<GlowScaleFade>()->GetImageAlpha(), 1);
  Run(0.25);
  EXPECT_EQ(go.transform().localScale(), Vector3(1, 1, 1));
}

// About the local z axis of a tilted object, backwards, a quarter turn per quarter of timeDo;
// its position and scale are left alone.
TEST_F(AnimTest, SpinAboutLocalZReversedTurnsBackwardsAndNothingElse) {
  engine::GameObject& go = Subject(Reads::Rotation);
  go.transform().SetLocalPosition({1, 2, 3});
  go.transform().SetLocalScale({2, 2, 2});
  // The tilt matters: on an upright object, turning about the local and the world z axis would
  // look the same.
  const engine::Quaternion root = engine::math::Euler(Vector3(30, 45, 0));
  go.transform().SetLocalRotation(root);
  Add<SpinningAnim>([](SpinningAnim& a) {
    a.spinZ = true;
    a.reverseZ = true;
    a.timeDo = 2;
  })(go);
  Frame();
  for (int quarter = 1; quarter <= 5; ++quarter) {
    Run(0.5);
    // Multiplying on the right turns about the object's own axis; on the left it would be the axis
    // of its parent. The fifth quarter is -450 degrees, the same as -90, so it also covers the
    // passage into a second turn.
    const engine::Quaternion expected = root * engine::math::Euler(Vector3(0, 0, -90.f * quarter));
    EXPECT_GT(std::abs(glm::dot(go.transform().localRotation(), expected)), 1 - 1e-5f)
        << "after " << quarter << " quarters";
    EXPECT_EQ(go.transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(go.transform().localScale(), Vector3(2, 2, 2));
  }
}

// The shake stays within its strength, moves, and is back on the root at the end of each pass;
// it runs on game time.
TEST_F(AnimTest, ShakeStaysAroundItsRootOnGameTime) {
  engine::GameObject& go = Subject(Reads::Position);
  go.transform().SetLocalPosition({1, 2, 3});
  Add<ShakingAnim>([](ShakingAnim& a) {
    a.timeDo = 1;
    a.strength = 0.5f;
  })(go);
  Frame();
  float farthest = 0;
  // A pass of 1 s is eight frames, so the loop covers two and finds the object on its root at
  // frames 8 and 16.
  for (int i = 1; i <= 16; ++i) {
    Frame();
    const float off = glm::length(go.transform().localPosition() - Vector3(1, 2, 3));
    EXPECT_LE(off, 0.5f + 1e-4f);
    farthest = std::max(farthest, off);
    if (i % 8 == 0) {
      EXPECT_LT(off, 1e-4f) << "end of pass " << i / 8;
    }
  }
  // Without this, an object that never moved would pass the checks above.
  EXPECT_GT(farthest, 0.1f);
  engine::Time::SetTimeScale(0);
  Run(0.25);
  const Vector3 held = go.transform().localPosition();
  Run(0.25);
  EXPECT_EQ(go.transform().localPosition(), held);
}

// Each showing starts the yoyo over from its root, wherever the last one left it.
TEST_F(AnimTest, YoyoStartsOverWhenShownAgain) {
  engine::GameObject& go = Subject(Reads::Position);
  Add<YoYoAnimation>([](YoYoAnimation& a) {
    a.distance = 1;
    a.ease = engine::Ease::Linear;
  })(go);
  Run(0.5);
  go.SetActive(false);
  // Moved while hidden: the next showing must go back to the first root and not take this place as
  // a new one.
  go.transform().SetLocalPosition({5, 5, 5});
  go.SetActive(true);
  // No frame has run since it was shown, so showing it is enough to put it back.
  EXPECT_EQ(go.transform().localPosition(), Vector3(0, 0, 0));
  Run(0.5);
  // Half a second into a fresh leg gives 0.5. Had the old leg gone on, y would be 1 by now.
  EXPECT_NEAR(go.transform().localPosition().y, 0.5f, 1e-4f);
}

// Its ends are those of its creation, however the object stood when it began.
TEST_F(AnimTest, ComplexYoyoKeepsTheEndsOfItsCreation) {
  engine::GameObject& go = Subject(Reads::Position);
  go.transform().SetLocalPosition({0, 1, 0});
  Add<ComplexYoyoAnimation>([](ComplexYoyoAnimation& a) {
    a.distance = 1;
    a.ease = engine::Ease::Linear;
  })(go);
  // Comes after the component woke but before its first frame, so an animation that read its root
  // only when it started would begin at 7.
  go.transform().SetLocalPosition({7, 7, 7});
  Frame();
  EXPECT_EQ(go.transform().localPosition(), Vector3(0, 1, 0));
  Run(1);
  EXPECT_NEAR(go.transform().localPosition().y, 2, 1e-4f);
}

struct AutoPlayCase {
  const char* name;
  bool autoPlay, startInEnable;
  bool playsFirstFrame, playsAgainWhenShown;
};
void PrintTo(const AutoPlayCase& c, std::ostream* os) { *os << c.name; }

class AutoPlayTest : public AnimTest, public ::testing::WithParamInterface<AutoPlayCase> {};

// A pulse (scale 1 -> 0.5) either starts on its own first frame, or at each showing, or never.
TEST_P(AutoPlayTest, StartsWhenItsFlagsSay) {
  const AutoPlayCase& c = GetParam();
  engine::GameObject& go = Subject(Reads::Scale);
  // A scale the pulse never has by itself. It runs from 1 down to 0.5, so a value below 1 proves
  // that it played, whether an idle object is left at 3 or put back to 1.
  go.transform().SetLocalScale({3, 3, 3});
  go.SetActive(false);
  auto* pulse = go.AddComponent<ScaleAnim>();
  pulse->autoPlay = c.autoPlay;
  pulse->startInEnable = c.startInEnable;
  pulse->targetScale = {0.5f, 0.5f, 0.5f};
  go.SetActive(true);
  Run(0.25);
  EXPECT_EQ(go.transform().localScale().x < 1, c.playsFirstFrame);
  // Clears the first pulse, so a small scale later on can only come from a second one.
  pulse->Stop();
  go.SetActive(false);
  // This is a second showing but not a second first frame, which is what separates the two flags.
  go.SetActive(true);
  Run(0.25);
  EXPECT_EQ(go.transform().localScale().x < 1, c.playsAgainWhenShown);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, AutoPlayTest,
    ::testing::Values(AutoPlayCase{"OnItsFirstFrame", true, false, true, false},
                      AutoPlayCase{"AtEveryShowing", true, true, true, true},
                      AutoPlayCase{"NeverByItself", false, false, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AnimTest, SpringFinishesOnceAndACutShortPopStillFinishes) {
  engine::GameObject& go = Subject(Reads::Scale);
  auto* spring = go.AddComponent<SpringAnimation>();
  std::vector<std::string> ends;
  spring->Play([&] { ends.push_back("first"); });
  Run(0.125);
  EXPECT_GT(go.transform().localScale().x, 1.01f);
  // Playing again ends the running pop before the new one begins: its callback runs inside this
  // call, and then the scale is set back to the start.
  spring->Play([&] { ends.push_back("second"); });
  EXPECT_EQ(ends, (std::vector<std::string>{"first"})) << "the first pop jumped to its end";
  EXPECT_EQ(go.transform().localScale(), Vector3(1)) << "the second starts from startScale";
  Run(1);
  // Each callback has run once, so the first was not called again when the second pop ended.
  EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(go.transform().localScale(), Vector3(1));
}

TEST_F(AnimTest, SpringSetUpScalePopsAroundTheScaleNow) {
  engine::GameObject& go = Subject(Reads::Scale);
  go.transform().SetLocalScale({2, 3, 4});
  auto* spring = go.AddComponent<SpringAnimation>();
  // Takes the present scale as the one to return to and multiplies each axis for the peak: 2, 3, 4
  // times 1.5 gives 3, 4.5, 6.
  spring->SetUpScale(1.5f);
  EXPECT_EQ(spring->originalScale, Vector3(2, 3, 4));
  EXPECT_EQ(spring->scaleUp, Vector3(3, 4.5f, 6));
  // The start is a member of its own, and the pop sets it as the scale when it begins. It is given
  // the present scale here so that the object does not jump first.
  spring->startScale = {2, 3, 4};
  spring->timeScaleUp = 0.25f;
  spring->Play();
  Run(0.25);
  EXPECT_EQ(go.transform().localScale(), Vector3(3, 4.5f, 6));
  Run(0.5);
  EXPECT_EQ(go.transform().localScale(), Vector3(2, 3, 4));
}

// Every member can be written in content, enums by name.
TEST_F(AnimTest, MembersLoadFromContent) {
  engine::GameObject* prop = content.Instantiate("Prefabs/AnimatedProp");
  ASSERT_NE(prop, nullptr);
  auto* yoyo = prop->GetComponentInChildren<YoYoAnimation>();
  ASSERT_NE(yoyo, nullptr);
  // X is not the default axis, as the yoyo cases above move along y without setting one, so this
  // value must have come from the content.
  EXPECT_EQ(yoyo->axis, AnimAxis::X);
  EXPECT_EQ(yoyo->pivot, AnimPivot::Center);
  EXPECT_EQ(yoyo->loopType, engine::LoopType::Restart);
  EXPECT_EQ(yoyo->ease, engine::Ease::OutQuad);
  EXPECT_FLOAT_EQ(yoyo->distance, 2);
  auto* complex = prop->GetComponentInChildren<ComplexYoyoAnimation>();
  ASSERT_NE(complex, nullptr);
  EXPECT_EQ(complex->savePath, (std::vector<Vector3>{{0, 0, 0}, {0, 3, 0}}));
  auto* spin = prop->GetComponentInChildren<SpinningAnim>();
  ASSERT_NE(spin, nullptr);
  // alwayUpdate defaults to true, as the real-time spin case shows, so false here has been read as
  // well.
  EXPECT_TRUE(spin->spinZ && spin->reverseZ && !spin->alwayUpdate);
  auto* colours = prop->GetComponentInChildren<ColoringAnim>();
  ASSERT_NE(colours, nullptr);
  EXPECT_EQ(colours->colors, (std::vector<Color>{kRed, kBlue}));
  auto* spring = prop->GetComponentInChildren<SpringAnimation>();
  ASSERT_NE(spring, nullptr);
  EXPECT_EQ(spring->scaleUp, Vector3(1.5f, 1.5f, 1.5f));
  // These are only checked for being present. The casts give the braced list one element type,
  // which it cannot deduce from unrelated pointer types.
  for (auto* found :
       {static_cast<engine::Component*>(prop->GetComponentInChildren<ScaleAnim>()),
        static_cast<engine::Component*>(prop->GetComponentInChildren<ClockWiseAnimation>()),
        static_cast<engine::Component*>(prop->GetComponentInChildren<FadingSpriteRenderer>()),
        static_cast<engine::Component*>(prop->GetComponentInChildren<MaterialOffsetAnim>()),
        static_cast<engine::Component*>(prop->GetComponentInChildren<ShakingAnim>()),
        static_cast<engine::Component*>(prop->GetComponentInChildren<BGLoop>())})
    EXPECT_NE(found, nullptr);
}

}  // namespace
}  // namespace gui_test
