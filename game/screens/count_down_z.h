#pragma once
// Count-down and clock labels. Count-downs run on game time, so a paused game holds them.
// Labels are rewritten only when the shown number changes.
#include <functional>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// A ring and a number: a running booster's time left.
class CountDownGroupZ : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> progressImage;
  engine::Ref<engine::ui::Text> timeText;
  engine::Tween tween;

  void CountDown(float seconds);
  void OnDestroy() override { tween.Kill(); }
  static void Reflect(engine::Reflector<CountDownGroupZ>& r);

 private:
  float value_ = 0;
  int shown_ = -1;
};

// A count-down that shows itself, turns to a warning colour for its last three seconds, hides
// itself at the end and runs the finish action.
class TimeCounterZ : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> text;
  engine::Color warningColor{1, 0.25f, 0.2f, 1};
  engine::Ref<engine::ui::Image> progressImage;
  engine::Tween tween;

  void CountDown(float seconds, std::function<void()> finish);
  void StopCountDown();
  void OnDestroy() override { tween.Kill(); }
  static void Reflect(engine::Reflector<TimeCounterZ>& r);

 private:
  float value_ = 0;
  int shown_ = -1;
};

// The play time as minutes:seconds.
class TimeDisplayZ : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> timeText;

  void Start() override;
  void UpdateTime(float seconds);
  static void Reflect(engine::Reflector<TimeDisplayZ>& r);

 private:
  int shown_ = -1;
};

// A number counting down over a world object (a bomb's fuse).
class TMPCountdownZ : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> timeText;
  engine::Tween tween;

  void CountDown(float seconds, std::function<void()> finish);
  void OnDestroy() override { tween.Kill(); }
  static void Reflect(engine::Reflector<TMPCountdownZ>& r);

 private:
  float value_ = 0;
  int shown_ = -1;
};
