#pragma once
// Puts the camera on a view point while its guard has the player in sight; after a replay the
// view can run again.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"

class CameraViewPointZ;
class PoliceBotZ;

class ChangeViewBot : public engine::Component {
 public:
  engine::Ref<PoliceBotZ> bot;
  engine::Ref<CameraViewPointZ> viewPoint;
  engine::TaskHandle view;

  bool HasView() const { return hasView_; }

  void Start() override;
  void Update() override;

  static void Reflect(engine::Reflector<ChangeViewBot>& r);

 private:
  bool hasView_ = false;
};
