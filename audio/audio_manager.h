#pragma once
// Plays every sound of the game: looping music on one item, one-shot effects (flat, positioned
// or throttled per clip) on items drawn from a spare queue, and keeps the mixer's group volumes
// in step with the stored audio settings.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "audio/audio_item.h"
#include "audio/audio_ultilities.h"
#include "audio/ring_queue.h"
#include "audio/sound_player.h"
#include "engine/audio/spatial.h"
#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "kit/singleton.h"

namespace engine {
class AudioClip;
class AudioMixer;
struct AudioMixerGroup;
}  // namespace engine

namespace KeltoExtension {

class AudioManager : public Singleton<AudioManager> {
 public:
  engine::AudioMixer* mainMixer = nullptr;
  engine::TemplateRef audioItemTemplate{"Prefabs/AudioItem"};
  float defaultBGMusicVolume = 1;
  float defaultSfxVolume = 1;
  engine::AudioClip* buttonClickAudio = nullptr;

  // Effects. A null clip is ignored everywhere.
  AudioItem* PlaySFX(const engine::AudioClip* clip);
  void PlaySFX(std::span<const engine::AudioClip* const> clips);
  void PlaySFX(std::initializer_list<const engine::AudioClip*> clips) {
    PlaySFX(std::span<const engine::AudioClip* const>(clips.begin(), clips.size()));
  }
  AudioItem* Play3DSFX(const engine::AudioClip* clip, const engine::Vector3& position,
                       float maxDistance = 50,
                       engine::AudioRolloffMode rolloff = engine::AudioRolloffMode::Linear);
  // At most once per `timeDelay` seconds of real time per clip; the new delay governs the next
  // request.
  void PlayDelaySFX(const engine::AudioClip* clip, float timeDelay);
  void PlayButtonClickSFX() { PlaySFX(buttonClickAudio); }

  // Music. The same clip again does nothing unless `overrideClip`, which restarts it.
  void ChangeBGMusic(const engine::AudioClip* clip, bool overrideClip = false);
  void ChangeBgMusic(const engine::AudioClip* clip, bool overrideClip = false) {
    ChangeBGMusic(clip, overrideClip);
  }
  void PlayBgMusic(const engine::AudioClip* clip) { ChangeBGMusic(clip, false); }
  void PauseBGMusic();
  void UnPauseBGMusic();
  void ReplayBGMusic();
  int32_t playingBGMusicID() const { return playingBGMusicID_; }
  AudioItem* bgAudioItem() const { return bgAudioItem_.Get(); }

  // Items.
  AudioItem* PlaySound(const engine::AudioClip* clip, AudioMixerGroupType type, bool isLoop);
  AudioItem* GetAudioItem(AudioMixerGroupType type);
  void RecycleAudioItem(AudioItem* item);
  size_t SpareItemCount() const { return UnuseAudioItems.size(); }

  // Mixer volumes from 0..1.
  void ApplyVolume(AudioMixerGroupType type);
  void SetMixerVolume(AudioMixerGroupType type, float value);
  void SetMixerVolume(std::string_view parameterName, float value);

  void SetUp() override;
  void Start() override;

  static void Reflect(engine::Reflector<AudioManager>& r);

 private:
  int32_t playingBGMusicID_ = 0;
  engine::Ref<AudioItem> bgAudioItem_;
  RingQueue<engine::Ref<AudioItem>> UnuseAudioItems;
  std::unordered_map<int32_t, SoundPlayer> soundPlayers;
  // The mixer's lists are fixed once loaded, so the group of each type is looked up once.
  engine::AudioMixer* groupsOf_ = nullptr;
  std::array<engine::AudioMixerGroup*, kAudioMixerGroupCount> groups_{};
  std::array<bool, kAudioMixerGroupCount> groupLooked_{};
  engine::AudioMixerGroup* Group(AudioMixerGroupType type);
};

}  // namespace KeltoExtension
