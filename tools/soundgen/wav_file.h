#pragma once
// Writes 16-bit mono PCM WAV files.
#include <string>

#include "tools/soundgen/synth.h"

namespace soundgen {

// False when the file cannot be written.
bool WriteWav(const std::string& path, const Buffer& samples, int rate = kRate);

}  // namespace soundgen
