#pragma once
// A cut-scene of several view points shown one after another while the player has no control.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"

class CameraViewPointZ;

class CameraViewGroupZ : public engine::Component {
 public:
  std::vector<engine::Ref<CameraViewPointZ>> viewPoints;

  static void Reflect(engine::Reflector<CameraViewGroupZ>& r);

  void View();
  // Ends once the last point's view is over and control is back with the player.
  engine::Task IEView();
};
