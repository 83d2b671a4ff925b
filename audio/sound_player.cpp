/*
 * Compares real time, not game time, with the last accepted request and passes accepted clips on
 * to the audio manager's PlaySFX.
 */
#include "audio/sound_player.h"

#include "audio/audio_manager.h"
#include "engine/core/time.h"

namespace KeltoExtension {

bool SoundPlayer::PlaySound(const engine::AudioClip* clip) {
  const float now = engine::Time::realtimeSinceStartup();
  if (!(now > delayTime + lastTimePlaySound)) return false;
  if (AudioManager* manager = AudioManager::Ins()) manager->PlaySFX(clip);
  lastTimePlaySound = now;
  return true;
}

}  // namespace KeltoExtension
