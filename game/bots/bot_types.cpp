/*
 * Makes the bots' types known to the content registry, each under its C++ name without the
 * namespace. One function does it all, in four kinds of call: enums with their value names, plain
 * structs, a data type and components. The enums ClimbLinkType and SuicideType are registered
 * ahead of the components that hold them, ClimbLink and BotSuicidePoint. Nothing is kept here
 * between calls; the registry holds the result.
 */
#include "game/bots/bot_types.h"

#include "engine/content/type_registry.h"
#include "game/bots/agent_controller.h"
#include "game/bots/area_point_group.h"
#include "game/bots/bot_boost_speed.h"
#include "game/bots/bot_move_point_z.h"
#include "game/bots/bot_name_label.h"
#include "game/bots/bot_suicide_point.h"
#include "game/bots/jumper_bot_manager_z.h"
#include "game/bots/parkour_area.h"
#include "game/bots/parkour_area_manager.h"
#include "game/bots/parkour_bot_manager.h"
#include "game/bots/climb_link.h"
#include "game/bots/jumper_bot_z.h"
#include "game/bots/navmesh_agent_c_controller_z.h"
#include "game/bots/off_mesh_link_extension.h"

void RegisterBotTypes() {
  using engine::TypeRegistry;
  // The numbers repeat the enumerators' values in climb_link.h, where Normal is 0 and Lader is 1,
  // so a change on either side has to be made on the other.
  TypeRegistry::RegisterEnum<NPBot::ClimbLinkType>("ClimbLinkType",
                                                   {{"Normal", 0}, {"Lader", 1}});
  TypeRegistry::RegisterComponent<NPBot::AgentController>("AgentController");
  TypeRegistry::RegisterComponent<NPBot::NavmeshAgentCControllerZ>("NavmeshAgentCControllerZ");
  TypeRegistry::RegisterComponent<NPBot::OffMeshLinkExtension>("OffMeshLinkExtension");
  TypeRegistry::RegisterComponent<NPBot::ClimbLink>("ClimbLink");
  TypeRegistry::RegisterComponent<NPBot::BotMovePointZ>("BotMovePointZ");
  TypeRegistry::RegisterComponent<NPBot::AreaPath>("AreaPath");
  TypeRegistry::RegisterComponent<NPBot::JumperBotZ>("JumperBotZ");
  TypeRegistry::RegisterEnum<NPBot::ParkourTestType>("ParkourTestType",
                                                     {{"PathFinding", 0}, {"Suicide", 1}});
  // BotSuicidePoint also reflects its suicideType field as "SuicideType". That is a field name and
  // this is a type name, so renaming one does not rename the other.
  TypeRegistry::RegisterEnum<NPBot::SuicideType>("SuicideType", {{"Fall", 0}, {"Crash", 1}});
  TypeRegistry::RegisterStruct<NPBot::ParkourBotConfigs>("ParkourBotConfigs");
  TypeRegistry::RegisterStruct<NPBot::BotStartConfig>("BotStartConfig");
  TypeRegistry::RegisterStruct<NPBot::AreaIndex>("AreaIndex");
  TypeRegistry::RegisterData<NPBot::NameDatas>("NameDatas");
  TypeRegistry::RegisterComponent<NPBot::BotSuicidePoint>("BotSuicidePoint");
  TypeRegistry::RegisterComponent<NPBot::AreaPointGroup>("AreaPointGroup");
  TypeRegistry::RegisterComponent<NPBot::ParkourArea>("ParkourArea");
  TypeRegistry::RegisterComponent<NPBot::ParkourAreaManager>("ParkourAreaManager");
  TypeRegistry::RegisterComponent<NPBot::BotBoostSpeed>("BotBoostSpeed");
  TypeRegistry::RegisterComponent<NPBot::BotNameLabel>("BotNameLabel");
  TypeRegistry::RegisterComponent<NPBot::BotNamePoint>("BotNamePoint");
  TypeRegistry::RegisterComponent<NPBot::ParkourBotManager>("ParkourBotManager");
  TypeRegistry::RegisterComponent<NPBot::JumperBotManagerZ>("JumperBotManagerZ");
}
