#pragma once
// The star-rating prompt. A choice of minStar or more opens the store page; every choice (0
// for a close without one) is raised on OnRate.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "gui/base_popup_gui.h"
#include "gui/rate_star.h"

namespace KeltoExtension::GUI {

class RateGUI : public BasePopupGUI {
 public:
  float timeDelayClose = 0.5f;
  int minStar = 4;
  const engine::ui::Sprite* activeSprite = nullptr;
  const engine::ui::Sprite* deactiveSprite = nullptr;
  std::vector<engine::Ref<RateStar>> stars;
  engine::Ref<engine::ui::Button> closeButton;
  bool rated = false;
  static inline engine::Event<int> OnRate;

  void SetUp() override;
  void Open() override;
  void OnSelect(int star);
  void OnClickClose();

  static void Reflect(engine::Reflector<RateGUI>& r);

 private:
  engine::Task CloseAfterRate(int star);
};

}  // namespace KeltoExtension::GUI
