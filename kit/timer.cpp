/*
 * CountDown starts a task on the manager, and that task and the public methods then meet only
 * through the timer's fields. The task rereads currentSecond and isStop as it goes, so added
 * seconds and pauses take effect in a running count.
 */
#include "kit/timer.h"

#include <string>

#include "kit/date_time_extension.h"
#include "kit/kelto_e_manager.h"

namespace KeltoExtension::GUI {

void Timer::CountDown(int32_t seconds, std::function<void()> finish) {
  if (!countDownText) countDownText = GetComponent<engine::ui::Text>();
  currentSecond = seconds;
  KeltoEManager* manager = KeltoEManager::Ins();
  // Two live tasks would both decrement currentSecond, so the old one ends first.
  if (ieCountDown) manager->StopTask(ieCountDown);
  ieCountDown = manager->StartTask(IECountDown(this, std::move(finish)));
}

void Timer::StopCountDown(bool completely) {
  if (!completely) {
    isStop = true;
    return;
  }
  if (ieCountDown) KeltoEManager::Ins()->StopTask(ieCountDown);
}

void Timer::ShowCurrent() {
  engine::ui::Text* label = countDownText.Get();
  if (!label) return;
  switch (type) {
    case TimerType::minute:
      label->SetText(DateTimeExtension::GetMinuteFormat(currentSecond));
      break;
    case TimerType::hour:
      label->SetText(DateTimeExtension::GetHourFormat(currentSecond));
      break;
    case TimerType::second:
      label->SetText(std::to_string(currentSecond));
      break;
  }
}

engine::Task Timer::IECountDown(engine::Ref<Timer> self, std::function<void()> finish) {
  // The task outlives hiding the timer but not destroying it: check it after every wait.
  while (true) {
    Timer* timer = self.Get();
    if (!timer) co_return;
    if (timer->currentSecond <= 0) break;
    timer->ShowCurrent();
    --timer->currentSecond;
    co_await engine::WaitRealtime(1);
    // A destroyed timer also ends this wait, letting the check at the loop's top finish the task.
    co_await engine::WaitUntil([self] {
      const Timer* t = self.Get();
      return !t || !t->isStop;
    });
  }
  // Cleared before the callback, so a CountDown started inside `finish` keeps its new handle.
  if (Timer* timer = self.Get()) timer->ieCountDown = {};
  if (finish) finish();
}

}  // namespace KeltoExtension::GUI
