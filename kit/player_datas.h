#pragma once
// The kit's own stored settings, read afresh on every query.
#include "engine/core/event.h"
#include "kit/date_time.h"

namespace KeltoExtension {

class PlayerDatas {
 public:
  // On by default. Setting it raises OnChangeVibrateSettingCallback with the value read back.
  static bool CanVibrate();
  static void SetCanVibrate(bool on);
  static bool IsRatedApp();
  static void SetIsRatedApp(bool rated);
  // How many times the rating prompt was asked for.
  static int RateCount();
  static void SetRateCount(int count);
  // 0001-01-01 00:00 before the first launch.
  static DateTime LastTimeLogin();
  static void SetLastTimeLogin(const DateTime& when);
  // Distinct local dates the game was launched on.
  static int DayLogin();
  static void SetDayLogin(int days);

  static inline engine::Event<bool> OnChangeVibrateSettingCallback;
};

}  // namespace KeltoExtension
