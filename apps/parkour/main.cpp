// The game's executable: parses the flags, opens the save, loads the first scene of the content
// and runs it on a host.
#include <fmt/format.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "apps/parkour/acknowledged_store.h"
#include "apps/parkour/options.h"
#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/printable.h"
#include "engine/host/headless_host.h"
#include "engine/host/window_host.h"
#include "engine/input/input_recorder.h"
#include "engine/input/input_script_player.h"
#include "engine/nav/nav_debug_view.h"
#include "engine/physics/physics.h"
#include "engine/render/render_settings.h"
#include "engine/store/store.h"
#include "engine/store/watched_store.h"
#include "game/flow/application_data.h"
#include "game/flow/content_check.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/autopilot/room_run.h"
#include "game/flow/world_loader_z.h"
#include "game/player/player_z.h"
#include "game/register_types.h"
#include "kit/game_extensions.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/file_analytics_service.h"

namespace {

using parkour::Options;

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

namespace fs = std::filesystem;

// Everything a run holds, in the order it must be torn down (the engine before the window).
// The frame callback reads only this: in the browser it runs after Run's own frame is gone.
struct Session {
  std::optional<engine::InputScriptPlayer> script;
  std::function<void(engine::Engine&)> beforeFrame;  // the autopilot's hands, if it plays
  std::optional<engine::InputRecorder> recorder;
  std::unique_ptr<engine::Store> store;
  std::unique_ptr<engine::WindowHost> window;
  std::unique_ptr<engine::Engine> engine;
  engine::FrameStats stats;
#ifdef __EMSCRIPTEN__
  engine::Subscription sceneLoaded;  // tells the page when a scene is up
#endif
};

#ifdef __EMSCRIPTEN__
// The page's running game, for the page's own calls below.
Session* g_session = nullptr;

void SyncSave() {
  EM_ASM({ if (Module.syncSave) Module.syncSave(); });
}
#endif

// --content, else $PARKOUR_CONTENT, else the nearest "content" folder above the working folder
// or above the executable (so a build under build/<config>/ finds the repository's content).
std::string FindContent(const std::string& flag, const char* argv0) {
  if (!flag.empty()) return flag;
  if (const char* env = std::getenv("PARKOUR_CONTENT"); env && *env) return env;
  std::error_code ec;
  for (fs::path start :
       {fs::current_path(ec), fs::weakly_canonical(fs::path(argv0), ec).parent_path()})
    for (fs::path p = start; !p.empty(); p = p.parent_path()) {
      if (fs::exists(p / "content" / "Datas" / "Application.json", ec))
        return (p / "content").string();
      if (p == p.parent_path()) break;
    }
  return "content";
}

// The engine's content, with every type registered, at the chosen root.
engine::Content& SetUpContent(engine::Engine& engine, const Options& o, const char* argv0) {
  // Fog, sky and ambient light follow each scene, headless too (game code reads them).
  engine.Get<engine::SceneRenderSettings>();
  RegisterAllTypes();
  engine::Content& content = engine.Get<engine::Content>();
  content.SetRoot(FindContent(o.content, argv0));
  return content;
}

// The content check, in an engine of its own on a throwaway save, so that what it loads leaves
// no trace in the run that follows.
ContentReport CheckContentAt(const Options& o, const char* argv0, std::string& root) {
  using namespace engine;
  std::unique_ptr<Store> store = MakeMemoryStore();
  ContentReport report;
  {
    Engine engine(EngineConfig{.seed = o.seed});
    engine.SetStore(store.get());
    Content& content = SetUpContent(engine, o, argv0);
    root = content.root();
    // What the launch reads first comes first, so that its fault is the one a launch reports.
    std::string application;
    try {
      content.Load<ApplicationData>("Datas/Application");
    } catch (const std::exception& e) {
      application = e.what();
    }
    report = CheckGameContent();
    CheckScreenTemplates(report);
    if (!application.empty()) {
      std::erase(report.errors, application);
      report.errors.insert(report.errors.begin(), application);
    }
  }
  return report;
}

// Loads every data list, world scene and content file and reports what is wrong with them.
int CheckContent(const Options& o, const char* argv0) {
  std::string root;
  const ContentReport report = CheckContentAt(o, argv0, root);
  for (const std::string& line : report.worlds) std::printf("%s\n", line.c_str());
  for (const std::string& line : report.kinds) std::printf("%s\n", line.c_str());
  for (const std::string& line : report.errors) std::fprintf(stderr, "error: %s\n", line.c_str());
  if (!report.ok()) {
    std::fprintf(stderr, "%zu content errors in %s\n", report.errors.size(), root.c_str());
    return 1;
  }
  std::printf("content ok: %s\n", root.c_str());
  return 0;
}

// What the autopilot changes in a launch: a save of its own, its hands on the controls, and the
// checks and log it has already set up for all its rooms.
struct LaunchHooks {
  std::unique_ptr<engine::Store> store;
  std::function<void(engine::Engine&)> beforeFrame;
  bool prepared = false;
};

// Writes `text` to `path` whole; false (with the error printed) when it cannot.
bool WriteFile(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  const bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (f && std::fclose(f) != 0) return false;
  if (!ok) std::fprintf(stderr, "error: --record-input: cannot write %s\n", path.c_str());
  return ok;
}

int Run(const Options& o, const char* argv0, LaunchHooks hooks = {}) {
  using namespace engine;
  // A bad script stops the run before anything opens (main prints its "file:line: what").
  std::optional<InputScriptPlayer> script;
  if (!o.inputScript.empty()) script.emplace(LoadInputScript(o.inputScript));
  // Bad content stops the launch with the check's first line, before the save is touched.
  if (!hooks.prepared) {
    std::string root;
    const ContentReport report = CheckContentAt(o, argv0, root);
    if (!report.ok()) {
      const size_t more = report.errors.size() - 1;
      std::fprintf(
          stderr, "error: %s%s\n", report.errors.front().c_str(),
          more ? fmt::format(" (and {} more: --check-content lists them)", more).c_str() : "");
      return 1;
    }
  }
  if (!hooks.prepared && !o.log.empty() && !Log::Get().SetFile(o.log)) {
    std::fprintf(stderr, "error: %s\n", Log::Get().fileError().c_str());
    return 1;
  }
  const std::string savePath = hooks.store          ? std::string("in memory, the autopilot's own")
                               : o.save.empty() ? DefaultSavePath("parkour")
                                                : o.save;
  // Held on the heap: in the browser the page's frame callback runs the game after Run returns.
  auto session = std::make_unique<Session>();
  session->script = std::move(script);
  session->store = hooks.store ? std::move(hooks.store) : OpenSqliteStore(savePath);
#ifdef __EMSCRIPTEN__
  session->store = std::make_unique<WatchedStore>(std::move(session->store));
#endif
  if (o.logSaves) session->store = parkour::AcknowledgeWrites(std::move(session->store));

  // The window outlives the engine: its renderer and sound device need the context and SDL.
#ifdef __EMSCRIPTEN__
  const bool display = true;  // the page's canvas
#else
  const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#endif
  std::unique_ptr<WindowHost>& window = session->window;
  if (!o.headless && display) {
    window = std::make_unique<WindowHost>();
    std::string why;
    if (!window->Open(
            WindowOptions{.width = o.width, .height = o.height, .screenshot = o.screenshot}, why)) {
      Log::Warning(why + ": running headless");
      window.reset();
    }
  }
  if (!window && !o.screenshot.empty())
    Log::Warning("--screenshot needs a window: no screenshot written");

  session->engine = std::make_unique<Engine>(EngineConfig{.seed = o.seed});
  Engine& engine = *session->engine;
  engine.SetStore(session->store.get());
  // Providers belong to the engine they serve; the file is kept to ask at exit whether every
  // event reached it.
  API::LogEvent::FileAnalyticsService* analyticsFile = nullptr;
  if (!o.analyticsOut.empty()) {
    auto file = std::make_unique<API::LogEvent::FileAnalyticsService>(o.analyticsOut);
    analyticsFile = file.get();
    API::LogEvent::AnalyticsService::Install(std::move(file));
  }
  Content& content = SetUpContent(engine, o, argv0);

  const auto* app = content.Load<ApplicationData>("Datas/Application");
  Application& application = engine.application();
  application.productName = app->productName;
  application.identifier = app->identifier;
  application.version = app->version;
  for (const auto& s : app->settings) application.SetSetting(s.key, s.value);
  if (app->physics) engine.Get<Physics>().Apply(*app->physics);

  // Without a log file the debug log is what a headless run shows on the console.
  if (o.log.empty() && o.autopilot.empty()) Log::Get().SetEchoInfo(true);
  if (window) window->SetTitle(application.productName);
  Log::Info(application.productName + " " + application.version + ": content " + content.root() +
            ", save " + savePath);

  if (!o.scene.empty() && !fs::is_regular_file(content.FilePath("Scenes/" + o.scene)))
    throw FatalError("--scene: no scene '" + Printable(o.scene) + "' in " + content.root() +
                     "/Scenes");
#ifdef __EMSCRIPTEN__
  // The page counts the first playable frame from the first world scene that is up.
  session->sceneLoaded = engine.scenes().sceneLoaded.Subscribe([](Scene& scene) {
    EM_ASM({ if (Module.onSceneLoaded) Module.onSceneLoaded(UTF8ToString($0)); },
           scene.name().c_str());
  });
#endif
  WorldLoaderZ::firstSceneOverride = o.scene;
  if (o.navDebug) {
    GameObject* view = GameObject::Create("Nav Debug View");
    view->AddComponent<NavMeshDebugView>();
    GameObject::DontDestroyOnLoad(view);
  }
  engine.scenes().LoadScene(app->firstScene);
  KeltoExtension::GameExtensions::OnGameStart();

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  FrameStats& stats = session->stats;
  const RunLimits limits{o.frames, o.seconds};
  // Before each frame: the script's events of the frame about to run, on both hosts.
  // A person's play, recorded as it comes in (the autopilot keeps its own lines).
  std::optional<InputRecorder>& recorder = session->recorder;
  if (!o.recordInput.empty() && o.autopilot.empty()) recorder.emplace();
  session->beforeFrame = std::move(hooks.beforeFrame);
  const auto beforeFrame = [s = session.get()](Engine& e) {
    if (g_stop) e.Quit(0);
    if (s->script) s->script->Feed(e.input(), e.clocks().frameCount + 1);
    if (s->beforeFrame) s->beforeFrame(e);
    if (s->recorder) s->recorder->Capture(e.input(), e.clocks().frameCount + 1);
#ifdef __EMSCRIPTEN__
    // The browser keeps the save only once synced: what the last frame stored goes now.
    if (static_cast<WatchedStore*>(s->store.get())->TakeWritten()) SyncSave();
#endif
  };
  int code = window ? window->Run(engine, limits, o.stats ? &stats : nullptr, beforeFrame)
                    : HeadlessHost().Run(engine, limits, o.stats ? &stats : nullptr, beforeFrame);
#ifdef __EMSCRIPTEN__
  // The page runs the game from here on, for as long as it is open.
  if (window) {
    g_session = session.release();
    return code;
  }
#endif
  Log::Info(fmt::format("stopped after {} frames, {:.2f} s of game time",
                        engine.clocks().frameCount, engine.clocks().time));
  if (o.stats) std::printf("%s\n", stats.Line().c_str());
  if (recorder && !WriteFile(o.recordInput, recorder->text())) code = 1;
  // The game played on, but a file that was asked for is short (its error is printed).
  if (code == 0 && (!Log::Get().fileError().empty() || (analyticsFile && analyticsFile->failed())))
    code = 1;
  return code;
}

// Plays each chosen room from a fresh launch on a save whose frontier is that room, and prints
// one line a room. A room is finished when the next room's checkpoint (or the world's gate) is
// reached; it fails when the player is lost, dies too often or runs out of frames.
int RunAutopilot(const Options& o, const char* argv0) {
  using namespace engine;
  {
    std::string root;
    const ContentReport report = CheckContentAt(o, argv0, root);
    if (!report.ok()) {
      std::fprintf(stderr, "error: %s\n", report.errors.front().c_str());
      return 1;
    }
  }
  std::vector<autopilot::RoomRun> rooms;
  {
    std::unique_ptr<Store> scratch = MakeMemoryStore();
    Engine engine(EngineConfig{.seed = o.seed});
    engine.SetStore(scratch.get());
    rooms = autopilot::SelectRooms(autopilot::ListRooms(SetUpContent(engine, o, argv0)),
                                   o.autopilot);
  }
  if (rooms.empty()) {
    std::fprintf(stderr,
                 "error: --autopilot: no room '%s' in the worlds (--check-content lists them)\n",
                 Printable(o.autopilot).c_str());
    return 1;
  }
  if (!o.log.empty() && !Log::Get().SetFile(o.log)) {
    std::fprintf(stderr, "error: %s\n", Log::Get().fileError().c_str());
    return 1;
  }
  std::error_code ec;
  if (!o.recordInput.empty() && !fs::is_directory(o.recordInput) &&
      !fs::create_directories(o.recordInput, ec)) {
    std::fprintf(stderr, "error: --record-input: cannot make the folder %s\n",
                 o.recordInput.c_str());
    return 1;
  }
  int failed = 0;
  for (const autopilot::RoomRun& room : rooms) {
    LaunchHooks hooks;
    hooks.store = MakeMemoryStore();
    for (const std::string& key : room.unlocked) hooks.store->SetInt(key, 1);
    hooks.prepared = true;
    autopilot::Autopilot pilot(room.goal);
    hooks.beforeFrame = [&pilot](Engine& e) {
      pilot.BeforeFrame(e);
      if (pilot.done()) e.Quit(0);
    };
    const int code = Run(o, argv0, std::move(hooks));
    const bool finished = pilot.outcome() == autopilot::Outcome::Finished && code == 0;
    std::printf("autopilot %s %s frames=%llu deaths=%d\n", room.room.c_str(),
                finished ? "finished" : "failed",
                static_cast<unsigned long long>(pilot.frames()), pilot.deaths());
    if (!finished && !pilot.reason().empty())
      std::fprintf(stderr, "autopilot %s: %s\n", room.room.c_str(), pilot.reason().c_str());
    std::fflush(stdout);
    if (!finished) ++failed;
    if (!o.recordInput.empty() &&
        !WriteFile((fs::path(o.recordInput) / (room.room + ".txt")).string(),
                   autopilot::FrontierComment(room) + pilot.script()))
      ++failed;
    if (g_stop) break;
  }
  return failed ? 1 : 0;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// The page reads and writes the save through these (its smoke test checks that what was stored
// before a reload is there after it).
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* parkour_get_string(const char* key) {
  static std::string value;
  value = g_session ? g_session->store->GetString(key) : "";
  return value.c_str();
}
EMSCRIPTEN_KEEPALIVE void parkour_set_string(const char* key, const char* value) {
  if (g_session) g_session->store->SetString(key, value);
}
// "x y z" of the player's feet, "" with no player in a world: the smoke test checks a drag walks.
EMSCRIPTEN_KEEPALIVE const char* parkour_player_position() {
  static std::string text;
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  PlayerZ* player = gm ? gm->player.Get() : nullptr;
  if (!player) return "";
  const engine::Vector3 p = player->FeetPosition();
  text = fmt::format("{:.3f} {:.3f} {:.3f}", p.x, p.y, p.z);
  return text.c_str();
}
}
#endif

int main(int argc, char** argv) {
  Options o;
  try {
    o = parkour::ParseOptions(argc > 0 ? argc - 1 : 0, argc > 0 ? argv + 1 : argv);
  } catch (const parkour::OptionError& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return 1;
  }
  if (o.help) {
    std::printf("%s", parkour::OptionsHelp().c_str());
    return 0;
  }
  try {
    // A program started with no argv[0] still finds its content from the working folder.
    const char* self = argc > 0 ? argv[0] : "parkour";
    if (o.checkContent) return CheckContent(o, self);
    return o.autopilot.empty() ? Run(o, self) : RunAutopilot(o, self);
  } catch (const std::exception& e) {
    // Bad content, an unusable save, or anything else nothing below could absorb: one line, a
    // non-zero code, never an abort.
    std::fprintf(stderr, "error: %s\n", e.what());
    return 1;
  }
}
