#pragma once
// What the renderer did in its last frame, for --stats.
namespace engine {

struct RenderStats {
  int drawCalls = 0;  // an instanced draw of a whole batch counts once
  int triangles = 0;
  int screenPasses = 0;  // full-screen effect passes; 0 while every effect is off
  double cpuMs = 0;  // CPU time of the last Render hook
};

}  // namespace engine
