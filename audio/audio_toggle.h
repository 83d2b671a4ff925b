#pragma once
// Switches one mixer group on or off.
#include "audio/audio_ultilities.h"
#include "audio/setting_toggle.h"

namespace KeltoExtension {

class AudioToggle : public SettingToggle {
 public:
  AudioMixerGroupType mixerType = AudioMixerGroupType::Master;

  bool StartState() const override;
  void OnToggle(bool on) override;

  static void Reflect(engine::Reflector<AudioToggle>& r);
};

}  // namespace KeltoExtension
