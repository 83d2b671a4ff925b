/*
 * Opens an SDL window with an OpenGL context and runs the engine's frame loop in it. Open must
 * succeed before Run, which uses the window and the refresh rate found there. Each pass of the
 * loop handles pending events, steps the engine by the time since the previous pass, takes the
 * screenshot if this is the last frame, swaps, and sleeps off the rest of the frame. The loop ends
 * on a quit request or when a frame or time limit is reached.
 */
#include "engine/host/window_host.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/audio_system.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/application.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/gl_renderer.h"

namespace engine {

// Released in the reverse order of creation. Each step is tested, because Open may have stopped
// halfway.
WindowHost::~WindowHost() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_) SDL_Quit();
}

// On failure, error is filled in and whatever was already made is left to the destructor. A window
// of the wrong size throws FatalError instead when a screenshot is wanted.
bool WindowHost::Open(const WindowOptions& options, std::string& error) {
  options_ = options;
  // The translator makes fingers of the mouse itself; SDL's own doubles would come twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no video: ") + SDL_GetError();
    return false;
  }
  sdl_ = true;
  // SDL applies these attributes when it creates the window and context, so they must come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("no window: ") + SDL_GetError();
    return false;
  }
  CheckSize();
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  if (options.vsync && SDL_GL_SetSwapInterval(1) != 0)
    Log::Info(std::string("no vsync (") + SDL_GetError() + "): frames paced by the clock");
  if (!options.vsync) SDL_GL_SetSwapInterval(0);

  SDL_DisplayMode mode{};
  // When the display doesn't tell its rate, refreshRate_ stays as it was and Run leaves the
  // application's own value in place.
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 &&
      mode.refresh_rate > 0)
    refreshRate_ = mode.refresh_rate;
  const char* driver = SDL_GetCurrentVideoDriver();
  Log::Info(fmt::format("window: {}x{} on {}, {} Hz", options.width, options.height,
                        driver ? driver : "?", refreshRate_ > 0 ? refreshRate_ : 60));
  return true;
}

// Compares the size asked for with the display and with the window actually made. If the display's
// bounds can't be read, the request counts as fitting and only the window's real size decides.
void WindowHost::CheckSize() const {
  SDL_Rect display{};
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const bool fits = SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0 ||
                    (options_.width <= display.w && options_.height <= display.h);
  if (fits && w == options_.width && h == options_.height) return;
  const std::string what = fmt::format("a {}x{} window does not fit the {}x{} display",
                                       options_.width, options_.height, display.w, display.h);
  // Parts of a window off the screen read back as garbage: the picture would not be the frame.
  if (!options_.screenshot.empty()) throw FatalError(what + ": no screenshot of that size");
  Log::Warning(fmt::format("{}: it is {}x{}", what, w, h));
}

void WindowHost::SetTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void WindowHost::Resize(Engine& engine) {
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GL_GetDrawableSize(window_, &pw, &ph);
  // The translator needs both sizes to scale the mouse; the application and the renderer work in
  // drawable pixels alone.
  translator_.SetSizes(w, h, pw, ph);
  engine.application().screenWidth = pw;
  engine.application().screenHeight = ph;
  engine.Get<GlRenderer>().SetViewport(pw, ph);
}

int WindowHost::Run(Engine& engine, const RunLimits& limits, FrameStats* stats,
                    const std::function<void(Engine&)>& beforeFrame) {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;
  Application& app = engine.application();
  // Serves below as the frame rate when the game sets no target.
  if (refreshRate_ > 0) app.screenRefreshRate = refreshRate_;
  app.mobilePlatform = false;
  app.urlOpener = [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open " + url + ": " + SDL_GetError());
  };
  GlRenderer& renderer = engine.Get<GlRenderer>();
  // Called once up front, so sizes are right for the first frame without waiting for a resize
  // event.
  Resize(engine);
  Audio& audio = engine.Get<Audio>();
  // Without a device the game runs on, and the audio system simply isn't given one.
  if (auto device = SdlAudioDevice::Open()) audio.SetDevice(std::move(device));

  const Clock::time_point start = Clock::now();
  Clock::time_point previous = start;
  bool captured = false;
  uint64_t frame = 0;
  double lastFrameSeconds = 0;
  while (!engine.quitRequested()) {
    const Clock::time_point now = Clock::now();
    const double elapsed = Seconds(now - start).count();
    // frame counts finished frames, so a limit of 0 ends the run before anything is drawn.
    if (limits.frames && frame >= *limits.frames) break;
    // Time may run out during a sleep; the screenshot still gets its frame.
    const bool timeUp = limits.seconds && elapsed >= *limits.seconds;
    if (timeUp && (options_.screenshot.empty() || captured)) break;

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (translator_.Handle(event, engine.input(), app)) {
        case SdlEventTranslator::Action::Quit:
          engine.Quit(0);
          // Leaves only the switch: the remaining events are still drained, and the test after the
          // loop ends the run before another Step.
          break;
        case SdlEventTranslator::Action::Resized:
          Resize(engine);
          break;
        case SdlEventTranslator::Action::None:
          break;
      }
    }
    if (engine.quitRequested()) break;
    if (beforeFrame) beforeFrame(engine);

    // The game's target comes first, then the display's rate, then 60. A target of 30 gives a
    // period of about 33 ms.
    const int rate = app.targetFrameRate > 0 ? app.targetFrameRate : app.screenRefreshRate;
    const double period = 1.0 / (rate > 0 ? rate : 60);
    // The first frame has no previous one: give it one frame's worth.
    const double delta = frame == 0 ? period : Seconds(now - previous).count();
    // Taken from the start of one pass to the start of the next, so delta includes the swap and
    // the sleep.
    previous = now;
    engine.Step(delta);

    // Known before the swap, so the screenshot reads the frame just drawn.
    const bool last =
        timeUp || engine.quitRequested() || (limits.frames && frame + 1 >= *limits.frames) ||
        (limits.seconds && elapsed + std::max(lastFrameSeconds, period) >= *limits.seconds);
    if (last && !options_.screenshot.empty()) {
      // Read before the swap, after which OpenGL no longer guarantees what the back buffer holds.
      const std::vector<uint8_t> pixels = renderer.ReadPixels();
      if (!WritePng(options_.screenshot, renderer.width(), renderer.height(), pixels))
        throw FatalError("cannot write the screenshot " + options_.screenshot);
      Log::Info("screenshot: " + options_.screenshot);
      captured = true;
    }
    SDL_GL_SwapWindow(window_);
    const Clock::time_point done = Clock::now();
    // Covers events, step, screenshot and swap, including any wait for vsync, but not the sleep
    // below.
    lastFrameSeconds = Seconds(done - now).count();
    if (stats) {
      stats->Add(lastFrameSeconds * 1000.0);
      stats->AddRender(renderer.stats().cpuMs, renderer.stats().drawCalls);
    }
    ++frame;
    // Leaves before the sleep, so the run doesn't idle after its final frame.
    if (last) break;
    // Vsync may already have held the swap; sleep only what is left of the frame.
    std::this_thread::sleep_until(now +
                                  std::chrono::duration_cast<Clock::duration>(Seconds(period)));
  }
  if (!captured && !options_.screenshot.empty())
    Log::Warning("no frame was drawn: no screenshot written");
  // The device goes before SDL's audio does.
  audio.SetDevice(nullptr);
  // Reaching a limit sets no code of its own; the engine's current one is returned.
  return engine.exitCode();
}

}  // namespace engine
