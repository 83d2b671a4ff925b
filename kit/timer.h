#pragma once
// A count-down label: shows the seconds left once a real second, then calls back. Its task runs
// on KeltoEManager, so hiding the label's object does not stop the count.
#include <cstdint>
#include <functional>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/ui/text.h"

namespace KeltoExtension::GUI {

enum class TimerType : int32_t { hour = 0, minute = 1, second = 2 };

class Timer : public engine::Component {
 public:
  // Shows `seconds` at once and each remaining second after it, never 0; `finish` runs one
  // second after the last shown value. A running count is replaced.
  void CountDown(int32_t seconds, std::function<void()> finish = {});
  void AddSecond(int32_t n) { currentSecond += n; }
  // Completely: the count ends without calling back. Otherwise it holds after the current tick
  // until ContinueCountDown.
  void StopCountDown(bool completely);
  void ContinueCountDown() { isStop = false; }
  void SetType(TimerType t) { type = t; }
  engine::ui::Text* CountDownText() const { return countDownText.Get(); }
  int32_t CurrentSecond() const { return currentSecond; }

  TimerType type = TimerType::hour;
  engine::Ref<engine::ui::Text> countDownText;
  engine::TaskHandle ieCountDown;
  bool isStop = false;
  int32_t currentSecond = 0;

  static void Reflect(engine::Reflector<Timer>& r) {
    r.Field("type", &Timer::type).Field("countDownText", &Timer::countDownText);
  }

 private:
  static engine::Task IECountDown(engine::Ref<Timer> self, std::function<void()> finish);
  void ShowCurrent();
};

}  // namespace KeltoExtension::GUI
