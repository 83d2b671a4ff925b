/*
 * Each sound takes one path: a play call draws an item through GetAudioItem, which reuses a spare
 * or builds a new one, routes it to its type's mixer group and starts the clip. Effects ask their
 * item to recycle itself on completion, and RecycleAudioItem queues it for the next sound. Music
 * instead holds on to one item and changes the clip on it. Volumes flow separately, from the
 * stored settings through ApplyVolume to the mixer, once at Start and again on each settings
 * event.
 */
#include "audio/audio_manager.h"

#include "audio/kelto_audio_settings.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "kit/screen_hooks.h"

namespace KeltoExtension {

void AudioManager::Reflect(engine::Reflector<AudioManager>& r) {
  r.Field("mainMixer", &AudioManager::mainMixer)
      .Field("audioItemTemplate", &AudioManager::audioItemTemplate)
      .Field("defaultBGMusicVolume", &AudioManager::defaultBGMusicVolume)
      .Field("defaultSfxVolume", &AudioManager::defaultSfxVolume)
      .Field("buttonClickAudio", &AudioManager::buttonClickAudio);
}

// The screen kit sits beside this layer: it reaches the effect channel through the hooks.
void AudioManager::SetUp() {
  auto& hooks = KeltoExtension::ScreenHooks::Current();
  // The manager is looked up at call time instead of captured, so a hook that fires while there is
  // none does nothing.
  hooks.playEffect = [](const engine::AudioClip* clip) {
    if (AudioManager* m = Ins()) m->PlaySFX({clip});
  };
  hooks.playButtonClick = [] {
    if (AudioManager* m = Ins()) m->PlayButtonClickSFX();
  };
}

void AudioManager::Start() {
  Listen(KeltoAudioSettings::OnChangeAudioState,
         [this](AudioMixerGroupType type) { ApplyVolume(type); });
  Listen(KeltoAudioSettings::OnChangeAudioVolumn,
         [this](AudioMixerGroupType type) { ApplyVolume(type); });
  // Defaults must be in place before the ApplyVolume calls below, because GetVolumn falls back to
  // them. With 0.6 here and nothing stored, the music group starts at 0.6.
  KeltoAudioSettings::SetDefault(AudioMixerGroupType::BgMusic, defaultBGMusicVolume);
  KeltoAudioSettings::SetDefault(AudioMixerGroupType::SFX, defaultSfxVolume);
  if (!mainMixer) engine::Log::Error("[AudioManager] no mixer: volumes cannot be applied");
  ApplyVolume(AudioMixerGroupType::Master);
  ApplyVolume(AudioMixerGroupType::BgMusic);
  ApplyVolume(AudioMixerGroupType::SFX);
}

void AudioManager::ApplyVolume(AudioMixerGroupType type) {
  // A switched-off group reads 0, so this one path serves both the switch and the volume event.
  SetMixerVolume(type, KeltoAudioSettings::GetVolumn(type));
}

void AudioManager::SetMixerVolume(AudioMixerGroupType type, float value) {
  SetMixerVolume(AudioUltilities::GetVolumnParamName(type), value);
}

// Nothing is written to the settings here: a value set directly lasts until the next ApplyVolume
// for the same group.
void AudioManager::SetMixerVolume(std::string_view parameterName, float value) {
  if (mainMixer) mainMixer->SetFloat(parameterName, AudioUltilities::GetDbValue(value));
}

engine::AudioMixerGroup* AudioManager::Group(AudioMixerGroupType type) {
  // The cached groups belong to one mixer. Since mainMixer can be reassigned from outside, a
  // different pointer drops them all.
  if (groupsOf_ != mainMixer) {
    groupsOf_ = mainMixer;
    groups_.fill(nullptr);
    groupLooked_.fill(false);
  }
  if (!mainMixer) return nullptr;
  int i = static_cast<int>(type);
  // Keeps the array index in range: type 7 or -1 lands in the effects slot, 2.
  if (i < 0 || i >= kAudioMixerGroupCount) i = static_cast<int>(AudioMixerGroupType::SFX);
  const auto at = static_cast<size_t>(i);
  if (!groupLooked_[at]) {
    // Marked before the search, so a missing group is logged once and then stays null instead of
    // being searched for on every sound.
    groupLooked_[at] = true;
    const auto found = mainMixer->FindMatchingGroups(AudioUltilities::GetMixerGroupName(type));
    groups_[at] = found.empty() ? nullptr : found.front();
    if (!groups_[at])
      engine::Log::Error("[AudioManager] the mixer has no group " +
                         std::string(AudioUltilities::GetMixerGroupName(type)));
  }
  return groups_[at];
}

AudioItem* AudioManager::GetAudioItem(AudioMixerGroupType type) {
  // The queue holds weak handles. Items destroyed while spare come out null and are skipped: with
  // two dead entries ahead of a live one, the third pop supplies the item.
  AudioItem* item = nullptr;
  while (!item && !UnuseAudioItems.empty()) item = UnuseAudioItems.pop().Get();
  if (item) {
    // Out of the queue again: without this, RecycleAudioItem would refuse the item when its sound
    // ends.
    item->spare_ = false;
  } else if (audioItemTemplate) {
    item = engine::Content::Get().Instantiate<AudioItem>(audioItemTemplate, &transform());
  } else {
    // No template authored: a bare item still plays.
    engine::GameObject* go = engine::GameObject::Create("AudioItem", &transform());
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    item = go->AddComponent<AudioItem>();
  }
  // Set on every draw, since a reused item may last have played through another group.
  if (item) item->SetMixer(Group(type));
  return item;
}

AudioItem* AudioManager::PlaySound(const engine::AudioClip* clip, AudioMixerGroupType type,
                                   bool isLoop) {
  // Tested before an item is drawn, so a null clip does not take one out of the queue.
  if (!clip) return nullptr;
  AudioItem* item = GetAudioItem(type);
  if (!item) return nullptr;
  if (isLoop)
    item->PlaySoundLoop(clip);
  else
    item->PlaySoundOnce(clip);
  return item;
}

AudioItem* AudioManager::PlaySFX(const engine::AudioClip* clip) {
  if (!clip) return nullptr;
  AudioItem* item = PlaySound(clip, AudioMixerGroupType::SFX, false);
  if (!item) return nullptr;
  // A weak handle alone: small enough for std::function to hold without allocating.
  item->OnCompleted([ref = engine::Ref<AudioItem>(item)] {
    // The item can be destroyed before its sound completes, in which case there is nothing left to
    // recycle.
    if (AudioItem* i = ref.Get()) i->Recyle();
  });
  return item;
}

void AudioManager::PlaySFX(std::span<const engine::AudioClip* const> clips) {
  for (const engine::AudioClip* clip : clips) PlaySFX(clip);
}

AudioItem* AudioManager::Play3DSFX(const engine::AudioClip* clip, const engine::Vector3& position,
                                   float maxDistance, engine::AudioRolloffMode rolloff) {
  AudioItem* item = PlaySFX(clip);
  if (!item) return nullptr;
  item->transform().SetPosition(position);
  item->Set3DSound(rolloff, 0, maxDistance);
  // The spatial settings are undone before recycling, so the next sound to draw this item does not
  // inherit them.
  item->OnCompleted([ref = engine::Ref<AudioItem>(item)] {
    if (AudioItem* i = ref.Get()) {
      i->SetNormalSound();
      i->Recyle();
    }
  });
  return item;
}

void AudioManager::PlayDelaySFX(const engine::AudioClip* clip, float timeDelay) {
  if (!clip) return;
  SoundPlayer& player = soundPlayers[AudioUltilities::ClipId(clip)];
  player.PlaySound(clip);
  // Stored after the request is judged: a clip's first call with 0.5 is measured against the
  // initial 0.1, and the second against 0.5.
  player.delayTime = timeDelay;
}

void AudioManager::ChangeBGMusic(const engine::AudioClip* clip, bool overrideClip) {
  if (!clip) return;
  const int32_t id = AudioUltilities::ClipId(clip);
  // Pausing leaves the id in place, so asking for the same clip while it is paused does not resume
  // it; UnPauseBGMusic or ReplayBGMusic does.
  if (id == playingBGMusicID_ && !overrideClip) return;
  playingBGMusicID_ = id;
  if (AudioItem* item = bgAudioItem_.Get())
    item->PlaySoundLoop(clip);
  else
    bgAudioItem_ = PlaySound(clip, AudioMixerGroupType::BgMusic, true);
}

void AudioManager::PauseBGMusic() {
  if (AudioItem* item = bgAudioItem_.Get()) item->PauseImmedietely();
}

void AudioManager::UnPauseBGMusic() {
  if (AudioItem* item = bgAudioItem_.Get()) item->UnpauseImmedietely();
}

void AudioManager::ReplayBGMusic() {
  if (AudioItem* item = bgAudioItem_.Get()) {
    // Any pause is lifted first, so the restart does not begin on a paused item.
    item->UnpauseImmedietely();
    item->Play();
  }
}

void AudioManager::RecycleAudioItem(AudioItem* item) {
  // Queued twice, one item would be handed to two sounds.
  if (!item || item->spare_) return;
  item->spare_ = true;
  UnuseAudioItems.push(item);
  // Pause state and parent are reset here because a caller may have changed either while it held
  // the item.
  item->UnpauseImmedietely();
  item->transform().SetParent(&transform());
  item->gameObject().SetActive(false);
}

}  // namespace KeltoExtension
