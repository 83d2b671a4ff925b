#pragma once
// A real engine stepped by hand in eighths of a second (exact in binary), an in-memory store,
// content read from the test's own screen templates, and a few screen classes to open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"
#include "gui/base_pause_gui.h"
#include "gui/gui_controller.h"
#include "gui/gui_types.h"
#include "kit/kelto_e_manager.h"
#include "kit/kit_types.h"
#include "kit/screen_hooks.h"

namespace gui_test {

using namespace KeltoExtension::GUI;  // NOLINT: test code

inline std::vector<std::string>* gEvents = nullptr;
inline void Note(const std::string& e) {
  // With no test alive the pointer is null and the event is dropped.
  if (gEvents) gEvents->push_back(e);
}

// Reports the ends of its animations.
class AnimatedScreenGUI : public BaseGUI {
 public:
  void OnOpened() override {
    // The base handler runs first, so its own work is done by the time the event is noted.
    BaseGUI::OnOpened();
    Note("opened");
  }
  void OnClosed() override {
    BaseGUI::OnClosed();
    Note("closed");
  }
  GUIAnim* Anim() const { return anim; }
  static void Reflect(engine::Reflector<AnimatedScreenGUI>& r) { r.Base<BaseGUI>(); }
};

class PauseAGUI : public BasePauseGUI {
 public:
  static void Reflect(engine::Reflector<PauseAGUI>& r) { r.Base<BasePauseGUI>(); }
};
class PauseBGUI : public BasePauseGUI {
 public:
  static void Reflect(engine::Reflector<PauseBGUI>& r) { r.Base<BasePauseGUI>(); }
};

class SubPathGUI : public BaseGUI {
 public:
  static constexpr const char* kGuiSubPath = "Popup";
  static void Reflect(engine::Reflector<SubPathGUI>& r) { r.Base<BaseGUI>(); }
};

// No template exists for it.
class MapGUIZ : public BaseGUI {
 public:
  static void Reflect(engine::Reflector<MapGUIZ>& r) { r.Base<BaseGUI>(); }
};

// Its template's root holds a PauseAGUI instead.
class WrongRootGUI : public BaseGUI {
 public:
  static void Reflect(engine::Reflector<WrongRootGUI>& r) { r.Base<BaseGUI>(); }
};

class GuiTest : public ::testing::Test {
 protected:
  GuiTest() {
    engine.SetStore(store.get());
    engine::ui::RegisterUiTypes();
    KeltoExtension::RegisterKitTypes();
    RegisterGuiTypes();
    RegisterScreen<AnimatedScreenGUI>("AnimatedScreenGUI");
    RegisterScreen<PauseAGUI>("PauseAGUI");
    RegisterScreen<PauseBGUI>("PauseBGUI");
    RegisterScreen<SubPathGUI>("SubPathGUI");
    RegisterScreen<MapGUIZ>("MapGUIZ");
    RegisterScreen<WrongRootGUI>("WrongRootGUI");
    content.SetRoot(GUI_FIXTURES);
    ui.SetScreenSize({720, 1280});
    engine::Log::Get().Clear();
    gEvents = &events;
  }
  ~GuiTest() override { gEvents = nullptr; }

  static constexpr double kStep = 0.125;
  // Real seconds, in whole steps.
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest step: 0.75 s gives 6 steps, 0.3 s gives 2.
    for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5); i < n; ++i) engine.Step(kStep);
  }
  void Frame() { engine.Step(kStep); }

  GUIController& controller() { return *GUIController::Ins(); }

  std::unique_ptr<engine::Store> store = engine::MakeMemoryStore();
  engine::Engine engine;
  engine::Content& content = engine.Get<engine::Content>();
  engine::ui::UiSystem& ui = engine.Get<engine::ui::UiSystem>();
  KeltoExtension::ScreenHooks& hooks = engine.Get<KeltoExtension::ScreenHooks>();
  std::vector<std::string> events;
};

}  // namespace gui_test
