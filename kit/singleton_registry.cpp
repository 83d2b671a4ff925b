/*
 * Numbers manager types from 0 in order of first use.
 */
#include "kit/singleton_registry.h"

namespace KeltoExtension {

uint32_t SingletonRegistry::NextTypeSlot() {
  static uint32_t next = 0;
  return next++;
}

}  // namespace KeltoExtension
