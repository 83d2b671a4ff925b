#pragma once
// Runs the engine in an SDL2 window with an OpenGL 3.3 core context: input from the window's
// events, real time from the wall clock, frames drawn by the GL renderer and paced by vsync or
// the engine's Application::targetFrameRate, sound through SDL (silent when no device opens).
//
// Open it before creating the engine and destroy it after: the renderer and the sound device
// the engine holds need the context and SDL until the engine is gone.
#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/host/frame_stats.h"
#include "engine/host/headless_host.h"
#include "engine/host/sdl_event_translator.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool vsync = true;
  std::string title{};  // the app names its window
  std::string screenshot;  // a PNG of the last frame is written here when set
};

class WindowHost {
 public:
  WindowHost() = default;
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // False, with the reason in `error`, when there is no display or no suitable GL. A size the
  // display cannot give is a FatalError when a screenshot is asked for, else a warning.
  bool Open(const WindowOptions& options, std::string& error);
  void SetTitle(const std::string& title);

  // Tells the engine's Application the display's refresh rate, screen size and URL opener, then
  // steps until a limit is reached (`seconds` counts wall time), the window closes or the game
  // quits. `beforeFrame` runs before each frame, after the window's input. Returns the engine's
  // exit code; a screenshot that cannot be written is a FatalError.
  int Run(Engine& engine, const RunLimits& limits, FrameStats* stats = nullptr,
          const std::function<void(Engine&)>& beforeFrame = {});

 private:
  void Resize(Engine& engine);
  void CheckSize() const;

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool sdl_ = false;
  int refreshRate_ = 0;  // of the display, 0 when SDL does not say
  SdlEventTranslator translator_;
};

}  // namespace engine
