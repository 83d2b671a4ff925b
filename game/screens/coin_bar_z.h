#pragma once
// The coin counter on the currency screen, live with the balance; coins gained fly into it.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "gui/widgets/get_point_bar.h"

namespace engine {
class Transform;
}

class CoinBarZ : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> coinText;
  engine::Ref<KeltoExtension::GUI::GetPointBar> getPoint;
  engine::Ref<engine::Transform> getCoinPosition;

  static void Reflect(engine::Reflector<CoinBarZ>& r);
  void Start() override;
  void UpdateValue(int coin);
  void OnGetCoin(int quantity);
};
