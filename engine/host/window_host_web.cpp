// The browser's WindowHost: a WebGL 2 canvas that CSS sizes to the page, stepped by the
// browser's frame callback. Run returns at once; from then on each animation frame steps the
// engine, so the engine and everything it uses must outlive Run (the page never ends them).
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/application.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/host/window_host.h"
#include "engine/render/gl_renderer.h"

namespace engine {

WindowHost::~WindowHost() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_) SDL_Quit();
}

bool WindowHost::Open(const WindowOptions& options, std::string& error) {
  options_ = options;
  // A tap must arrive once, as a finger: no mouse made of it, no finger made of the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Keys belong to the page too (reload, devtools) unless the game uses them.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0) {
    error = std::string("no video: ") + SDL_GetError();
    return false;
  }
  sdl_ = true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  // The page's CSS gives the canvas its size; SDL makes the drawable that size times the
  // device's pixel ratio and reports each change as a resize.
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  const int width = cssWidth > 1 ? static_cast<int>(cssWidth) : options.width;
  const int height = cssHeight > 1 ? static_cast<int>(cssHeight) : options.height;
  window_ = SDL_CreateWindow(options.title.c_str(), 0, 0, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("no window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("no WebGL 2: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
    refreshRate_ = mode.refresh_rate;
  Log::Info(fmt::format("canvas: {}x{} at pixel ratio {}", width, height,
                        emscripten_get_device_pixel_ratio()));
  return true;
}

void WindowHost::CheckSize() const {}

void WindowHost::SetTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void WindowHost::Resize(Engine& engine) {
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GL_GetDrawableSize(window_, &pw, &ph);
  translator_.SetSizes(w, h, pw, ph);
  engine.application().screenWidth = pw;
  engine.application().screenHeight = ph;
  engine.Get<GlRenderer>().SetViewport(pw, ph);
}

namespace {

// What the frame callback needs between frames.
struct Loop {
  WindowHost* host;
  Engine* engine;
  RunLimits limits;
  FrameStats* stats;
  std::function<void(Engine&)> beforeFrame;
  std::function<void(Engine&)> step;  // one frame, the host's part included
  double start = 0, previous = 0;
  uint64_t frame = 0;
};

// Nothing above catches in the browser: a fault stops the loop and the page shows it.
void OnAnimationFrame(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  try {
    loop.step(*loop.engine);
  } catch (const std::exception& e) {
    emscripten_cancel_main_loop();
    Log::Error(std::string("stopped: ") + e.what());
    EM_ASM({ if (Module.onError) Module.onError(UTF8ToString($0)); }, e.what());
  }
}

}  // namespace

int WindowHost::Run(Engine& engine, const RunLimits& limits, FrameStats* stats,
                    const std::function<void(Engine&)>& beforeFrame) {
  Application& app = engine.application();
  if (refreshRate_ > 0) app.screenRefreshRate = refreshRate_;
  app.mobilePlatform = true;
  app.urlOpener = [](const std::string& url) {
    EM_ASM({ window.open(UTF8ToString($0), "_blank"); }, url.c_str());
  };
  Resize(engine);
  // The page's audio context starts suspended; SDL resumes it on the first touch or key.
  Audio& audio = engine.Get<Audio>();
  if (auto device = SdlAudioDevice::Open()) audio.SetDevice(std::move(device));

  auto* loop = new Loop{this, &engine, limits, stats, beforeFrame, {}};
  loop->start = loop->previous = emscripten_get_now();
  loop->step = [this, loop](Engine& e) {
    Application& a = e.application();
    const double now = emscripten_get_now();
    if (e.quitRequested() || (loop->limits.frames && loop->frame >= *loop->limits.frames) ||
        (loop->limits.seconds && (now - loop->start) / 1000.0 >= *loop->limits.seconds)) {
      emscripten_cancel_main_loop();
      EM_ASM({ if (Module.onStopped) Module.onStopped($0); }, e.exitCode());
      return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (translator_.Handle(event, e.input(), a) == SdlEventTranslator::Action::Resized) Resize(e);
    if (loop->beforeFrame) loop->beforeFrame(e);
    const double period = 1.0 / (a.screenRefreshRate > 0 ? a.screenRefreshRate : 60);
    // A hidden tab gets no frames: the first one back must not jump by the whole absence.
    const double delta = loop->frame == 0 ? period : std::min((now - loop->previous) / 1000.0, 0.25);
    loop->previous = now;
    e.Step(delta);
    const double ms = emscripten_get_now() - now;
    if (loop->stats) {
      loop->stats->Add(ms);
      GlRenderer& renderer = e.Get<GlRenderer>();
      loop->stats->AddRender(renderer.stats().cpuMs, renderer.stats().drawCalls);
    }
    ++loop->frame;
    // The page shows the canvas from the first frame and measures the frames.
    EM_ASM({ if (Module.onFrame) Module.onFrame($0, $1); }, static_cast<double>(loop->frame), ms);
  };
  // 0: at the browser's own rate (requestAnimationFrame), which also pauses hidden tabs.
  emscripten_set_main_loop_arg(&OnAnimationFrame, loop, 0, 0);
  return 0;
}

}  // namespace engine
