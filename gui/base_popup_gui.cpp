/*
 * Wires each close button to Close and keeps the count in the current engine's PopupCount: Open
 * raises it and OnClosed lowers it, so a popup still hiding counts as open.
 */
#include "gui/base_popup_gui.h"

#include "engine/content/reflector.h"
#include "engine/core/engine.h"

namespace KeltoExtension::GUI {

int& BasePopupGUI::OpeningCount() { return engine::Engine::Current().Get<PopupCount>().opening; }

void BasePopupGUI::SetUp() {
  BaseGUI::SetUp();
  // Empty references in the list are skipped.
  for (auto& button : closeButtons)
    if (button) Listen(button->onClick, [this] { Close(); });
}

void BasePopupGUI::Open() {
  BaseGUI::Open();
  ++OpeningCount();
}

void BasePopupGUI::OnClosed() {
  BaseGUI::OnClosed();
  --OpeningCount();
}

void BasePopupGUI::Reflect(engine::Reflector<BasePopupGUI>& r) {
  r.Base<BaseGUI>();
  r.Field("closeButtons", &BasePopupGUI::closeButtons);
}

}  // namespace KeltoExtension::GUI
