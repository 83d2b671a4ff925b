/*
 * Wires the close buttons in SetUp and counts popups. The count drops in OnClosed, not in Close,
 * so a popup still playing its hide animation is counted.
 */
#include "gui/base_popup_gui.h"

#include "engine/content/reflector.h"

namespace KeltoExtension::GUI {

void BasePopupGUI::SetUp() {
  BaseGUI::SetUp();
  for (auto& button : closeButtons)
    if (button) Listen(button->onClick, [this] { Close(); });
}

void BasePopupGUI::Open() {
  BaseGUI::Open();
  ++OpeningCount;
}

void BasePopupGUI::OnClosed() {
  BaseGUI::OnClosed();
  --OpeningCount;
}

void BasePopupGUI::Reflect(engine::Reflector<BasePopupGUI>& r) {
  r.Base<BaseGUI>();
  r.Field("closeButtons", &BasePopupGUI::closeButtons);
}

}  // namespace KeltoExtension::GUI
