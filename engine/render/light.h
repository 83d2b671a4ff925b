#pragma once
// A light. The renderer lights with the first directional light (its shadow caster) and up to a
// few point lights.
#include <cstdint>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/enabled_list.h"

namespace engine {

enum class LightType { Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;  // point lights
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1;  // 0 leaves shadowed surfaces fully lit

  static const std::vector<Light*>& allLights() { return EnabledList<Light>::items(); }
  // The directional light that lights the scene, preferring one that casts shadows.
  static Light* mainDirectional();

  void OnEnable() override { EnabledList<Light>::Add(this, enabledSlot_); }
  void OnDisable() override { EnabledList<Light>::Remove(enabledSlot_); }

  static void Reflect(Reflector<Light>& r) {
    r.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity);
    r.Field("range", &Light::range)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength);
  }

 private:
  friend class EnabledList<Light>;
  int32_t enabledSlot_ = -1;
};

inline Light* Light::mainDirectional() {
  Light* first = nullptr;
  for (Light* l : allLights()) {
    if (l->type != LightType::Directional) continue;
    if (l->shadows != LightShadows::None) return l;
    if (!first) first = l;
  }
  return first;
}

}  // namespace engine
