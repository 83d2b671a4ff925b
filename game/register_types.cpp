/*
 * Calls the registration functions in one fixed sequence: the engine's modules, the kit, its
 * screens and audio manager, the services, then the game.
 */
#include "game/register_types.h"

#include "audio/audio_manager_types.h"
#include "engine/anim/anim_types.h"
#include "engine/audio/audio_types.h"
#include "engine/nav/nav_types_registry.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"
#include "game/game_types.h"
#include "gui/gui_types.h"
#include "kit/kit_types.h"
#include "services/service_types.h"

// Names no type itself; a new module with its own registration function needs a call here.
void RegisterAllTypes() {
  engine::RegisterPhysicsTypes();
  engine::RegisterRenderTypes();
  engine::ui::RegisterUiTypes();
  engine::RegisterAudioTypes();
  engine::RegisterAnimTypes();
  engine::RegisterNavTypes();
  KeltoExtension::RegisterKitTypes();
  KeltoExtension::GUI::RegisterGuiTypes();
  KeltoExtension::RegisterAudioManagerTypes();
  API::RegisterServiceTypes();
  RegisterGameTypes();
}
