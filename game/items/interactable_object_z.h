#pragma once
// A level object the character acts on (door, chest, button). The part the player calls; the
// stored "used" flag, effects and the derived objects come with the interactables work.
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/items/item_data_z.h"
#include "game/player/graphic/animation_types.h"

class PlayerZ;

class InteractableObjectZ : public engine::Component {
 public:
  ::ActionType ActionType = ::ActionType::Click;
  engine::Ref<engine::Transform> ActionPoint;
  engine::Ref<engine::Collider> mainCollider;
  ItemDataZ* RequireItem = nullptr;
  int interactCount = 0;  // how often it was used, until the stored flag arrives

  // At the action's moment of the character.
  void Interact(PlayerZ& player);
  virtual void BeInteract(PlayerZ& /*player*/) {}

  static void Reflect(engine::Reflector<InteractableObjectZ>& r) {
    r.Field("ActionType", &InteractableObjectZ::ActionType)
        .Field("ActionPoint", &InteractableObjectZ::ActionPoint)
        .Field("mainCollider", &InteractableObjectZ::mainCollider)
        .Field("RequireItem", &InteractableObjectZ::RequireItem);
  }
};
