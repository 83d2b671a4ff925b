#pragma once
// Drives one mixer group's stored volume from a slider.
#include "audio/audio_ultilities.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/slider.h"

namespace KeltoExtension {

class AudioSettingSlider : public engine::Component {
 public:
  AudioMixerGroupType mixerType = AudioMixerGroupType::Master;
  engine::Ref<engine::ui::Slider> slider;

  void Start() override;

  static void Reflect(engine::Reflector<AudioSettingSlider>& r);
};

}  // namespace KeltoExtension
