/*
 * Listens to an animator's events and plays a random sound when the event name matches; without an
 * animator, or with an empty sound list, it stays silent.
 */
#include "game/player/graphic/animation_sound_player.h"

#include "audio/audio_manager.h"
#include "engine/anim/animator.h"
#include "kit/list_extension.h"

void AnimationSoundPlayer::Start() {
  if (!trigger) trigger = GetComponent<engine::Animator>();
  engine::Animator* a = trigger.Get();
  if (!a) return;
  Listen(a->OnEvent, [this](std::string_view name) {
    if (name != eventName || sounds.empty()) return;
    if (auto* audio = KeltoExtension::AudioManager::Ins())
      audio->PlaySFX(KeltoExtension::ListExtension::RandomElement(sounds));
  });
}
