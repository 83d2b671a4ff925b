/*
 * Translates a scancode in two stages: letters, digits 1 to 9 and function keys by their distance
 * from the start of their run, then the remaining keys one by one in a switch. Whatever matches
 * neither becomes Key::None, which Input ignores.
 */
#include "engine/host/sdl_keys.h"

namespace engine {

namespace {
// Holds only while Key lists each run consecutively and in SDL's order: SDL_SCANCODE_C lies 2 past
// SDL_SCANCODE_A, so it becomes Key::A + 2, which is Key::C.
Key Offset(Key first, int by) { return static_cast<Key>(static_cast<int>(first) + by); }
}  // namespace

Key KeyFromScancode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return Offset(Key::A, code - SDL_SCANCODE_A);
  // The number row runs 1..9 then 0.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return Offset(Key::Alpha1, code - SDL_SCANCODE_1);
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
    return Offset(Key::F1, code - SDL_SCANCODE_F1);
  switch (code) {
    // SDL numbers 0 after 9 while the engine has Alpha0 before Alpha1, so it cannot share the
    // offset used for 1 to 9.
    case SDL_SCANCODE_0:
      return Key::Alpha0;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
    // Both Enter keys share one engine key, so the game cannot tell them apart.
    case SDL_SCANCODE_KP_ENTER:
      return Key::Return;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_LSHIFT:
      return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
      return Key::LeftControl;
    case SDL_SCANCODE_RCTRL:
      return Key::RightControl;
    case SDL_SCANCODE_LALT:
      return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
      return Key::RightAlt;
    case SDL_SCANCODE_UP:
      return Key::UpArrow;
    case SDL_SCANCODE_DOWN:
      return Key::DownArrow;
    case SDL_SCANCODE_LEFT:
      return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return Key::RightArrow;
    case SDL_SCANCODE_MINUS:
      return Key::Minus;
    case SDL_SCANCODE_EQUALS:
      return Key::Equals;
    case SDL_SCANCODE_COMMA:
      return Key::Comma;
    case SDL_SCANCODE_PERIOD:
      return Key::Period;
    default:
      return Key::None;
  }
}

}  // namespace engine
