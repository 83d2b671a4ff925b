/*
 * Replaces the playing scene with a world's scene or the home scene. The public calls only start a
 * coroutine and return, so callers learn of the end through the finish callback or the static
 * events. A world load switches the player off, waits for the scene, looks the player up again and
 * switches it on before anyone is told. IsInitialized, shared by both paths, keeps the loading
 * screen out of the first load.
 */
#include "game/flow/world_loader_z.h"

#include <utility>

#include "engine/content/reflector.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/flow/data/world_data_z.h"
#include "game/flow/flow_screens.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/player_z.h"
#include "gui/gui_controller.h"

using KeltoExtension::GUI::GUIController;

void WorldLoaderZ::Reflect(engine::Reflector<WorldLoaderZ>&) {}

void WorldLoaderZ::LoadWorld(WorldDataZ* world, std::function<void()> finish) {
  if (!world) return;
  StartTask(LoadWorldTask(world, std::move(finish)));
}

void WorldLoaderZ::LoadHomeScene(std::function<void()> finish) {
  StartTask(LoadHomeTask(std::move(finish)));
}

engine::Task WorldLoaderZ::LoadWorldTask(WorldDataZ* world, std::function<void()> finish) {
  OnLoadWorldStart();
  engine::Log::Info("Load World: " + world->ID);
  currentWorld = world;
  GameplayManagerZ* gameplay = GameplayManagerZ::Ins();
  PlayerZ* player = gameplay ? gameplay->player.Get() : nullptr;
  if (player) player->IsActivated = false;
  if (gameplay) gameplay->ResetPlayerParent();
  // False during the first load, so the loading screen is neither opened here nor closed below.
  if (IsInitialized) GUIController::Ins()->Open(FlowScreens::kLoadWorld);
  co_await engine::WaitRealtime(1);

  // The world's checkpoint manager places the player while the scene starts.
  std::string scene = world->Name;
  engine::SceneManager& scenes = engine::Engine::Current().scenes();
  // The exchange empties the override as it reads it, so a later load goes back to the world's own
  // scene name.
  if (std::string wanted = std::exchange(firstSceneOverride, {}); !wanted.empty()) {
    // The scene playing now (the first scene) loaded again would start the game a second time.
    const engine::Scene* active = scenes.activeScene();
    if (active && active->name() == wanted)
      engine::Log::Info(wanted + " is playing already: loading " + scene);
    else
      scene = std::move(wanted);
  }
  auto op = scenes.LoadSceneAsync(scene);
  // A raw pointer in the predicate: GCC 12 destroys a shared_ptr captured there twice.
  const engine::SceneLoadOperation* loading = op.get();
  // The raw pointer stays valid because op lives in the coroutine frame until the task ends.
  co_await engine::WaitUntil([loading] { return loading->isDone; });
  co_await engine::WaitRealtime(1);

  if (IsInitialized) GUIController::Ins()->Close(FlowScreens::kLoadWorld);
  // Fetched again because the scene changed during the waits, and the pointers taken before them
  // may be stale.
  gameplay = GameplayManagerZ::Ins();
  player = gameplay ? gameplay->player.Get() : nullptr;
  if (player) player->IsActivated = true;
  IsInitialized = true;
  // The player is active and IsInitialized is set before the callback and both events run, in this
  // order.
  if (finish) finish();
  OnLoadedNewWorld();
  OnLoadWorldComplete(world);
  if (player) player->OffSwimming();
  engine::Log::Info("loaded world");
}

engine::Task WorldLoaderZ::LoadHomeTask(std::function<void()> finish) {
  OnLoadWorldStart();
  auto op = engine::Engine::Current().scenes().LoadSceneAsync(kHomeScene);
  const engine::SceneLoadOperation* loading = op.get();
  if (IsInitialized) GUIController::Ins()->Open(FlowScreens::kLoadWorld);
  co_await engine::WaitUntil([loading] { return loading->isDone; });
  co_await engine::WaitRealtime(1);
  if (IsInitialized) GUIController::Ins()->Close(FlowScreens::kLoadWorld);
  if (finish) finish();
  OnLoadedNewWorld();
  // Set after the callback and the event here, unlike in LoadWorldTask: during a first home load
  // they still see false.
  IsInitialized = true;
}
