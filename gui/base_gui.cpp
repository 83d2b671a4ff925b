/*
 * Runs a screen's life cycle: Open activates the object and plays to Visible, Close plays to
 * Hidden and then deactivates it. Without a GUIAnim, both finish at once.
 */
#include "gui/base_gui.h"

#include <typeinfo>

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "gui/anim/gui_anim.h"
#include "kit/type_name.h"

namespace KeltoExtension::GUI {

void BaseGUI::Awake() { SetUp(); }

void BaseGUI::SetUp() { anim = GetComponent<GUIAnim>(); }

void BaseGUI::Open() {
  gameObject().SetActive(true);
  if (!anim) anim = GetComponent<GUIAnim>();
  // The animation may end after the screen is destroyed, so the finish holds a Ref and tests it
  // instead of capturing this.
  engine::Ref<BaseGUI> self = this;
  auto opened = [self] {
    if (self) self->OnOpened();
  };
  if (anim)
    anim->PlayAnim(GraphicState::Visible, opened);
  else
    opened();
}

void BaseGUI::Close() {
  // Emptied before the call, so a callback that registers another through OnClose doesn't lose it.
  if (auto callback = std::exchange(CloseCallback, nullptr)) callback();
  engine::Ref<BaseGUI> self = this;
  auto closed = [self] {
    if (!self) return;
    // Done before OnClosed, so an override that skips the base still leaves the screen hidden.
    self->gameObject().SetActive(false);
    self->OnClosed();
  };
  if (!anim) anim = GetComponent<GUIAnim>();
  if (anim)
    anim->PlayAnim(GraphicState::Hidden, closed);
  else
    closed();
}

void BaseGUI::OnOpened() {}

void BaseGUI::OnClosed() { gameObject().SetActive(false); }

void BaseGUI::OnClose(std::function<void()> callback) { CloseCallback = std::move(callback); }

engine::ui::Canvas* BaseGUI::MainCanvas() {
  if (!mainCanvas_) mainCanvas_ = GetComponent<engine::ui::Canvas>();
  return mainCanvas_.Get();
}

std::string BaseGUI::GuiName() const {
  return std::string(UnqualifiedName(Demangle(typeid(*this).name())));
}

void BaseGUI::Reflect(engine::Reflector<BaseGUI>&) {}

}  // namespace KeltoExtension::GUI
