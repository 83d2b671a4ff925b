/*
 * Finds the current engine's store and throws FatalError when either is absent.
 */
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/store/store.h"

namespace engine {

Store& Prefs::store() {
  Store* s = Engine::HasCurrent() ? Engine::Current().store() : nullptr;
  if (!s) throw FatalError("no stored-settings store is set");
  return *s;
}

}  // namespace engine
