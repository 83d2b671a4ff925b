#pragma once
// A plain coin price: red while the balance falls short, and a click buys only when it covers it.
#include <functional>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

class BuyButtonZ : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> priceText;
  int price = 0;
  std::function<void()> OnBuy;

  void Start() override;
  void SetPrice(int newPrice);
  void OnCoinChange(int value);
  void OnClick();

  static void Reflect(engine::Reflector<BuyButtonZ>& r);
};
