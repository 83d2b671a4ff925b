/*
 * Poses children by their index, relative to this object, so child 0 gets no turn or height and
 * child 3 gets three steps of each.
 */
#include "game/level/spiral_sort_z.h"

#include "engine/core/transform.h"

void SpiralSortZ::Sort() {
  const auto& children = transform().children();
  for (size_t i = 0; i < children.size(); ++i) {
    const float k = static_cast<float>(i);
    children[i]->SetLocalEulerAngles(engine::Vector3(0, stepAngle * k, 0));
    children[i]->SetLocalPosition(engine::Vector3(0, stepHeight * k, 0));
  }
}
