#pragma once
namespace KeltoExtension {
// Registers the audio components with the content type registry.
void RegisterAudioManagerTypes();
}  // namespace KeltoExtension
