#pragma once
// Scrolls the main texture of a renderer's material by deltaSpeed per second of game time:
// conveyor belts, flowing water.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "gui/anim/looping_anim.h"

namespace KeltoExtension::GUI {

class MaterialOffsetAnim : public LoopingAnim {
 public:
  engine::Vector2 deltaSpeed{0, 0};
  engine::Ref<engine::Renderer> render;  // its own object's when not set
  bool isPlaying = false;

  void Awake() override;
  void Play() override;
  void Stop() override;
  void Update() override;

  static void Reflect(engine::Reflector<MaterialOffsetAnim>& r);
};

}  // namespace KeltoExtension::GUI
