#include "game/enemies/play_animal_sound.h"

#include "audio/audio_manager.h"
#include "engine/physics/collider.h"

void PlayAnimalSound::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player") || !sound) return;
  if (auto* audio = KeltoExtension::AudioManager::Ins()) audio->PlaySFX(sound);
}
