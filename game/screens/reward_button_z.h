#pragma once
// The three-way get button: free, for coins when the balance covers the price, else for a
// rewarded advert placed under its ID.
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
}

class RewardButtonZ : public engine::Component {
 public:
  int price = 0;
  engine::Ref<engine::GameObject> adsGroup, buyGroup, freeGroup;
  engine::Ref<engine::ui::Text> priceText;
  engine::Ref<engine::ui::Button> button;
  bool canBuy = false;
  engine::Event<> OnGetSucess;

  const std::string& ID() const { return id_; }
  void SetID(std::string id) { id_ = std::move(id); }
  bool Interactable() const;
  void SetInteractable(bool on);

  void Awake() override;
  void Start() override;

  void SetPrice(int newPrice);
  void OnChangeCoin(int coin);
  void OnClick();
  void Get() { OnGetSucess(); }

  static void Reflect(engine::Reflector<RewardButtonZ>& r);

 private:
  std::string id_;
};
