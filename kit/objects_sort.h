#pragma once
// A row of children laid out by its settings; Sort() is run by whoever fills the row.
#include "engine/core/component.h"
#include "kit/sort_extension.h"

namespace KeltoExtension {

class ObjectsSort : public engine::Component {
 public:
  void Sort() { SortExtension::SortChildren(transform(), axis, spacing, anchor); }

  SortAxis axis = SortAxis::X;
  float spacing = 1;
  SortAnchor anchor = SortAnchor::First;
};

}  // namespace KeltoExtension
