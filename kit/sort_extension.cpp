/*
 * Works out the first child's coordinate from the anchor, then places each sibling one spacing
 * further.
 */
#include "kit/sort_extension.h"

namespace KeltoExtension::SortExtension {

void SortChildren(engine::Transform& parent, SortAxis axis, float spacing, SortAnchor anchor) {
  const float n = static_cast<float>(parent.childCount());
  float start = 0;
  // Three children spaced 2 apart start at -2 for Middle (-2, 0, 2) and at -4 for Last (-4, -2,
  // 0).
  if (anchor == SortAnchor::Middle) start = (1 - n) * spacing / 2;
  if (anchor == SortAnchor::Last) start = (1 - n) * spacing;
  const int a = static_cast<int>(axis);
  for (size_t i = 0; i < parent.childCount(); ++i) {
    engine::Transform* child = parent.GetChild(i);
    engine::Vector3 p = child->localPosition();
    p[a] = start + static_cast<float>(i) * spacing;
    child->SetLocalPosition(p);
  }
}

}  // namespace KeltoExtension::SortExtension
