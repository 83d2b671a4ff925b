/*
 * Builds a clip from raw samples, refusing a channel count or rate below one.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::vector<float> interleaved, int channels, int frequency)
    : channels_(channels), frequency_(frequency) {
  if (channels < 1 || frequency < 1)
    throw std::invalid_argument("a clip needs channels and a rate");
  frames_ = interleaved.size() / static_cast<size_t>(channels);
  // Drops a trailing partial frame: 7 stereo samples give 3 frames and keep 6.
  interleaved.resize(frames_ * static_cast<size_t>(channels));
  data_ = std::make_shared<const std::vector<float>>(std::move(interleaved));
}

}  // namespace engine
