/*
 * Gives the content registry a name for each type listed here, so that content can refer to the
 * game's classes by string. One call does it all: data assets and settings first, then the
 * components of the session and the player, then the screens with their parts. After that, one
 * function per area adds the types of camera, input, player controller, graphic, level, bots,
 * boosters, enemies and items. Nothing is returned and no state is kept here; the result lives in
 * the registry.
 */
#include "game/game_types.h"

#include "engine/content/type_registry.h"
#include "game/autopilot/autopilot_link.h"
#include "game/boosters/booster_types_z.h"
#include "game/flow/app_manager_z.h"
#include "game/flow/app_remote_datas_z.h"
#include "game/flow/application_data.h"
#include "game/flow/booster_manager_z.h"
#include "game/flow/booster_z.h"
#include "game/flow/check_point_manager_z.h"
#include "game/flow/check_point_z.h"
#include "game/flow/data/flow_data_types.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/end_gate_z.h"
#include "game/flow/game_configs_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/flow/theme_group_z.h"
#include "game/flow/world_music_z.h"
#include "game/flow/world_gate_z.h"
#include "game/flow/world_loader_z.h"
#include "game/player/graphic/character_graphic_z.h"
#include "game/player/player_trigger_manager_z.h"
#include "game/player/player_z.h"
#include "game/screens/bonus_pointer_z.h"
#include "game/screens/check_point_cgui_z.h"
#include "game/screens/check_point_gui_z.h"
#include "game/screens/check_point_item_z.h"
#include "game/screens/coin_bar_z.h"
#include "game/screens/complete_game_gui_z.h"
#include "game/screens/currency_gui_z.h"
#include "game/screens/flash_gui_z.h"
#include "game/screens/gift_gui_z.h"
#include "game/screens/list_check_point_item_z.h"
#include "game/screens/load_world_gui_z.h"
#include "game/screens/lose_gui_z.h"
#include "game/screens/map_button_z.h"
#include "game/screens/map_gui_z.h"
#include "game/screens/moving_tutorial_z.h"
#include "game/screens/play_gui_z.h"
#include "game/screens/restart_game_gui_z.h"
#include "game/screens/screen_widget_types.h"
#include "game/screens/rip_gui_z.h"
#include "game/screens/save_game_gui_z.h"
#include "game/screens/setting_group_z.h"
#include "game/screens/setting_gui_z.h"
#include "game/screens/select_skin_list_z.h"
#include "game/screens/skin_gui_z.h"
#include "game/screens/skin_item_z.h"
#include "game/screens/stage_progress_ui_z.h"
#include "game/screens/start_gui_z.h"
#include "game/screens/take_damage_effect_z.h"
#include "gui/gui_types.h"
// Player controller, volumes and carried items.
#include "game/player/player_types_z.h"
// Player input.
#include "game/player/input/input_types.h"
// Player camera.
#include "game/player/camera/camera_types_z.h"
// Player graphic.
#include "game/player/graphic/graphic_types_z.h"
// Level mechanisms.
#include "game/level/level_types.h"
// Bots.
#include "game/bots/bot_types.h"
#include "game/enemies/enemy_types.h"
// Carried items, interactables, counted resources.
#include "game/items/items_types.h"

