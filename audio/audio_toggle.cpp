/*
 * Connects a SettingToggle to the stored on/off state of one mixer group, reading it in StartState
 * and writing it in OnToggle.
 */
#include "audio/audio_toggle.h"

#include "audio/kelto_audio_settings.h"

namespace KeltoExtension {

void AudioToggle::Reflect(engine::Reflector<AudioToggle>& r) {
  r.Base<SettingToggle>().Field("mixerType", &AudioToggle::mixerType);
}

bool AudioToggle::StartState() const { return KeltoAudioSettings::IsOn(mixerType); }
void AudioToggle::OnToggle(bool on) { KeltoAudioSettings::SetOn(mixerType, on); }

}  // namespace KeltoExtension
