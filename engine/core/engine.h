#pragma once
// The engine: world, scenes, clocks, tasks, input and the systems, stepped one frame at a time
// by a host. Constructing one makes it the current engine until it is destroyed; Step makes it
// current for the frame and gives the previous one back afterwards, so engines in one process
// can be stepped in turn and never see each other's objects.
//
// Frame order:
//   1. input (fed by the host before Step), System::InputDispatch
//   2. fixed steps on the accumulated game time: FixedUpdate, System::FixedStep
//   3. Start of components new since the last frame, Update
//   4. timed tasks resume, System::AfterTasks (tweens)
//   5. LateUpdate, System::Render
//   6. System::EndFrame, one-frame input flags cleared, deferred destroys, scene-load progress
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/error.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/system.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

class Store;

struct EngineConfig {
  double fixedDeltaTime = 0.02;
  uint64_t seed = 1;
};

class Engine {
 public:
  explicit Engine(const EngineConfig& config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // Makes an engine current for a scope (as Step does for its frame), for work on it between
  // frames; the engine current before comes back at the end of the scope.
  class CurrentScope {
   public:
    explicit CurrentScope(Engine& engine);
    ~CurrentScope();
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

   private:
    Engine* previous_;
  };

  // One frame; `realDeltaSeconds` is the real time since the previous frame.
  void Step(double realDeltaSeconds);

  World& world() { return *world_; }
  HandleTable& handles() { return handles_; }
  Random& random() { return random_; }
  SceneManager& scenes() { return *scenes_; }
  Scheduler& tasks() { return *tasks_; }
  Clocks& clocks() { return clocks_; }
  Input& input() { return input_; }
  Application& application() { return application_; }
  // The stored settings that Prefs reaches while this engine is current; not owned, and it
  // must outlive the engine.
  void SetStore(Store* store) { store_ = store; }
  Store* store() const { return store_; }

  // The system of type S, created on first use (given this engine when S takes one). One
  // lookup by the type's number: hot paths reach their system every frame.
  template <class S>
  S& Get() {
    if (S* found = Find<S>()) return *found;
    std::unique_ptr<S> owned;
    if constexpr (std::is_constructible_v<S, Engine&>)
      owned = std::make_unique<S>(*this);
    else
      owned = std::make_unique<S>();
    S& ref = *owned;
    const uint32_t slot = SystemSlot<S>();
    if (slot >= bySlot_.size()) bySlot_.resize(slot + 1, nullptr);
    bySlot_[slot] = &ref;
    systems_.push_back(std::move(owned));
    SystemsChanged();
    return ref;
  }
  template <class S>
  S* Find() {
    const uint32_t slot = SystemSlot<S>();
    return slot < bySlot_.size() ? static_cast<S*>(bySlot_[slot]) : nullptr;
  }

  void Quit(int exitCode = 0);
  bool quitRequested() const { return quit_; }
  int exitCode() const { return exitCode_; }

 private:
  static void MakeCurrent(Engine* engine);

  // First, so every handle outlives the objects that hand it out.
  HandleTable handles_;
  Random random_;
  Application application_;
  Clocks clocks_;
  Input input_;
  Store* store_ = nullptr;
  std::unique_ptr<Scheduler> tasks_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  // A system created from inside a phase joins the run order after that phase.
  void SystemsChanged();
  template <class F>
  void RunSystems(F&& phase);

  // A number per system type, handed out once in the process: a constant of the program.
  static uint32_t NextSystemSlot();
  template <class S>
  static uint32_t SystemSlot() {
    static const uint32_t slot = NextSystemSlot();
    return slot;
  }
  std::vector<std::unique_ptr<System>> systems_;  // in creation order
  std::vector<System*> bySlot_;                   // by SystemSlot
  std::vector<System*> runOrder_;  // by order(), then creation
  int runningPhase_ = 0;
  bool runOrderStale_ = false;
  Engine* below_ = nullptr;  // the engine made before this one that is still alive
  bool quit_ = false;
  int exitCode_ = 0;
};

}  // namespace engine
