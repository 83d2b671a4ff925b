#pragma once
// Base of every screen. A screen is created once from its template by GUIController, then
// opened and closed; the show and hide animations report their ends through OnOpened and
// OnClosed.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"

namespace engine {
template <class T>
class Reflector;
}

namespace KeltoExtension::GUI {

class GUIAnim;

class BaseGUI : public engine::Component {
 public:
  void Awake() override;  // the creation hook: calls SetUp()
  // Subclasses find their parts and wire their buttons here, calling the base first.
  virtual void SetUp();
  virtual void Open();
  // Runs the close callback (before the hide animation starts), then hides.
  virtual void Close();
  virtual void OnOpened();
  virtual void OnClosed();
  // One-shot: runs at the next Close and is then cleared.
  void OnClose(std::function<void()> callback);
  engine::ui::Canvas* MainCanvas();
  virtual std::string GuiName() const;  // the concrete class name, e.g. "PlayGUIZ"

  static void Reflect(engine::Reflector<BaseGUI>& r);

 protected:
  GUIAnim* anim = nullptr;
  std::function<void()> CloseCallback;

 private:
  engine::Ref<engine::ui::Canvas> mainCanvas_;
};

}  // namespace KeltoExtension::GUI
