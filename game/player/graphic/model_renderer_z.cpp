/*
 * Runs alpha fades as tasks over the materials of the listed renderers. DoFlicker counts the fades
 * that fit, and Flicker switches the materials to transparent, awaits the fades one after another
 * and switches back to opaque. Fade does the stepping for it and for LerpTransparencyOverTime.
 */
#include "game/player/graphic/model_renderer_z.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "game/player/graphic/material_extension.h"

template <class F>
void ModelRendererZ::ForEachMaterial(F&& f) {
  for (auto& r : renderers)
    if (engine::Renderer* renderer = r.Get())
      for (engine::Material* m : renderer->materials())
        if (m) f(*m);
}

void ModelRendererZ::SetAlpha(float alpha) {
  ForEachMaterial([alpha](engine::Material& m) { MaterialExtension::SetAlpha(m, alpha); });
}

void ModelRendererZ::OnEnable() {
  ForEachMaterial([](engine::Material& m) { MaterialExtension::ToOpaqueMode(m); });
}

void ModelRendererZ::DoFlicker(float time) {
  // Stops a flicker or fade still running, which would write the same alpha.
  StopAllTasks();
  // The cast drops the rest: 0.7 s at 0.2 s per fade gives 3 fades, 0.6 s in total.
  const int cycles = timeDo > 0 ? static_cast<int>(time / timeDo) : 0;
  StartTask(Flicker(cycles));
}

engine::Task ModelRendererZ::Flicker(int cycles) {
  std::ostringstream line;
  line << "Do flicker in " << timeDo * static_cast<float>(cycles) << "s";
  engine::Log::Info(line.str());
  ForEachMaterial([](engine::Material& m) { MaterialExtension::ToTransparentMode(m); });
  for (int i = 0; i < cycles; ++i) {
    if (i % 2 == 0)
      co_await Fade(startAlpha, endAlpha, timeDo);
    else
      co_await Fade(endAlpha, startAlpha, timeDo);
  }
  ForEachMaterial([](engine::Material& m) { MaterialExtension::ToOpaqueMode(m); });
}

void ModelRendererZ::LerpTransparencyOverTime(float start, float end, float duration) {
  StartTask(Fade(start, end, duration));
}

engine::Task ModelRendererZ::Fade(float from, float to, float duration) {
  float t = 0;
  SetAlpha(from);
  while (t < duration) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
    // Halfway from 1 to 0.3 gives 0.65; the clamp makes the last step land on `to`.
    SetAlpha(from + std::clamp(t / duration, 0.0f, 1.0f) * (to - from));
  }
}
