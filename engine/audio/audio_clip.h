#pragma once
// A sound held in memory: interleaved float samples in [-1, 1]. Imported from .wav and .ogg
// files, or built from samples by code and tests.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/content/data_asset.h"

namespace engine {

class AudioClip : public DataAsset {
 public:
  AudioClip() = default;
  AudioClip(std::vector<float> interleaved, int channels, int frequency);

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  size_t frames() const { return frames_; }  // samples per channel
  float length() const {
    return frequency_ > 0 ? static_cast<float>(static_cast<double>(frames_) / frequency_) : 0;
  }
  const float* samples() const { return data_ ? data_->data() : nullptr; }
  // Shared so the audio thread can keep playing a clip whose asset was just unloaded.
  const std::shared_ptr<const std::vector<float>>& data() const { return data_; }

 private:
  std::shared_ptr<const std::vector<float>> data_;
  int channels_ = 1;
  int frequency_ = 44100;
  size_t frames_ = 0;
};

}  // namespace engine
