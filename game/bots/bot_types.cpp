#include "game/bots/bot_types.h"

#include "engine/content/type_registry.h"
#include "game/bots/agent_controller.h"
#include "game/bots/bot_move_point_z.h"
#include "game/bots/climb_link.h"
#include "game/bots/jumper_bot_z.h"
#include "game/bots/navmesh_agent_c_controller_z.h"
#include "game/bots/off_mesh_link_extension.h"

void RegisterBotTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterEnum<NPBot::ClimbLinkType>("ClimbLinkType",
                                                   {{"Normal", 0}, {"Lader", 1}});
  TypeRegistry::RegisterComponent<NPBot::AgentController>("AgentController");
  TypeRegistry::RegisterComponent<NPBot::NavmeshAgentCControllerZ>("NavmeshAgentCControllerZ");
  TypeRegistry::RegisterComponent<NPBot::OffMeshLinkExtension>("OffMeshLinkExtension");
  TypeRegistry::RegisterComponent<NPBot::ClimbLink>("ClimbLink");
  TypeRegistry::RegisterComponent<NPBot::BotMovePointZ>("BotMovePointZ");
  TypeRegistry::RegisterComponent<NPBot::AreaPath>("AreaPath");
  TypeRegistry::RegisterComponent<NPBot::JumperBotZ>("JumperBotZ");
}
