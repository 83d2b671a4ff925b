/*
 * Turns the registered sources into one list of voices per frame for the output device.
 * InputDispatch moves the play heads by real time; EndFrame later rebuilds frame_ from nothing,
 * working out gain, pan and group for each active voice, and submits it. Because each frame is
 * complete, the device needs no separate start or stop calls. The listener's pause stops the play
 * heads here and travels in the frame so that the device holds too.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/spatial.h"
#include "engine/core/engine.h"

namespace engine {

Audio::Audio(Engine& engine) : engine_(engine), device_(std::make_unique<NullAudioDevice>()) {
  frame_.voices.reserve(kMaxVoices);
  frame_.groupGains.reserve(16);
  groups_.reserve(16);
}

Audio::~Audio() {
  // Silence the device before anything it reads can go.
  frame_.voices.clear();
  device_->Submit(frame_);
}

Audio& Audio::Get() { return Engine::Current().Get<Audio>(); }

bool& AudioListener::pause() { return Audio::Get().paused_; }
float& AudioListener::volume() { return Audio::Get().volume_; }

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
  // The next EndFrame hands a new device each voice it emits with its current time, so sounds need
  // no restart here.
  device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

void Audio::Remove(AudioSource* source) { std::erase(sources_, source); }
void Audio::Remove(AudioListener* l) { std::erase(listeners_, l); }

void Audio::InputDispatch() {
  if (paused_) return;
  const double dt = engine_.clocks().unscaledDeltaTime;
  const uint64_t frame = engine_.clocks().frameCount;
  for (AudioSource* s : sources_) s->Advance(dt, frame);
}

// Gives a group its slot in this frame's gain list, adding it on first use. Both lists grow
// together, so an index fits either; EndFrame clears them, so indices must not be kept across
// frames.
int Audio::GroupIndex(const AudioMixerGroup* group) {
  if (!group) return -1;
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i] == group) return static_cast<int>(i);
  groups_.push_back(group);
  frame_.groupGains.push_back(group->Gain());
  return static_cast<int>(groups_.size() - 1);
}

void Audio::EndFrame() {
  frame_.voices.clear();
  frame_.groupGains.clear();
  groups_.clear();
  frame_.paused = paused_;

  const AudioListener* ear = listener();
  const Vector3 earPosition = ear ? ear->transform().position() : Vector3(0);
  const Quaternion earFacing = ear ? glm::inverse(ear->transform().rotation()) : Quaternion();
  const float master = std::max(volume_, 0.0f);

  for (AudioSource* s : sources_) {
    if (!s->main_.active && std::none_of(s->oneShots_.begin(), s->oneShots_.end(),
                                         [](const AudioSource::Voice& v) { return v.active; }))
      continue;
    float gain = s->mute ? 0.0f : std::max(s->volume, 0.0f) * master;
    StereoGain side;
    const float blend = std::clamp(s->spatialBlend, 0.0f, 1.0f);
    if (ear && blend > 0) {
      const Vector3 offset = s->transform().position() - earPosition;
      const float distance = glm::length(offset);
      const float fall = DistanceGain(s->rolloffMode, s->minDistance, s->maxDistance, distance);
      // Blends between flat and full falloff: with fall 0.25 and blend 0.5 the factor is 1 - 0.75
      // * 0.5 = 0.625.
      gain *= 1 + (fall - 1) * blend;
      // Sideways share of the direction, in the listener's own frame (x is its right).
      const float across = distance > 1e-4f ? (earFacing * offset).x / distance : 0.0f;
      side = PanGain(across * blend);
    }
    const int group = GroupIndex(s->outputAudioMixerGroup);
    auto emit = [&](const AudioSource::Voice& v, bool loops) {
      // Past the limit, voices are dropped in source order, main clip before one-shots. Their play
      // heads still advance in InputDispatch, so they can come in at the right place once there is
      // room.
      if (!v.active || frame_.voices.size() >= kMaxVoices) return;
      VoiceState& out = frame_.voices.emplace_back();
      out.id = v.id;
      out.seek = v.seek;
      out.clip = v.clip;
      out.time = v.time;
      out.pitch = std::max(s->pitch, 0.0f);
      out.gain[0] = gain * v.scale * side.left;
      out.gain[1] = gain * v.scale * side.right;
      out.group = group;
      out.loop = loops;
      // Flagged rather than left out, because the device stops voices missing from the frame.
      out.paused = s->paused_;
    };
    emit(s->main_, s->loop);
    for (const AudioSource::Voice& v : s->oneShots_) emit(v, false);
  }
  device_->Submit(frame_);
}

}  // namespace engine
