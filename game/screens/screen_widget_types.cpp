/*
 * Enters the play screen's widget classes and the currency buttons in the engine's type registry,
 * each under a fixed text name.
 */
#include "game/screens/screen_widget_types.h"

#include "engine/content/type_registry.h"
#include "game/screens/booster_button_z.h"
#include "game/screens/boss_hp_bar_z.h"
#include "game/screens/buy_button_z.h"
#include "game/screens/count_down_z.h"
#include "game/screens/inventory_ui_z.h"
#include "game/screens/rank_ui.h"
#include "game/screens/reward_button_z.h"

// The list is written by hand: a class gets no entry from having a Reflect method, so a widget
// added to this group needs its own line. The names are plain strings that the compiler doesn't
// compare with the classes, so when renaming a class, check the content that refers to the old
// name.
void RegisterScreenWidgetTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterComponent<RewardButtonZ>("RewardButtonZ");
  TypeRegistry::RegisterComponent<BuyButtonZ>("BuyButtonZ");
  TypeRegistry::RegisterComponent<CountDownGroupZ>("CountDownGroupZ");
  TypeRegistry::RegisterComponent<TimeCounterZ>("TimeCounterZ");
  TypeRegistry::RegisterComponent<TimeDisplayZ>("TimeDisplayZ");
  TypeRegistry::RegisterComponent<TMPCountdownZ>("TMPCountdownZ");
  TypeRegistry::RegisterComponent<InventoryItemUIZ>("InventoryItemUIZ");
  TypeRegistry::RegisterComponent<InventoryUIZ>("InventoryUIZ");
  TypeRegistry::RegisterComponent<BoosterButtonZ>("BoosterButtonZ");
  TypeRegistry::RegisterComponent<BoosterCountDownZ>("BoosterCountDownZ");
  TypeRegistry::RegisterComponent<RankItem>("RankItem");
  TypeRegistry::RegisterComponent<ListRankItem>("ListRankItem");
  TypeRegistry::RegisterComponent<ConnectText>("ConnectText");
  TypeRegistry::RegisterComponent<RankUI>("RankUI");
  TypeRegistry::RegisterComponent<BossHPBarZ>("BossHPBarZ");
}
