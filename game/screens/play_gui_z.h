#pragma once
// The overlay during play: the controls, and buttons for the shop, the view, the settings and
// hiding the interface; the fly controls replace the walk controls while a flying vehicle is on.
#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "gui/base_gui.h"

namespace engine {
class GameObject;
}

class PlayGUIZ : public KeltoExtension::GUI::BaseGUI {
 public:
  engine::Ref<engine::ui::Button> pauseButton, shopButton, toggleAlphaButton, toggleViewButton;
  engine::Ref<engine::GameObject> flyGroup, normalGroup, cameraTutorial;
  bool isShowing = true;
  bool isUseRotateCameraTemp = false;

  static void Reflect(engine::Reflector<PlayGUIZ>& r);
  void Start() override;

  void ToggleFly(bool isFly);
  void OnUseRotate(const engine::Vector2& delta);
  void OnClickShopButton();
  void ToggleView();
  void OnClickPauseButton();
  void ToggleAlpha();
};
