/*
 * Keeps a listener in the Audio system's list while it is enabled; the earliest one still listed
 * is heard from.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"

namespace engine {

void AudioListener::OnEnable() {
  Audio::Get().Add(this);
  registered_ = true;
}

void AudioListener::OnDisable() {
  if (!registered_) return;
  registered_ = false;
  if (Audio* audio = Engine::Current().Find<Audio>()) audio->Remove(this);
}

}  // namespace engine
