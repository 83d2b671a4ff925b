#include "audio/audio_setting_slider.h"

#include "audio/kelto_audio_settings.h"

namespace KeltoExtension {

void AudioSettingSlider::Reflect(engine::Reflector<AudioSettingSlider>& r) {
  r.Field("mixerType", &AudioSettingSlider::mixerType).Field("slider", &AudioSettingSlider::slider);
}

void AudioSettingSlider::Start() {
  if (!slider) slider = GetComponent<engine::ui::Slider>();
  engine::ui::Slider* s = slider.Get();
  if (!s) return;
  Listen(s->onValueChanged,
         [this](float value) { KeltoAudioSettings::SetVolumn(mixerType, value); });
  // Shown without notifying: a switched-off group reads 0 and must not overwrite its volume.
  s->SetValueWithoutNotify(KeltoAudioSettings::GetVolumn(mixerType));
}

}  // namespace KeltoExtension
