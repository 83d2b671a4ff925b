#pragma once
// The coin counter on the currency screen, live with the balance. The coins flying to it on a
// gain come with the flying-icon bar.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace engine {
class Transform;
}

class CoinBarZ : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> coinText;
  engine::Ref<engine::Transform> getCoinPosition;

  static void Reflect(engine::Reflector<CoinBarZ>& r);
  void Start() override;
  void UpdateValue(int coin);
  void OnGetCoin(int quantity);
};
