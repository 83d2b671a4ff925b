#pragma once
// Plays clips from an object: one main clip (Play, Pause, loop, time) and short one-shots over
// it. A 3D source (spatialBlend 1) is heard by distance and side from the AudioListener.
// Disabling the source stops it; enabling it plays its clip when playOnAwake is set.
#include <array>
#include <cstdint>
#include <string>

#include "engine/audio/spatial.h"
#include "engine/content/reflector.h"
#include "engine/core/component.h"

namespace engine {

class AudioClip;
class AudioMixer;
struct AudioMixerGroup;

class AudioSource : public Component {
 public:
  AudioClip* clip = nullptr;
  float volume = 1;
  float pitch = 1;  // also the speed of playback; 0 and below hold it
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  AudioMixerGroup* outputAudioMixerGroup = nullptr;
  // From content: routed on Awake to the first group of `mixer` whose path ends with
  // `mixerGroup`.
  AudioMixer* mixer = nullptr;
  std::string mixerGroup;
  float spatialBlend = 0;  // 0 heard flat, 1 fully by position
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1;
  float maxDistance = 500;

  // From the start of `clip`, also when paused or already playing.
  void Play();
  // Stops the clip and every one-shot, and rewinds.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` once over whatever is playing, without touching the main clip.
  void PlayOneShot(AudioClip* shot, float volumeScale = 1);

  // The main clip or a one-shot is sounding (a paused source is not).
  bool isPlaying() const;
  // Seconds into the main clip.
  float time() const { return static_cast<float>(main_.time); }
  void SetTime(float seconds);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(Reflector<AudioSource>& r);

 private:
  friend class Audio;
  struct Voice {
    const AudioClip* clip = nullptr;
    double time = 0;
    float scale = 1;
    uint32_t id = 0;
    uint32_t seek = 0;
    uint64_t startFrame = 0;  // a voice keeps time from the frame after it started
    bool active = false;
  };
  static constexpr size_t kOneShots = 8;

  void Begin(Voice& voice, const AudioClip* what, float scale);
  void Advance(double seconds, uint64_t frame);

  Voice main_;
  std::array<Voice, kOneShots> oneShots_;
  bool paused_ = false;
  bool registered_ = false;
};

}  // namespace engine
