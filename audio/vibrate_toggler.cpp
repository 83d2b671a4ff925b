/*
 * Connects the switch behaviour inherited from SettingToggle to the vibration flag in PlayerDatas,
 * which Vibrator's soft and medium pulses check.
 */
#include "audio/vibrate_toggler.h"

#include "kit/player_datas.h"

namespace KeltoExtension {

void VibrateToggler::Reflect(engine::Reflector<VibrateToggler>& r) { r.Base<SettingToggle>(); }

bool VibrateToggler::StartState() const { return PlayerDatas::CanVibrate(); }
void VibrateToggler::OnToggle(bool on) { PlayerDatas::SetCanVibrate(on); }

}  // namespace KeltoExtension
