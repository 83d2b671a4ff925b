/*
 * Holds the shared generator, built on first use with a fixed default seed.
 */
#include "engine/core/random.h"

namespace engine {

Random& Random::Shared() {
  static Random r;
  return r;
}

}  // namespace engine
