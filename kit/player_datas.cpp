/*
 * Maps each setting to one stored key, with a default for a key that was never written. Flags and
 * dates go through the stored-settings helpers, integers straight to the engine's Prefs. The class
 * keeps no copy of a value, so a getter and its setter meet only in the store and must use the
 * same key.
 */
#include "kit/player_datas.h"

#include "engine/store/store.h"
#include "kit/stored_settings_extension.h"
#include "kit/stored_settings_keys.h"

namespace KeltoExtension {

namespace Keys = StoredSettingsKeys;
namespace Stored = StoredSettingsExtension;

bool PlayerDatas::CanVibrate() { return Stored::GetBool(Keys::CAN_VIBRATE, true); }

void PlayerDatas::SetCanVibrate(bool on) {
  Stored::SetBool(Keys::CAN_VIBRATE, on);
  // Raised after the write, so a listener that calls CanVibrate itself sees the new setting. It is
  // raised even when the value did not change.
  if (OnChangeVibrateSettingCallback.HasListeners())
    OnChangeVibrateSettingCallback.Invoke(CanVibrate());
}

bool PlayerDatas::IsRatedApp() { return Stored::GetBool(Keys::IS_RATED_APP, false); }
void PlayerDatas::SetIsRatedApp(bool rated) { Stored::SetBool(Keys::IS_RATED_APP, rated); }

int PlayerDatas::RateCount() { return engine::Prefs::GetInt(Keys::RATE_COUNT, 0); }
void PlayerDatas::SetRateCount(int count) { engine::Prefs::SetInt(Keys::RATE_COUNT, count); }

DateTime PlayerDatas::LastTimeLogin() {
  return Stored::GetDateTime(Keys::LAST_TIME_LOGIN, DateTime());
}
void PlayerDatas::SetLastTimeLogin(const DateTime& when) {
  Stored::SetDateTime(Keys::LAST_TIME_LOGIN, when);
}

int PlayerDatas::DayLogin() { return engine::Prefs::GetInt(Keys::DAY_LOGIN, 0); }
void PlayerDatas::SetDayLogin(int days) { engine::Prefs::SetInt(Keys::DAY_LOGIN, days); }

}  // namespace KeltoExtension
