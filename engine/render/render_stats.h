#pragma once
// What the renderer did in its last frame, for --stats.
namespace engine {

struct RenderStats {
  int drawCalls = 0;  // an instanced draw of a whole batch counts once
  int triangles = 0;
  double cpuMs = 0;  // CPU time of the last Render hook
};

}  // namespace engine
