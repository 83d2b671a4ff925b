/*
 * Keeps the playback state of one source: a main voice and a fixed set of one-shot voices, each
 * with its own play time. Play and PlayOneShot start voices through Begin; the Audio system then
 * moves them on with Advance and copies the active ones into the frame for the device. No sound is
 * made here. Pausing is one flag for the whole source, so it holds the one-shots as well as the
 * main clip.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Shared by all sources, so that two voices of different sources do not get the same id. Ids count
// up, which also lets PlayOneShot find the voice that started first.
uint32_t g_nextVoice = 0;
}

void AudioSource::Reflect(Reflector<AudioSource>& r) {
  r.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mixer", &AudioSource::mixer)
      .Field("mixerGroup", &AudioSource::mixerGroup)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("rolloffMode", &AudioSource::rolloffMode)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance);
}

void AudioSource::Awake() {
  // A group already set by code wins over the one named in content.
  if (!mixer || outputAudioMixerGroup) return;
  const auto groups = mixer->FindMatchingGroups(mixerGroup);
  if (groups.empty())
    Log::Warning("AudioSource on " + name() + ": no group \"" + mixerGroup + "\" in " +
                 mixer->path());
  else
    outputAudioMixerGroup = groups.front();
}

void AudioSource::OnEnable() {
  Audio::Get().Add(this);
  registered_ = true;
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (!registered_) return;
  registered_ = false;
  if (Audio* audio = Engine::Current().Find<Audio>()) audio->Remove(this);
}

void AudioSource::Begin(Voice& voice, const AudioClip* what, float scale) {
  voice.clip = what;
  voice.time = 0;
  voice.scale = scale;
  voice.id = ++g_nextVoice;
  voice.seek = 0;
  // Advance passes over a voice in the frame it started, so its first step of time is not lost
  // before it has been heard.
  voice.startFrame = Engine::Current().clocks().frameCount;
  voice.active = true;
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  paused_ = false;
  Begin(main_, clip, 1);
}

void AudioSource::Stop() {
  main_.active = false;
  main_.time = 0;
  for (Voice& v : oneShots_) v.active = false;
  paused_ = false;
}

void AudioSource::Pause() { paused_ = true; }
void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(AudioClip* shot, float volumeScale) {
  if (!shot || !isActiveAndEnabled()) return;
  // A free slot, else the one that has played longest.
  Voice* slot = &oneShots_[0];
  for (Voice& v : oneShots_) {
    if (!v.active) {
      slot = &v;
      break;
    }
    // Reached only while no free slot has been found. The lowest id is the oldest start, so with
    // all slots busy that voice is cut off and replaced.
    if (v.id < slot->id) slot = &v;
  }
  Begin(*slot, shot, volumeScale);
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  if (main_.active) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return v.active; });
}

void AudioSource::SetTime(float seconds) {
  // The clip last started sets the limit, since `clip` may have been swapped after Play. With
  // neither clip the time stays 0.
  const double length = main_.clip ? main_.clip->length() : (clip ? clip->length() : 0);
  main_.time = std::clamp(static_cast<double>(seconds), 0.0, length);
  // The device reads the time only when a voice starts or its seek count changes, so without this
  // the jump would go unheard.
  ++main_.seek;
}

void AudioSource::Advance(double seconds, uint64_t frame) {
  if (paused_) return;
  const double step = seconds * std::max(pitch, 0.0f);
  auto advance = [&](Voice& v, bool loops) {
    if (!v.active || v.startFrame == frame) return;
    v.time += step;
    const double length = v.clip->length();
    // A whisker of slack, so sixty steps of 1/60 s end a one-second clip.
    if (v.time + 1e-9 < length) return;
    if (loops && length > 0) {
      // Keeps the overshoot so that a loop does not drift: 2.1 s into a 2 s clip goes on at 0.1 s.
      v.time = std::fmod(v.time, length);
    } else {
      v.active = false;
      v.time = 0;
    }
  };
  advance(main_, loop);
  for (Voice& v : oneShots_) advance(v, false);
}

}  // namespace engine
