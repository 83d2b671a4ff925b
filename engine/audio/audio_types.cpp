/*
 * Makes the audio types known to content by name and ties two sound file extensions to one import
 * routine. Import reads the whole file, decodes it and builds the clip, and RegisterAudioTypes
 * registers it once per format with the matching decoder.
 */
#include "engine/audio/audio_types.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_decoder.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/content/type_registry.h"

namespace engine {

namespace {

// The decoder is a template argument, so each format gets a plain function whose address can be
// registered.
template <DecodedAudio (*Decode)(std::span<const uint8_t>)>
std::unique_ptr<DataAsset> Import(const std::string& file, std::string_view) {
  std::error_code ec;
  // With an error code the check returns false instead of throwing, so a failed lookup ends in the
  // same ContentError as a missing file.
  if (!std::filesystem::is_regular_file(file, ec)) throw ContentError(file, "", "file not found");
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad()) throw ContentError(file, "", "cannot be read");
  try {
    DecodedAudio audio = Decode(bytes);
    return std::make_unique<AudioClip>(std::move(audio.samples), audio.channels, audio.frequency);
  } catch (const AudioDecodeError& e) {
    // The decoder sees only bytes, so the file name is added here.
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
