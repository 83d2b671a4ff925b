/*
 * Makes the mixer group enum and the audio components known to content under fixed names.
 * RegisterAudioTypes is called here as well as in parkour::RegisterTypes, so it runs twice at
 * start-up and has to tolerate that.
 */
#include "audio/audio_manager_types.h"

#include "audio/audio_item.h"
#include "audio/audio_manager.h"
#include "audio/audio_setting_slider.h"
#include "audio/audio_toggle.h"
#include "audio/vibrate_toggler.h"
#include "engine/audio/audio_types.h"
#include "engine/content/type_registry.h"

namespace KeltoExtension {

void RegisterAudioManagerTypes() {
  using engine::TypeRegistry;
  engine::RegisterAudioTypes();
  // These pairs repeat the enum by hand, so a change to AudioMixerGroupType must be carried over
  // here.
  TypeRegistry::RegisterEnum<AudioMixerGroupType>("AudioMixerGroupType",
                                                  {{"Master", 0}, {"BgMusic", 1}, {"SFX", 2}});
  TypeRegistry::RegisterComponent<AudioManager>("AudioManager");
  TypeRegistry::RegisterComponent<AudioItem>("AudioItem");
  TypeRegistry::RegisterComponent<AudioSettingSlider>("AudioSettingSlider");
  TypeRegistry::RegisterComponent<AudioToggle>("AudioToggle");
  TypeRegistry::RegisterComponent<VibrateToggler>("VibrateToggler");
}

}  // namespace KeltoExtension
