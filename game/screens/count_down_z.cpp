/*
 * Drives the count-down and clock labels. The three count-downs share one scheme: RunDown tweens
 * value_ from the full time to 0, and each tween update turns it into a number and, where there is
 * one, a ring fill. Starting again kills the running tween and sets shown_ back to -1 so that the
 * first number gets written. The play-time clock has no tween and follows the gameplay manager's
 * event instead.
 */
#include "game/screens/count_down_z.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/tween/tween_system.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/flow/stored_settings_keys_z.h"

namespace {

// Rounds up, so 2.1 seconds left still read 3 and 0 appears only when the time has run out.
int CeilSeconds(float v) { return static_cast<int>(std::ceil(v)); }

// `shown` is the caller's own record of the last number written. It moves only when a label is
// there, so a missing label does not count as written.
void WriteNumber(engine::ui::Text* text, int value, int& shown) {
  if (!text || value == shown) return;
  shown = value;
  text->SetText(fmt::format("{0}", value));
}

void SetFill(engine::ui::Image* image, float value, float seconds) {
  // A duration of zero or less empties the image instead of dividing by it.
  if (image) image->SetFillAmount(seconds > 0 ? value / seconds : 0);
}

// `value` from `seconds` down to 0, linear, on game time.
engine::Tween RunDown(float* value, float seconds, const engine::Component* owner) {
  *value = seconds;
  // The tween writes through the raw pointer, so the owner has to outlive it; the count-down
  // classes kill theirs in OnDestroy.
  return engine::TweenSystem::Current()
      .To<float>(value, 0.0f, seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(owner);
}

}  // namespace

void CountDownGroupZ::Reflect(engine::Reflector<CountDownGroupZ>& r) {
  r.Field("progressImage", &CountDownGroupZ::progressImage)
      .Field("timeText", &CountDownGroupZ::timeText);
}

void CountDownGroupZ::CountDown(float seconds) {
  if (engine::ui::Image* ring = progressImage.Get()) ring->SetFillAmount(1);
  tween.Kill();
  shown_ = -1;
  tween = RunDown(&value_, seconds, this).OnUpdate([this, seconds] {
    WriteNumber(timeText.Get(), CeilSeconds(value_), shown_);
    SetFill(progressImage.Get(), value_, seconds);
  });
  // Shows the full time at once, without waiting for the first tween update.
  WriteNumber(timeText.Get(), CeilSeconds(seconds), shown_);
}

void TimeCounterZ::Reflect(engine::Reflector<TimeCounterZ>& r) {
  r.Field("text", &TimeCounterZ::text)
      .Field("warningColor", &TimeCounterZ::warningColor)
      .Field("progressImage", &TimeCounterZ::progressImage);
}

void TimeCounterZ::CountDown(float seconds, std::function<void()> finish) {
  gameObject().SetActive(true);
  tween.Kill();
  shown_ = -1;
  auto show = [this, seconds] {
    // At exactly 3 the test fails, so the warning colour arrives together with the number 3: 3.01
    // reads 4 in white, 3.0 reads 3 in the warning colour.
    if (engine::ui::Text* label = text.Get())
      label->SetColor(value_ > 3 ? engine::Color(1, 1, 1, 1) : warningColor);
    WriteNumber(text.Get(), CeilSeconds(value_), shown_);
    SetFill(progressImage.Get(), value_, seconds);
  };
  // The object hides before the action runs, so anything the action shows is not hidden again
  // afterwards.
  tween = RunDown(&value_, seconds, this).OnUpdate(show).OnComplete([this, finish = std::move(finish)] {
    gameObject().SetActive(false);
    if (finish) finish();
  });
  show();
}

void TimeCounterZ::StopCountDown() {
  tween.Kill();
  gameObject().SetActive(false);
}

void TimeDisplayZ::Reflect(engine::Reflector<TimeDisplayZ>& r) {
  r.Field("timeText", &TimeDisplayZ::timeText);
}

void TimeDisplayZ::Start() {
  UpdateTime(static_cast<float>(engine::Prefs::GetInt(StoredSettingsKeysZ::PLAY_TIME, 0)));
  Listen(GameplayManagerZ::OnUpdatePlayTime, [this](float seconds) { UpdateTime(seconds); });
}

void TimeDisplayZ::UpdateTime(float seconds) {
  // Cut, not rounded: 59.9 reads "00:59". Updates within the same second stop at the next check.
  const int whole = static_cast<int>(seconds);
  engine::ui::Text* label = timeText.Get();
  if (!label || whole == shown_) return;
  shown_ = whole;
  label->SetText(fmt::format("{0:02}:{1:02}", whole / 60, whole % 60));
}

void TMPCountdownZ::Reflect(engine::Reflector<TMPCountdownZ>& r) {
  r.Field("timeText", &TMPCountdownZ::timeText);
}

void TMPCountdownZ::CountDown(float seconds, std::function<void()> finish) {
  tween.Kill();
  shown_ = -1;
  // Nothing here hides the object at the end; that is left to the finish action.
  tween = RunDown(&value_, seconds, this)
              .OnUpdate([this] { WriteNumber(timeText.Get(), CeilSeconds(value_), shown_); })
              .OnComplete([finish = std::move(finish)] {
                if (finish) finish();
              });
  WriteNumber(timeText.Get(), CeilSeconds(seconds), shown_);
}
