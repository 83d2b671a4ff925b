#pragma once
// SDL keys to engine keys, by physical position (scancode), so W A S D sit where a player's
// fingers expect them on any keyboard layout.
#include <SDL_scancode.h>

#include "engine/input/input.h"

namespace engine {

// Key::None for keys the engine does not know.
Key KeyFromScancode(SDL_Scancode code);

}  // namespace engine
