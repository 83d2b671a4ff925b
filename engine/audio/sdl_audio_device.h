#pragma once
// The SDL2 sound output. SDL's audio thread mixes the voices of the last submitted frame; each
// Submit applies the new frame under the device lock, so the callback never allocates or waits
// on anything but that lock.
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/voice_bank.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
 public:
  // The default output, started; null, with a warning logged, when none opens.
  static std::unique_ptr<SdlAudioDevice> Open(int frequency = 48000);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void Submit(const AudioFrame& frame) override;
  std::string_view name() const override { return name_; }
  int frequency() const { return frequency_; }

 private:
  SdlAudioDevice() = default;
  static void Callback(void* self, uint8_t* stream, int bytes);

  uint32_t device_ = 0;
  int frequency_ = 0;
  std::string name_;
  std::optional<VoiceBank> bank_;  // made once the device's rate is known
};

}  // namespace engine
