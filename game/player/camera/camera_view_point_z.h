#pragma once
// A fixed shot for short cut-scenes: the camera frames this object from `viewDistance` behind
// it, cutting or blending, and `OnView` fires once the shot is reached.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"

class CameraViewPointZ : public engine::Component {
 public:
  float viewTime = 2;
  float viewDistance = 6;
  bool smooth = true;
  engine::Event<> OnView;

  static void Reflect(engine::Reflector<CameraViewPointZ>& r);

  // The full view: go there, raise OnView, hold for viewTime.
  engine::Task IEView();
  // Go there and stay until something else moves the camera.
  engine::Task IEStartView();
  // Control back to the player.
  void EndView();

 private:
  static engine::Task Run(engine::Ref<CameraViewPointZ> self, bool hold);
};
