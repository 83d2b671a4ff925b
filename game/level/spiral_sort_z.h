#pragma once
// An authoring aid: lays its children out as a spiral staircase.
#include "engine/content/reflector.h"
#include "engine/core/component.h"

class SpiralSortZ : public engine::Component {
 public:
  float stepHeight = 0;
  float stepAngle = 0;

  static void Reflect(engine::Reflector<SpiralSortZ>& r) {
    r.Field("stepHeight", &SpiralSortZ::stepHeight).Field("stepAngle", &SpiralSortZ::stepAngle);
  }

  // Child i turned stepAngle x i about the vertical and raised stepHeight x i.
  void Sort();
};
