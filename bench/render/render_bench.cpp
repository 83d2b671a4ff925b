// The renderer's CPU cost per frame and its heap allocations: particle simulation (headless) and
// a whole GL frame of a scene of boxes with shadows, sky, fog and a UI (off-screen; skipped
// without GL), with the screen effects off (as the game draws most frames) or all on. Each timed frame waits for the GL to finish: a software rasteriser does most of
// its work after the calls return.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_effects.h"
#include "engine/render/render_scene.h"
#include "engine/ui/draw_list.h"
#include "tests/engine/render/offscreen_gl.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace engine;

void BM_ParticleSimulate(benchmark::State& state) {
  Engine engine;
  GameObject* go = GameObject::Create("Fx");
  // The object stays inactive until the fields below are set, so activation finds the system fully
  // configured.
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->maxParticles = static_cast<int>(state.range(0));
  ps->startLifetime = 2;
  // The rate times the lifetime of 2 seconds gives the wanted population: for 1000 particles, 500
  // per second for 2 seconds.
  ps->rateOverTime = static_cast<float>(state.range(0)) / 2;
  ps->gravityModifier = 1;
  go->SetActive(true);
  // 180 steps of 1/60 are 3 seconds, longer than one lifetime, so particles are already expiring
  // as new ones appear when timing starts.
  for (int i = 0; i < 180; ++i) ps->Simulate(1 / 60.0f);
  const long before = parkour::testing::AllocationCount();
  for (auto _ : state) ps->Simulate(1 / 60.0f);
  state.counters["particles"] = ps->particleCount();
  // The total over all timed steps, so any value above zero means the steady state still
  // allocates.
  state.counters["allocs"] = static_cast<double>(parkour::testing::AllocationCount() - before);
}
BENCHMARK(BM_ParticleSimulate)->Arg(1000)->Arg(10000);

void BM_GlFrame(benchmark::State& state) {
  constexpr int kW = 1280, kH = 720;
  // Created before the engine and so destroyed after it, which keeps the GL context in place while
  // the engine and its renderer are torn down.
  test::OffscreenGl gl(kW, kH);
  if (!gl.ok()) {
    state.SkipWithError(("no off-screen GL: " + gl.why()).c_str());
    return;
  }
  Engine engine;
  engine.application().screenWidth = kW;
  engine.application().screenHeight = kH;
  GameObject* cam = GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 8, -20});
  cam->transform().SetEulerAngles({20, 0, 0});
  cam->AddComponent<Camera>();
  // Present either way, as on the game's camera: off must cost nothing.
  auto* post = cam->AddComponent<PostEffects>();
  GameObject* water = GameObject::Create("Water Effect");
  water->AddComponent<WaterScreenEffect>();
  // One argument switches the vignette, the blur and the water object together, so a run has all
  // the effects or none.
  const bool effects = state.range(1) != 0;
  post->vignette = post->blur = effects;
  water->SetActive(effects);
  GameObject::Create("Sun")->AddComponent<Light>()->shadows = LightShadows::Soft;
  Material sky(ShaderKind::Skybox);
  RenderSettings& look = engine.Get<RenderScene>().settings;
  look.skybox = &sky;
  look.fog = true;
  Material a(ShaderKind::Standard), b(ShaderKind::Standard), glass(ShaderKind::Transparent);
  b.SetColor({1, 0.5f, 0, 1});
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* r = GameObject::Create("Box")->AddComponent<MeshRenderer>();
    r->SetMesh(i % 4 == 3 ? "Primitives/Sphere" : "Primitives/Box");
    // Every tenth object is glass; of the others, odd ones use a and even ones b. Out of 1000 that
    // is 100, 500 and 400. Spheres fall on i % 4 == 3, which is always odd, so they all use a and
    // glass is only ever on boxes.
    r->SetSharedMaterial(i % 10 == 0 ? &glass : (i % 2 ? &a : &b));
    // A grid 20 wide with a spacing of 2, with x from -20 to 18 and rows going away from the
    // camera. Object 47 is in column 7 of row 2, at x = -6 and z = 4.
    r->transform().SetPosition(
        {static_cast<float>(i % 20) * 2 - 20, 0, static_cast<float>(i / 20) * 2});
  }
  auto* fx = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
  fx->rateOverTime = 200;
  GlRenderer& renderer = engine.Get<GlRenderer>();
  renderer.SetViewport(kW, kH);
  // Supplies the same 40 commands each time it is called, in four rows of ten. Cells are 120 by 60
  // and quads 110 by 50, so they never overlap; odd cells are text and even ones keep the
  // command's default kind.
  renderer.SetUiSource([](Engine&, glm::vec2, ui::DrawList& out) {
    for (int i = 0; i < 40; ++i) {
      ui::DrawCommand c;
      const float x = static_cast<float>(i % 10) * 120, y = static_cast<float>(i / 10) * 60;
      c.corners[0] = {x, y};
      c.corners[1] = {x, y + 50};
      c.corners[2] = {x + 110, y + 50};
      c.corners[3] = {x + 110, y};
      if (i % 2) {
        c.kind = ui::DrawCommand::Kind::Text;
        c.text = "Score 1234";
        c.fontSize = 24;
      }
      out.commands.push_back(c);
    }
  });
  // These frames run before the allocation count is read, so what they allocate is not charged to
  // the timed ones.
  for (int i = 0; i < 5; ++i) engine.Step(1 / 60.0);
  const long before = parkour::testing::AllocationCount();
  double cpuMs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    renderer.Render();
    glFinish();
    // Sums the renderer's own CPU figure separately, because the benchmark's time also includes
    // the wait in glFinish.
    cpuMs += renderer.stats().cpuMs;
    ++frames;
  }
  // This counter and the next two come from the last frame's stats, while the CPU time and the
  // allocations are averaged over the run.
  state.counters["draw_calls"] = renderer.stats().drawCalls;
  state.counters["triangles"] = renderer.stats().triangles;
  state.counters["screen_passes"] = renderer.stats().screenPasses;
  state.counters["render_cpu_ms"] = cpuMs / static_cast<double>(frames);
  state.counters["allocs_per_frame"] =
      static_cast<double>(parkour::testing::AllocationCount() - before) /
      static_cast<double>(frames);
}
// The two runs with 1000 boxes differ only in the effects argument, so their difference is the
// cost of the effects; the two runs without effects show how cost grows with the number of boxes.
BENCHMARK(BM_GlFrame)
    ->ArgNames({"boxes", "effects"})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
