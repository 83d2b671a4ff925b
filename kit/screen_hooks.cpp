/*
 * Finds the hooks among the current engine's systems at each call.
 */
#include "kit/screen_hooks.h"

#include "engine/core/engine.h"

namespace KeltoExtension {

ScreenHooks& ScreenHooks::Current() { return engine::Engine::Current().Get<ScreenHooks>(); }

}  // namespace KeltoExtension
