#pragma once
// The output side's copy of the playing voices. Each frame's AudioFrame is applied over it:
// voices it already holds keep their play heads (unless the game seeked), new ones start where
// the game says, missing ones stop. Mixing then reads only what it holds, so the audio thread
// needs nothing from the game between two frames. Not thread-safe: the device locks around it.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mix.h"
#include "engine/audio/audio_system.h"

namespace engine {

class VoiceBank {
 public:
  static constexpr size_t kMaxGroups = 32;

  explicit VoiceBank(int outputRate) : rate_(outputRate) {}

  void Apply(const AudioFrame& frame);
  // Interleaved stereo.
  void Mix(std::span<float> out);
  // Samples of voices the last Apply dropped: let go outside any lock.
  void ReleaseDropped();

  size_t count() const { return count_; }
  const MixVoice& voice(size_t i) const { return voices_[i]; }

 private:
  struct Slot {
    uint32_t id = 0;
    uint32_t seek = 0;
    std::shared_ptr<const std::vector<float>> data;  // keeps the samples alive while mixed
  };
  using Voices = std::array<MixVoice, Audio::kMaxVoices>;
  using Slots = std::array<Slot, Audio::kMaxVoices>;

  int rate_;
  Voices voices_{};
  Slots slots_{};
  size_t count_ = 0;
  std::array<float, kMaxGroups> groups_{};
  size_t groupCount_ = 0;
  bool paused_ = false;
  Voices nextVoices_{};
  Slots nextSlots_{};
};

}  // namespace engine
