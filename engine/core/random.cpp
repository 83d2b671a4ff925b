/*
 * Resolves the shared generator through the current engine, keeping engine.h out of random.h.
 */
#include "engine/core/random.h"

#include "engine/core/engine.h"

namespace engine {

Random& Random::Shared() { return Engine::Current().random(); }

}  // namespace engine
