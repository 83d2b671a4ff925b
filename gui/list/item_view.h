#pragma once
// One row of a list view: the record it shows and its place in the list. Subclasses redraw in
// ResetView, which every SetData ends with.
#include "engine/content/reflector.h"
#include "engine/core/component.h"

namespace KeltoExtension::GUI {

template <class T>
class ItemView : public engine::Component {
 public:
  T* HoldingData = nullptr;
  int Index = -1;

  virtual void SetData(T* data, int index) {
    HoldingData = data;
    Index = index;
    ResetView();
  }
  virtual void ResetView() {}

  static void Reflect(engine::Reflector<ItemView>&) {}
};

}  // namespace KeltoExtension::GUI
