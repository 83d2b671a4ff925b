#pragma once
// Boots the shipped game in a bench's engine as a launch does (types, content, physics, the first
// scene) and runs it until the player can play, so each bench measures from a real session.
#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "engine/render/render_settings.h"
#include "engine/store/store.h"
#include "game/flow/application_data.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/player_z.h"
#include "game/register_types.h"
#include "kit/game_extensions.h"

namespace bench {

inline PlayerZ* CurrentPlayer() {
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  return gm ? gm->player.Get() : nullptr;
}

// The player once active, or null when the game never got there.
inline PlayerZ* BootShippedGame(engine::Engine& engine, engine::Store& store,
                                const char* contentRoot) {
  engine.SetStore(&store);
  engine.Get<engine::SceneRenderSettings>();
  RegisterAllTypes();
  engine::Content& content = engine.Get<engine::Content>();
  content.SetRoot(contentRoot);
  const auto* app = content.Load<ApplicationData>("Datas/Application");
  if (app->physics) engine.Get<engine::Physics>().Apply(*app->physics);
  engine.scenes().LoadScene(app->firstScene);
  KeltoExtension::GameExtensions::OnGameStart();
  for (int i = 0; i < 600 && !(CurrentPlayer() && CurrentPlayer()->IsActivated); ++i)
    engine.Step(1.0 / 60);
  return CurrentPlayer();
}

}  // namespace bench
