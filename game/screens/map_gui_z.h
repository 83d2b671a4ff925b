#pragma once
// The room map: every room of every world, each with a button that teleports the player there.
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "game/screens/list_check_point_item_z.h"
#include "gui/base_pause_gui.h"

class MapGUIZ : public KeltoExtension::GUI::BasePauseGUI {
 public:
  engine::Ref<ListCheckPointItemZ> listItem;

  static void Reflect(engine::Reflector<MapGUIZ>& r);
  void Open() override;
};
