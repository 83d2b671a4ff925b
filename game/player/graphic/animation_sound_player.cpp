/*
 * Subscribes at Start to the named animation event and answers each one with a random sound
 * effect; without a relay it subscribes to nothing and stays silent.
 */
#include "game/player/graphic/animation_sound_player.h"

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "kit/list_extension.h"

void AnimationSoundPlayer::Start() {
  if (!trigger) trigger = GetComponent<KeltoExtension::AnimationEventTrigger>();
  KeltoExtension::AnimationEventTrigger* relay = trigger.Get();
  if (!relay) return;
  onEvent_ = relay->RegisterEvent(eventName, [this] {
    if (sounds.empty()) return;
    if (auto* audio = KeltoExtension::AudioManager::Ins())
      audio->PlaySFX(KeltoExtension::ListExtension::RandomElement(sounds));
  });
}
