#pragma once
// Hangs the worn hat on its slot of the model (a hat or glasses).
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "kit/recyclable_object.h"

class HatDataZ;

class HatManagerZ : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> slots;  // by HatSlot
  engine::Ref<KeltoExtension::RecyclableObject> currentHat;

  // The current hat goes back to the pool; no hat leaves the slots empty.
  void ChangeHat(HatDataZ* hat);

  static void Reflect(engine::Reflector<HatManagerZ>& r) { r.Field("slots", &HatManagerZ::slots); }
};
