#pragma once
// The skins shop: every skin of the shop's list in its state, to get and to wear.
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "game/screens/select_skin_list_z.h"
#include "gui/base_pause_gui.h"

class SkinGUIZ : public KeltoExtension::GUI::BasePauseGUI {
 public:
  engine::Ref<SelectSkinListZ> list;

  static void Reflect(engine::Reflector<SkinGUIZ>& r);
  void Open() override;
};
