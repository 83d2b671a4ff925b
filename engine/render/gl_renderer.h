#pragma once
// Draws the frame with OpenGL 3.3 core: for each camera (the main one, and any others by depth)
// the opaque queue front to back, the sky, the transparent queue and sprites back to front, the
// particles; then the UI canvas. Create it through engine.Get<GlRenderer>() once a GL context is
// current, and destroy the engine while that context is still current. It draws into the
// framebuffer bound when its Render hook runs (the window's, unless the caller bound another).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/render/render_stats.h"

namespace engine {

class Engine;
namespace ui {
struct DrawList;
}

class GlRenderer : public System {
 public:
  explicit GlRenderer(Engine& engine);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Late in phase 5, after every other system's Render.
  int order() const override { return 1000; }
  void Render() override;

  // The drawable size in pixels, set by the host at start and on every resize.
  void SetViewport(int w, int h);
  int width() const { return width_; }
  int height() const { return height_; }

  // The framebuffer as RGBA8, top row first, of the viewport size; alpha is always opaque.
  std::vector<uint8_t> ReadPixels() const;
  const RenderStats& stats() const { return stats_; }

  // Where the UI's draw commands come from: ui::BuildDrawList unless replaced.
  using UiSource = std::function<void(Engine&, glm::vec2 screenSize, ui::DrawList&)>;
  void SetUiSource(UiSource source);

 private:
  struct Impl;
  Engine& engine_;
  std::unique_ptr<Impl> impl_;
  int width_ = 1, height_ = 1;
  RenderStats stats_;
};

// Writes RGBA8 pixels (top row first) as a PNG; false when the file cannot be written.
bool WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba);

}  // namespace engine
