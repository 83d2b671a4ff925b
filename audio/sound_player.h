#pragma once
// Throttle for one clip: a request within `delayTime` of the last accepted one is dropped.
namespace engine {
class AudioClip;
}

namespace KeltoExtension {

class SoundPlayer {
 public:
  float lastTimePlaySound = 0;  // real-time seconds
  float delayTime = 0.1f;

  // True when the clip was played.
  bool PlaySound(const engine::AudioClip* clip);
};

}  // namespace KeltoExtension
