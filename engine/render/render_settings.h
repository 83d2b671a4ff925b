#pragma once
// The look of the active scene: ambient light, fog and sky, one set per engine (its
// RenderScene's `settings`). Every scene load resets them and reads the scene file's "settings";
// game code may change them at any time after.
//
//   "settings": {"ambientLight": "#6E7A8A", "fog": true, "fogColor": [0.7, 0.8, 0.9],
//                "fogMode": "Linear", "fogDensity": 0.01, "fogStartDistance": 20,
//                "fogEndDistance": 120, "skybox": "Materials/Sky",
//                "sun": {"rotation": [50, -30, 0], "color": "#FFF4E0", "intensity": 1.1}}
//
// "sun" turns the main directional light (which may live in a scene loaded before) to the
// theme's; a scene without one leaves the light as it was.
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/system.h"

namespace engine {

class Content;
class Engine;
class Material;
class RenderScene;
class Scene;

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
  Color ambientLight{0.21f, 0.23f, 0.26f, 1};
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  Material* skybox = nullptr;  // a "Skybox" material; none clears to the camera's colour
  struct Sun {
    bool set = false;
    Vector3 rotation{50, -30, 0};  // Euler degrees
    Color color = Color::White();
    float intensity = 1;
  } sun;

  // The current engine's.
  static RenderSettings& Current();

  void Reset() { *this = RenderSettings{}; }
  // Reads a scene's "settings" object (see above); keys of other subsystems are left alone.
  // Throws ContentError naming the scene file on a bad value.
  void Apply(Content& content, std::string_view sceneName);
  // Gives the main directional light of `scene` the settings' sun, if they name one.
  void ApplySun(RenderScene& scene) const;
};

// Applies each loaded scene's settings. The window host's renderer creates it; a headless app
// that wants the settings read creates it too: engine.Get<SceneRenderSettings>().
class SceneRenderSettings : public System {
 public:
  explicit SceneRenderSettings(Engine& engine);

 private:
  Subscription loaded_;
};

}  // namespace engine
