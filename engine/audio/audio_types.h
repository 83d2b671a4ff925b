#pragma once
// Registers the audio components, data types and the .wav and .ogg importers with content.
namespace engine {
void RegisterAudioTypes();
}
