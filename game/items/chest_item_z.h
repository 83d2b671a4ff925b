#pragma once
// Something inside a chest: it waits, inactive, until the chest has opened.
#include "engine/content/reflector.h"
#include "engine/core/component.h"

class ChestItemZ : public engine::Component {
 public:
  bool autoActivate = false;
  bool isActivated = false;

  void Activate() { isActivated = true; }

  static void Reflect(engine::Reflector<ChestItemZ>& r) {
    r.Field("autoActivate", &ChestItemZ::autoActivate).Field("isActivated", &ChestItemZ::isActivated);
  }
};
