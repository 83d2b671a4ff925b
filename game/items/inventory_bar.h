#pragma once
// Counters of counted resources for screens to host: a plain count with a fly-in of icons, and
// a capped count over its maximum with the countdown to its next unit.
#include <functional>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/items/inventory_data.h"
#include "gui/widgets/get_point_bar.h"
#include "kit/timer.h"

class InventoryData;
class LimitedInventory;
namespace engine {
class AudioClip;
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
namespace KeltoExtension::GUI {
class Timer;
}

class InventoryBar : public engine::Component {
 public:
  InventoryData* data = nullptr;
  engine::Ref<engine::ui::Text> quantityText;
  engine::Ref<KeltoExtension::GUI::GetPointBar> getPointBar;
  engine::AudioClip* getSound = nullptr;

  void Start() override;
  void UpdateQuantities();
  // Five icons fly in from `position` (a point of the bar's canvas). The caller adds the units;
  // the bar only shows them arriving.
  void Get(const engine::Vector3& position, int quantities, std::function<void()> complete);

  static void Reflect(engine::Reflector<InventoryBar>& r) {
    r.Field("data", &InventoryBar::data)
        .Field("quantityText", &InventoryBar::quantityText)
        .Field("getPointBar", &InventoryBar::getPointBar)
        .Field("getSound", &InventoryBar::getSound);
  }

 private:
  void Landed(std::function<void()> complete);
  int shown_ = -1;
};

class LimitedInventoryBar : public engine::Component {
 public:
  LimitedInventory* inventoryData = nullptr;
  engine::Ref<engine::ui::Button> getButton;
  engine::Ref<engine::ui::Text> quantityText;
  engine::Ref<engine::GameObject> plusIcon;
  engine::Ref<KeltoExtension::GUI::Timer> HeartTimer;

  void Start() override;
  void CalculateHeart();
  void OnAddHeart() { CalculateHeart(); }

  static void Reflect(engine::Reflector<LimitedInventoryBar>& r) {
    r.Field("inventoryData", &LimitedInventoryBar::inventoryData)
        .Field("getButton", &LimitedInventoryBar::getButton)
        .Field("quantityText", &LimitedInventoryBar::quantityText)
        .Field("plusIcon", &LimitedInventoryBar::plusIcon)
        .Field("HeartTimer", &LimitedInventoryBar::HeartTimer);
  }
};
