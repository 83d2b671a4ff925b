#pragma once
// Small physical reactions near interactables: things that break, a volume that breaks what is
// thrown into it and opens the way, a bomb hidden in a chest, and the fence at the final gate.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "game/items/chest_item_z.h"
#include "game/player/player_trigger_interfaces.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/core/transform.h"

namespace engine {
class AudioClip;
class BoxCollider;
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

class BreakableObjectZ : public engine::Component {
 public:
  engine::TemplateRef effect;
  engine::AudioClip* breakSound = nullptr;
  engine::Ref<engine::Transform> effectPoint;

  void Break();
  void SetBreak();

  static void Reflect(engine::Reflector<BreakableObjectZ>& r) {
    r.Field("effect", &BreakableObjectZ::effect)
        .Field("breakSound", &BreakableObjectZ::breakSound)
        .Field("effectPoint", &BreakableObjectZ::effectPoint);
  }
};

// Explodes under the player once the chest around it has opened.
class ChestBombItemZ : public ChestItemZ, public IPlayerStayTriggerZ {
 public:
  engine::TemplateRef boomEffect;
  bool isExploded = false;

  void Start() override;
  void OnPlayerStay(PlayerZ& player) override;

  static void Reflect(engine::Reflector<ChestBombItemZ>& r) {
    r.Base<ChestItemZ>().Field("boomEffect", &ChestBombItemZ::boomEffect);
  }
};

// Knocked down by a car: the fence flies, and a moment later the game is over and starts anew.
class DoorTriggerZ : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Rigidbody>> Fences;
  engine::Ref<engine::Collider> FenceCollider;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::Reflector<DoorTriggerZ>& r) {
    r.Field("Fences", &DoorTriggerZ::Fences).Field("FenceCollider", &DoorTriggerZ::FenceCollider);
  }

 private:
  engine::Task EndGame();
  engine::TaskHandle ending_;
};
