/*
 * Turns the player's entry into a world change: listeners hear of the entry first, then the target
 * world is marked unlocked, and its load is handed to the flash screen or, when that screen does
 * not open, run at once.
 */
#include "game/flow/world_gate_z.h"

#include "engine/content/reflector.h"
#include "game/flow/data/world_data_z.h"
#include "game/flow/flow_screens.h"
#include "game/flow/world_loader_z.h"
#include "gui/gui_controller.h"

void WorldGateZ::Reflect(engine::Reflector<WorldGateZ>& r) {
  r.Field("worldData", &WorldGateZ::worldData);
}

void WorldGateZ::OnPlayerEnter(PlayerZ&) {
  // Raised before the null check, so listeners also hear of a gate without a world and must accept
  // null.
  OnEntered(worldData);
  if (!worldData) return;
  worldData->SetIsUnlocked(true);
  WorldDataZ* world = worldData;
  CoverScreenZ* flash =
      KeltoExtension::GUI::GUIController::Ins()->Open<CoverScreenZ>(FlowScreens::kFlash);
  // The gate's scene is replaced by the load: nothing here may be touched afterwards.
  auto load = [world] {
    if (WorldLoaderZ* loader = WorldLoaderZ::Ins()) loader->LoadWorld(world);
  };
  if (flash)
    flash->Fade(load);
  else
    load();
}
