#pragma once
// A chest: acting on it opens its lid and other moving parts; what lies inside wakes once every
// part has finished opening.
#include <vector>

#include "engine/core/game_object.h"
#include "game/items/chest_item_z.h"
#include "game/items/interactable_object_z.h"
#include "game/level/toggler_z.h"

class ChestZ : public InteractableObjectZ {
 public:
  std::vector<engine::Ref<TogglerZ>> toggles;
  std::vector<engine::Ref<ChestItemZ>> insideItems;
  engine::Ref<engine::GameObject> offEffect;

  void Init(bool startState) override;
  void BeInteract(PlayerZ& player) override;

  static void Reflect(engine::Reflector<ChestZ>& r) {
    r.Base<InteractableObjectZ>()
        .Field("toggles", &ChestZ::toggles)
        .Field("insideItems", &ChestZ::insideItems)
        .Field("offEffect", &ChestZ::offEffect);
  }

 private:
  void ActivateInside();
};
