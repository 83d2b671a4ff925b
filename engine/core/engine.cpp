/*
 * Runs an engine frame by frame and tracks which engine the process is working with. Globals hold
 * the current engine and a linked stack of live ones; the constructor pushes onto it and the
 * destructor unlinks, in whatever order engines die. Step makes its engine current, advances the
 * clocks, then alternates world hooks with system phases, leaving destroys and scene loading to
 * the end.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
Engine* g_newest = nullptr;  // top of the live engines, newest first through below_
}  // namespace

// The handle table switches together with the engine, so Ref lookups resolve against the objects
// of the current one.
void Engine::MakeCurrent(Engine* engine) {
  g_current = engine;
  HandleTable::current_ = engine ? &engine->handles_ : nullptr;
}

Engine::CurrentScope::CurrentScope(Engine& engine) : previous_(g_current) { MakeCurrent(&engine); }
// Also on a throw out of the frame.
Engine::CurrentScope::~CurrentScope() { MakeCurrent(previous_); }

Engine::Engine(const EngineConfig& config) {
  below_ = g_newest;
  g_newest = this;
  MakeCurrent(this);
  clocks_.fixedDeltaTime = config.fixedDeltaTime;
  random_.Seed(config.seed);
  tasks_ = std::make_unique<Scheduler>(clocks_);
  world_ = std::make_unique<World>(*this);
  scenes_ = std::make_unique<SceneManager>(*world_);
}

Engine::~Engine() {
  Engine* const wasCurrent = g_current;
  // Teardown runs as this engine: OnDestroy hooks reach it through Current().
  MakeCurrent(this);
  // Objects first, while scenes, systems and tasks still answer their OnDestroy.
  world_->DestroyAll();
  // The scene manager was built on the world, so it goes first.
  scenes_.reset();
  world_.reset();
  runOrder_.clear();
  systems_.clear();
  bySlot_.clear();
  tasks_->StopAll();
  tasks_.reset();
  // Out of the stack of live engines, wherever it stands in it.
  for (Engine** p = &g_newest; *p; p = &(*p)->below_) {
    if (*p == this) {
      *p = below_;
      break;
    }
  }
  // If the dying engine was current, the newest survivor takes over, or null when none is left.
  MakeCurrent(wasCurrent != this ? wasCurrent : g_newest);
}

Engine& Engine::Current() {
  if (!g_current) throw FatalError("no engine is running");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

uint32_t Engine::NextSystemSlot() {
  static uint32_t next = 0;
  return next++;
}

void Engine::Quit(int exitCode) {
  // The first exit code wins; later calls leave it.
  if (!quit_) exitCode_ = exitCode;
  quit_ = true;
}

void Engine::SystemsChanged() {
  // Rebuilding now would invalidate the iterators of the loop in RunSystems, so the list is only
  // marked stale.
  if (runningPhase_ > 0) {
    runOrderStale_ = true;
    return;
  }
  runOrder_.clear();
  for (auto& system : systems_) runOrder_.push_back(system.get());
  std::stable_sort(runOrder_.begin(), runOrder_.end(),
                   [](System* a, System* b) { return a->order() < b->order(); });
  runOrderStale_ = false;
}

template <class F>
void Engine::RunSystems(F&& phase) {
  struct Running {
    Engine& e;
    explicit Running(Engine& engine) : e(engine) { ++e.runningPhase_; }
    ~Running() {
      // The count allows for nested phases: only the outermost one rebuilds the order, and as a
      // destructor it does so after a throw too.
      if (--e.runningPhase_ == 0 && e.runOrderStale_) e.SystemsChanged();
    }
  } running(*this);
  for (System* s : runOrder_) phase(*s);
}

void Engine::Step(double realDelta) {
  CurrentScope current(*this);
  Clocks& c = clocks_;
  if (realDelta < 0) realDelta = 0;
  c.unscaledDeltaTime = realDelta;
  c.unscaledTime += realDelta;
  // The cap applies before the scale: 0.5 s real with a cap of 0.1 and a scale of 2 gives 0.2 s of
  // game time.
  const double gameDelta = std::min(realDelta, c.maximumDeltaTime) * c.timeScale;
  c.frameDeltaTime = gameDelta;
  ++c.frameCount;

  // 1. input
  input_.BeginFrame(static_cast<float>(realDelta));
  RunSystems([](System& s) { s.InputDispatch(); });

  // 2. fixed steps
  c.fixedAccumulator += gameDelta;
  c.inFixedStep = true;
  c.deltaTime = c.fixedDeltaTime;
  // From an empty accumulator, a game delta of 0.05 with a 0.02 step runs two steps and carries
  // 0.01 to the next frame. The tolerance keeps rounding from delaying a step that is due; the
  // zero check prevents an endless loop.
  while (c.fixedDeltaTime > 0 && c.fixedAccumulator + 1e-9 >= c.fixedDeltaTime) {
    c.fixedAccumulator -= c.fixedDeltaTime;
    c.fixedTime += c.fixedDeltaTime;
    world_->RunFixedUpdate();
    RunSystems([&](System& s) { s.FixedStep(c.fixedDeltaTime); });
  }
  c.inFixedStep = false;

  // 3. Start, Update
  c.time += gameDelta;
  // Hooks from here on read the frame's delta, where FixedUpdate read the fixed step.
  c.deltaTime = gameDelta;
  world_->RunStarts();
  world_->RunUpdate();

  // 4. tasks, tweens
  tasks_->Tick();
  RunSystems([](System& s) { s.AfterTasks(); });

  // 5. LateUpdate, render
  world_->RunLateUpdate();
  RunSystems([](System& s) { s.Render(); });

  // 6. end of frame
  RunSystems([](System& s) { s.EndFrame(); });
  input_.EndFrame();
  world_->FlushDestroys();
  scenes_->Progress(c.frameCount);
}

// Clocks seen from anywhere.
Clocks& Time::clocks() { return Engine::Current().clocks(); }
float Time::time() { return static_cast<float>(clocks().time); }
float Time::deltaTime() { return static_cast<float>(clocks().deltaTime); }
float Time::unscaledTime() { return static_cast<float>(clocks().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(clocks().unscaledDeltaTime); }
float Time::fixedTime() { return static_cast<float>(clocks().fixedTime); }
float Time::fixedDeltaTime() { return static_cast<float>(clocks().fixedDeltaTime); }
float Time::timeScale() { return clocks().timeScale; }
void Time::SetTimeScale(float s) { clocks().timeScale = s < 0 ? 0 : s; }
uint64_t Time::frameCount() { return clocks().frameCount; }

}  // namespace engine
