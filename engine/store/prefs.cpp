/*
 * Stops with a FatalError before a missing store could be dereferenced.
 */
#include "engine/core/error.h"
#include "engine/store/store.h"

namespace engine {

Store& Prefs::store() {
  if (!current_) throw FatalError("no stored-settings store is set");
  return *current_;
}

}  // namespace engine
