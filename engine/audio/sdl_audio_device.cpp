#include "engine/audio/sdl_audio_device.h"

#include <SDL.h>

#include <span>

#include "engine/core/log.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int frequency) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no sound: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> self(new SdlAudioDevice());
  SDL_AudioSpec want{};
  want.freq = frequency;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;  // about 10 ms: short enough that a jump sounds with the jump
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = self.get();
  SDL_AudioSpec have{};
  // SDL converts format and channels for us; only the rate is taken as the device offers it.
  self->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (self->device_ == 0) {
    Log::Warning(std::string("no sound: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  self->frequency_ = have.freq;
  self->bank_.emplace(have.freq);
  const char* driver = SDL_GetCurrentAudioDriver();
  self->name_ = std::string("sdl:") + (driver ? driver : "?");
  SDL_PauseAudioDevice(self->device_, 0);
  Log::Info("sound: " + self->name_ + " at " + std::to_string(self->frequency_) + " Hz");
  return self;
}

SdlAudioDevice::~SdlAudioDevice() {
  SDL_CloseAudioDevice(device_);  // waits for a running callback
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
  auto& d = *static_cast<SdlAudioDevice*>(self);
  d.bank_->Mix(
      std::span(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)));
}

void SdlAudioDevice::Submit(const AudioFrame& frame) {
  SDL_LockAudioDevice(device_);
  bank_->Apply(frame);
  SDL_UnlockAudioDevice(device_);
  bank_->ReleaseDropped();
}

}  // namespace engine
