#include "engine/core/slot_map.h"

namespace engine::slot_detail {

uint32_t NextTag() {
  // Only ever counts up, so no two maps of one process share a tag (0 is left for "none").
  static uint32_t last = 0;
  return ++last;
}

}  // namespace engine::slot_detail
