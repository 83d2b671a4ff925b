#pragma once
// A light. The renderer lights with the first directional light (its shadow caster) and up to a
// few point lights.
#include <cstdint>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/render_scene.h"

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

  // The current engine's enabled lights, in the order they were enabled.
  static const std::vector<Light*>& allLights() { return RenderScene::Get().lights(); }
  // The directional light that lights `scene`, preferring one that casts shadows.
  static Light* mainDirectional(RenderScene& scene);

  void OnEnable() override { RenderScene::Register(this, renderSlot_); }
  void OnDisable() override { RenderScene::Unregister(this, renderSlot_); }

  static void Reflect(Reflector<Light>& r) {
    r.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity);
    r.Field("range", &Light::range)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength);
  }

 private:
  RenderSlot renderSlot_;
};

inline Light* Light::mainDirectional(RenderScene& scene) {
  Light* first = nullptr;
  for (Light* l : scene.lights()) {
    if (l->type != LightType::Directional) continue;
    if (l->shadows != LightShadows::None) return l;
    if (!first) first = l;
  }
  return first;
}

}  // namespace engine
