#pragma once
// A widget for how far through its rooms the player is; it shows what its template authors.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class RoomDataZ;

class StageProgressUIZ : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> percentText;
  engine::Ref<engine::ui::Image> progressFill;

  void UpdateProgress() {}
  void OnReachStage(RoomDataZ*) {}

  static void Reflect(engine::Reflector<StageProgressUIZ>& r) {
    r.Field("percentText", &StageProgressUIZ::percentText)
        .Field("progressFill", &StageProgressUIZ::progressFill);
  }
};
