#pragma once
// Loads world scenes (and the home scene) in place of the current one, around the player.
#include <functional>
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "kit/singleton.h"

class WorldDataZ;

class WorldLoaderZ : public KeltoExtension::Singleton<WorldLoaderZ> {
 public:
  static constexpr const char* kHomeScene = "HomeScene";

  // A course or tool scene played in place of the first world loaded (`parkour --scene`); the
  // scene already playing is not loaded again.
  static inline std::string firstSceneOverride;

  bool IsInitialized = false;
  WorldDataZ* currentWorld = nullptr;

  static inline engine::Event<> OnLoadedNewWorld;
  static inline engine::Event<WorldDataZ*> OnLoadWorldComplete;
  static inline engine::Event<> OnLoadWorldStart;

  static void Reflect(engine::Reflector<WorldLoaderZ>& r);

  void LoadWorld(WorldDataZ* world, std::function<void()> finish = {});
  void LoadHomeScene(std::function<void()> finish = {});

 private:
  engine::Task LoadWorldTask(WorldDataZ* world, std::function<void()> finish);
  engine::Task LoadHomeTask(std::function<void()> finish);
};
