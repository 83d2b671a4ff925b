#pragma once
// Plays every enabled AudioSource. Playback advances with the host's real frame time, not the
// scaled game time, so sounds keep playing while the game is paused by its time scale (as the
// pause screens expect), and headless runs still know exactly when a clip ends. Set
// AudioListener::pause() to hold every sound.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/system.h"

namespace engine {

class AudioListener;
class AudioSource;
class Engine;
struct AudioMixerGroup;

class Audio : public System {
 public:
  static constexpr size_t kMaxVoices = 64;  // more than this at once are not heard

  explicit Audio(Engine& engine);
  ~Audio() override;

  static Audio& Get();  // the current engine's

  // Null gives the null device back.
  void SetDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& device() const { return *device_; }
  // What the device was last given.
  const AudioFrame& lastFrame() const { return frame_; }
  AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.front(); }

  int order() const override { return -1000; }
  void InputDispatch() override;  // playback advances
  void EndFrame() override;       // the frame goes to the device, after every object moved

 private:
  friend class AudioSource;
  friend class AudioListener;

  void Add(AudioSource* source) { sources_.push_back(source); }
  void Remove(AudioSource* source);
  void Add(AudioListener* listener) { listeners_.push_back(listener); }
  void Remove(AudioListener* listener);
  int GroupIndex(const AudioMixerGroup* group);

  Engine& engine_;
  bool paused_ = false;  // AudioListener::pause()
  float volume_ = 1;     // AudioListener::volume()
  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  AudioFrame frame_;
  std::vector<const AudioMixerGroup*> groups_;  // of frame_.groupGains
};

}  // namespace engine
