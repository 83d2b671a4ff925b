#pragma once
// Fades a model's renderers: a flicker between two alphas, or one timed alpha change.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/render/renderer.h"

class ModelRendererZ : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Renderer>> renderers;
  float startAlpha = 1, endAlpha = 0.3f;
  float timeDo = 0.2f;  // seconds of one fade of the flicker

  // Whole fades of timeDo that fit in `time`, alternating start -> end -> start, then opaque.
  void DoFlicker(float time);
  void LerpTransparencyOverTime(float start, float end, float duration);

  void OnEnable() override;

  static void Reflect(engine::Reflector<ModelRendererZ>& r) {
    r.Field("renderers", &ModelRendererZ::renderers)
        .Field("startAlpha", &ModelRendererZ::startAlpha)
        .Field("endAlpha", &ModelRendererZ::endAlpha)
        .Field("timeDo", &ModelRendererZ::timeDo);
  }

 private:
  template <class F>
  void ForEachMaterial(F&& f);
  void SetAlpha(float alpha);
  engine::Task Flicker(int cycles);
  engine::Task Fade(float from, float to, float duration);
};
