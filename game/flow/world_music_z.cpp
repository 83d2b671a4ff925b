#include "game/flow/world_music_z.h"

#include "audio/audio_manager.h"
#include "game/flow/app_manager_z.h"
#include "kit/kelto_e_manager.h"

void WorldMusicZ::Reflect(engine::Reflector<WorldMusicZ>& r) { r.Field("music", &WorldMusicZ::music); }

void WorldMusicZ::Start() {
  // The start-up switches to the app's own music when its loading screen closes: wait for that,
  // on the kit's persistent object so a world unloaded meanwhile ends the wait cleanly.
  KeltoExtension::KeltoEManager::Ins()->StartTask(PlayWhenInitialized(this));
}

engine::Task WorldMusicZ::PlayWhenInitialized(engine::Ref<WorldMusicZ> self) {
  co_await engine::WaitUntil([] {
    AppManagerZ* app = AppManagerZ::Ins();
    return app && app->IsInitialized;
  });
  WorldMusicZ* m = self.Get();
  if (m && m->music && m->isActiveAndEnabled())
    if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->ChangeBgMusic(m->music);
}
