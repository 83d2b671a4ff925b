/*
 * Apply builds the next voices beside the current ones and swaps the two sets, so play heads carry
 * over by id while voices change places.
 */
#include "engine/audio/voice_bank.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"

namespace engine {

void VoiceBank::Apply(const AudioFrame& frame) {
  const size_t count = std::min(frame.voices.size(), nextVoices_.size());
  for (size_t i = 0; i < count; ++i) {
    const VoiceState& v = frame.voices[i];
    const AudioClip& clip = *v.clip;
    MixVoice& mix = nextVoices_[i];
    const Slot* known = nullptr;
    for (size_t k = 0; k < count_ && !known; ++k)
      if (slots_[k].id == v.id) known = &slots_[k];
    if (known && known->seek == v.seek) {
      // Voices and slots share an index, so the slot's position finds the mix state to carry over,
      // cursor included.
      mix = voices_[static_cast<size_t>(known - slots_.data())];
    } else {
      mix = MixVoice{};
      mix.cursor = v.time * clip.frequency();
    }
    Slot& slot = nextSlots_[i];
    slot.id = v.id;
    slot.seek = v.seek;
    slot.data = clip.data();
    mix.samples = clip.samples();
    mix.channels = clip.channels();
    mix.frames = clip.frames();
    // A 24000 Hz clip at pitch 1 on a 48000 Hz output advances half a frame per output frame.
    mix.step = clip.frequency() * static_cast<double>(v.pitch) / rate_;
    mix.gain[0] = v.gain[0];
    mix.gain[1] = v.gain[1];
    mix.group = v.group >= 0 && static_cast<size_t>(v.group) < kMaxGroups ? v.group : -1;
    mix.loop = v.loop;
    mix.paused = v.paused;
  }
  std::swap(voices_, nextVoices_);
  std::swap(slots_, nextSlots_);
  count_ = count;
  groupCount_ = std::min(frame.groupGains.size(), kMaxGroups);
  std::copy_n(frame.groupGains.begin(), groupCount_, groups_.begin());
  paused_ = frame.paused;
}

void VoiceBank::Mix(std::span<float> out) {
  if (paused_) {
    std::fill(out.begin(), out.end(), 0.0f);
    return;
  }
  MixVoices(std::span(voices_.data(), count_), std::span(groups_.data(), groupCount_), out);
}

void VoiceBank::ReleaseDropped() {
  // The swap in Apply left the previous slots here, still holding their samples; without this the
  // next Apply would let go of them.
  for (Slot& s : nextSlots_) s.data.reset();
}

}  // namespace engine
