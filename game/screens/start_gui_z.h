#pragma once
// The home screen's view choice, which starts the first play; and the same choice on its own.
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "gui/base_gui.h"

class StartGUIZ : public KeltoExtension::GUI::BaseGUI {
 public:
  engine::Ref<engine::ui::Button> fpsButton, tpsButton;

  static void Reflect(engine::Reflector<StartGUIZ>& r);
  void Start() override;
  void ClickFPS() { SelectView(false); }
  void ClickTPS() { SelectView(true); }
  void SelectView(bool isTps);
};

class SelectViewGUIZ : public KeltoExtension::GUI::BaseGUI {
 public:
  engine::Ref<engine::ui::Button> tpsButton, fpsButton;

  static void Reflect(engine::Reflector<SelectViewGUIZ>& r);
  void SetUp() override;
  void SelectTPS() { SelectView(true); }
  void SelectFPS() { SelectView(false); }
  void SelectView(bool isTps);
};