// Each string is written by hand next to its class and is not derived from it. Renaming a class
// therefore leaves the registered name as it was, while changing the string breaks content that
// still uses the old one.
void RegisterGameTypes() {
  using engine::TypeRegistry;
  using KeltoExtension::GUI::RegisterScreen;
  RegisterFlowDataTypes();
  // A plain struct, registered through its own call; the three types after it go in as data
  // assets.
  TypeRegistry::RegisterStruct<ApplicationSetting>("ApplicationSetting");
  TypeRegistry::RegisterData<ApplicationData>("ApplicationData");
  TypeRegistry::RegisterData<GameAudioConfigZ>("GameAudioConfigZ");
  TypeRegistry::RegisterData<GameConfigsZ>("GameConfigsZ");

  // Content names map to numbers here: "Jump" gives 0 and "Walk" gives 1. The pairs are a separate
  // list from the C++ enum, so a change to the enumerators has to be repeated here.
  TypeRegistry::RegisterEnum<AutopilotMove>("AutopilotMove", {{"Jump", 0}, {"Walk", 1}});
  TypeRegistry::RegisterComponent<AutopilotLink>("AutopilotLink");
  TypeRegistry::RegisterComponent<AppManagerZ>("AppManagerZ");
  TypeRegistry::RegisterComponent<DataManagerZ>("DataManagerZ");
  // Singletons such as WorldLoaderZ and GameplayManagerZ, which code reaches through Ins(), are
  // registered in the same way as ordinary scene components such as ThemeGroupZ.
  TypeRegistry::RegisterComponent<WorldLoaderZ>("WorldLoaderZ");
  TypeRegistry::RegisterComponent<GameplayManagerZ>("GameplayManagerZ");
  TypeRegistry::RegisterComponent<AppRemoteDatasZ>("AppRemoteDatasZ");
  TypeRegistry::RegisterComponent<ThemeGroupZ>("ThemeGroupZ");
  TypeRegistry::RegisterComponent<WorldMusicZ>("WorldMusicZ");
  TypeRegistry::RegisterComponent<BoosterManagerZ>("BoosterManagerZ");
  TypeRegistry::RegisterComponent<CheckPointZ>("CheckPointZ");
  TypeRegistry::RegisterComponent<CheckPointManagerZ>("CheckPointManagerZ");
  // Only the concrete class is named. That it also implements IPlayerEnterTriggerZ is not part of
  // the registration.
  TypeRegistry::RegisterComponent<WorldGateZ>("WorldGateZ");
  TypeRegistry::RegisterComponent<EndGateZ>("EndGateZ");
  // The class comes from the screens folder but is registered here with the checkpoint components,
  // so look for it in this block and not among the screens below.
  TypeRegistry::RegisterComponent<CheckPointItemZ>("CheckPointItemZ");

  TypeRegistry::RegisterComponent<PlayerZ>("PlayerZ");
  TypeRegistry::RegisterComponent<PlayerTriggerManagerZ>("PlayerTriggerManagerZ");
  TypeRegistry::RegisterComponent<CharacterGraphicZ>("CharacterGraphicZ");

  // Whole screens go through RegisterScreen from the GUI kit. The smaller parts between them, such
  // as CoinBarZ or MapButtonZ, are plain components, so choose the call by what the class is and
  // not by its neighbours.
  RegisterScreen<PlayGUIZ>("PlayGUIZ");
  // The qualified name reaches the same registry as the using declaration above; the two spellings
  // do not differ in effect.
  engine::TypeRegistry::RegisterComponent<CoinBarZ>("CoinBarZ");
  engine::TypeRegistry::RegisterComponent<BonusPointerZ>("BonusPointerZ");
  RegisterScreen<CurrencyGUIZ>("CurrencyGUIZ");
  RegisterScreen<MapGUIZ>("MapGUIZ");
  engine::TypeRegistry::RegisterComponent<MapButtonZ>("MapButtonZ");
  engine::TypeRegistry::RegisterComponent<ListCheckPointItemZ>("ListCheckPointItemZ");
  RegisterScreen<CheckPointGUIZ>("CheckPointGUIZ");
  RegisterScreen<CompleteGameGUIZ>("CompleteGameGUIZ");
  engine::TypeRegistry::RegisterComponent<StageProgressUIZ>("StageProgressUIZ");
  engine::TypeRegistry::RegisterComponent<MovingTutorialZ>("MovingTutorialZ");
  RegisterScreen<LoadWorldGUIZ>("LoadWorldGUIZ");
  // ReviveGUIZ and SkipGUIZ have no include named after them: one of the headers above declares
  // them, so an include that looks unused may still be needed. The same holds for SelectViewGUIZ
  // and CheatingGroupZ.
  RegisterScreen<ReviveGUIZ>("ReviveGUIZ");
  RegisterScreen<SkipGUIZ>("SkipGUIZ");
  RegisterScreen<RipGUIZ>("RipGUIZ");
  RegisterScreen<RestartGameGUIZ>("RestartGameGUIZ");
  RegisterScreen<GiftGUIZ>("GiftGUIZ");
  RegisterScreen<LoseGUIZ>("LoseGUIZ");
  engine::TypeRegistry::RegisterComponent<TakeDamageEffectZ>("TakeDamageEffectZ");
  RegisterScreen<FlashGUIZ>("FlashGUIZ");
  // A different class from CheckPointGUIZ above, with a header of its own. The names are one
  // letter apart, so take care not to merge the two lines as duplicates.
  RegisterScreen<CheckPointCGUIZ>("CheckPointCGUIZ");
  RegisterScreen<SkinGUIZ>("SkinGUIZ");
  engine::TypeRegistry::RegisterComponent<SkinItemZ>("SkinItemZ");
  engine::TypeRegistry::RegisterComponent<SelectSkinListZ>("SelectSkinListZ");
  RegisterScreen<SettingGUIZ>("SettingGUIZ");
  RegisterScreen<StartGUIZ>("StartGUIZ");
  RegisterScreen<SelectViewGUIZ>("SelectViewGUIZ");
  engine::TypeRegistry::RegisterComponent<SettingGroupZ>("SettingGroupZ");
  engine::TypeRegistry::RegisterComponent<CheatingGroupZ>("CheatingGroupZ");
  // From here on the work is handed to one function per area. A type that such a function
  // registers needs no line of its own here.
  RegisterScreenWidgetTypes();

  // Player camera: the rig and the view points.
  RegisterPlayerCameraTypes();

  // Player input: the touch controls and the input manager.
  RegisterPlayerInputTypes();

  // Player controller: movement asset, trigger volumes, the items it carries.
  RegisterPlayerTypes();

  // Player graphic: the character's models, animator, fades, hats and sounds.
  RegisterPlayerGraphicTypes();

  // Level mechanisms: platforms, carriers, togglers, traps.
  RegisterLevelTypes();
  // Bots: navigation agents and the markers on level objects.
  RegisterBotTypes();

  // Boosters, their pickup points and coins.
  RegisterBoosterTypes();
  // Enemies: guards, bombers and the staging around them; creatures.
  RegisterEnemyTypes();

  // Carried items, interactables, counted resources.
  RegisterItemTypes();
}
