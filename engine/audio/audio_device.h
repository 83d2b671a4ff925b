#pragma once
// The sound output. Once a frame the Audio system hands it every voice that should sound; the
// device plays them on its own clock. The null device, the default, hears nothing: playback
// state lives in the Audio system either way.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;

struct VoiceState {
  uint32_t id = 0;    // a new id is a new playback
  uint32_t seek = 0;  // changes when the game moves the play head
  const AudioClip* clip = nullptr;
  double time = 0;  // seconds into the clip; read when the voice starts or seeks
  float pitch = 1;
  float gain[2] = {1, 1};  // left, right: volume, distance and pan, before the group
  int group = -1;          // index into AudioFrame::groupGains; -1 for none
  bool loop = false;
  bool paused = false;
};

struct AudioFrame {
  std::vector<VoiceState> voices;
  std::vector<float> groupGains;  // linear, parents included
  bool paused = false;            // the listener's pause: nothing sounds or advances
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Main thread, once a frame. Voices missing from the frame stop.
  virtual void Submit(const AudioFrame& frame) = 0;
  virtual std::string_view name() const = 0;
};

class NullAudioDevice final : public AudioDevice {
 public:
  void Submit(const AudioFrame&) override {}
  std::string_view name() const override { return "null"; }
};

}  // namespace engine
