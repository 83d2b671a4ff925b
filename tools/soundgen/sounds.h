#pragma once
// The game's sounds, each a recipe over the synth blocks.
#include <span>

#include "tools/soundgen/synth.h"

namespace soundgen {

struct Sound {
  const char* file;  // written as <out>/<file>.wav
  Buffer (*make)();
  bool loops;  // made to repeat without a seam
};

std::span<const Sound> Sounds();

}  // namespace soundgen
