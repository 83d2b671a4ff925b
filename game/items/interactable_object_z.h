#pragma once
// A level object the character acts on by walking up to it (door, chest, box, bomb spot). The
// player plays the action; at its moment the object reacts, takes the required item and may
// remember for good that it was used.
#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/items/item_data_z.h"
#include "game/player/graphic/animation_types.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/particle_system.h"
#include "game/flow/data/interact_data_z.h"

class InteractDataZ;
class PlayerZ;
namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

class InteractableObjectZ : public engine::Component {
 public:
  ::ActionType ActionType = ::ActionType::Click;
  engine::Ref<engine::Transform> ActionPoint;
  engine::Ref<engine::Collider> mainCollider;
  InteractDataZ* data = nullptr;  // the stored "used" flag, may be empty
  ItemDataZ* RequireItem = nullptr;
  engine::Ref<engine::ParticleSystem> effect;
  engine::TemplateRef recylableEffect;
  engine::AudioClip* interactSound = nullptr;

  bool interactable() const;
  void SetInteractable(bool value);

  void Start() override;
  // At the action's moment of the character.
  void Interact(PlayerZ& player);
  virtual void BeInteract(PlayerZ& player) = 0;
  // Closed or used, as stored.
  virtual void Init(bool startState) = 0;

  static void Reflect(engine::Reflector<InteractableObjectZ>& r) {
    r.Field("ActionType", &InteractableObjectZ::ActionType)
        .Field("ActionPoint", &InteractableObjectZ::ActionPoint)
        .Field("mainCollider", &InteractableObjectZ::mainCollider)
        .Field("data", &InteractableObjectZ::data)
        .Field("RequireItem", &InteractableObjectZ::RequireItem)
        .Field("effect", &InteractableObjectZ::effect)
        .Field("recylableEffect", &InteractableObjectZ::recylableEffect)
        .Field("interactSound", &InteractableObjectZ::interactSound);
  }
};
