/*
 * Ties the names used in content to the C++ enums, the Material asset type and the render
 * components, by filling the type registry in one call.
 */
#include "engine/render/render_types.h"

#include "engine/content/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_effects.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void RegisterRenderTypes() {
  TypeRegistry::RegisterEnum<CameraClearFlags>("CameraClearFlags",
                                               {{"Skybox", 0}, {"SolidColor", 1}});
  TypeRegistry::RegisterEnum<LightType>("LightType", {{"Directional", 0}, {"Point", 1}});
  TypeRegistry::RegisterEnum<LightShadows>("LightShadows", {{"None", 0}, {"Hard", 1}, {"Soft", 2}});
  // These numbers must follow the order in which FogMode declares its values; reordering the enum
  // alone would make "Linear" select another mode.
  TypeRegistry::RegisterEnum<FogMode>(
      "FogMode", {{"Linear", 0}, {"Exponential", 1}, {"ExponentialSquared", 2}});
  TypeRegistry::RegisterEnum<ParticleShape>(
      "ParticleShape", {{"Sphere", 0}, {"Hemisphere", 1}, {"Cone", 2}, {"Box", 3}});
  TypeRegistry::RegisterEnum<SimulationSpace>("SimulationSpace", {{"Local", 0}, {"World", 1}});
  // Registered as data because a material is an asset that others point to, as
  // RenderSettings::skybox does.
  TypeRegistry::RegisterData<Material>("Material");
  TypeRegistry::RegisterComponent<Camera>("Camera");
  TypeRegistry::RegisterComponent<Light>("Light");
  TypeRegistry::RegisterComponent<MeshRenderer>("MeshRenderer");
  // Shared fields such as "materials" arrive through Reflect's Base<Renderer>(); Renderer itself
  // is abstract and has no entry here.
  TypeRegistry::RegisterComponent<SpriteRenderer>("SpriteRenderer");
  TypeRegistry::RegisterComponent<ParticleSystem>("ParticleSystem");
  TypeRegistry::RegisterComponent<LineRenderer>("LineRenderer");
  TypeRegistry::RegisterComponent<PostEffects>("PostEffects");
  TypeRegistry::RegisterComponent<WaterScreenEffect>("WaterScreenEffect");
}

}  // namespace engine
