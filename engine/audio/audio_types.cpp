/*
 * Makes audio known to the content system: its types by name, and one importer per file extension.
 * Both importers share a template that reads the file, decodes it and wraps the samples in an
 * AudioClip.
 */
#include "engine/audio/audio_types.h"

#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_decoder.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/content/type_registry.h"

namespace engine {

namespace {

// The decoder is a template argument, so each format gets a plain function of its own whose
// address can be registered.
template <DecodedAudio (*Decode)(std::span<const uint8_t>)>
std::unique_ptr<DataAsset> Import(const std::string& file, std::string_view) {
  const std::string bytes = Content::ReadFile(file);
  try {
    // The span only views `bytes`, which therefore has to outlive the decoding.
    DecodedAudio audio =
        Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    return std::make_unique<AudioClip>(std::move(audio.samples), audio.channels, audio.frequency);
  } catch (const AudioDecodeError& e) {
    // Only here is the file name known, so the decoder's reason is rethrown with it; other
    // exceptions pass through unchanged.
    throw ContentError(file, "", e.what());
  }
}

}  // namespace

void RegisterAudioTypes() {
  TypeRegistry::RegisterEnum<AudioRolloffMode>("AudioRolloffMode",
                                               {{"Logarithmic", 0}, {"Linear", 1}});
  TypeRegistry::RegisterData<AudioClip>("AudioClip");
  TypeRegistry::RegisterData<AudioMixer>("AudioMixer");
  TypeRegistry::RegisterComponent<AudioSource>("AudioSource");
  TypeRegistry::RegisterComponent<AudioListener>("AudioListener");
  Content::RegisterImporter(".wav", &Import<&DecodeWav>);
  Content::RegisterImporter(".ogg", &Import<&DecodeOgg>);
}

}  // namespace engine
