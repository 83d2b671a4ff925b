#pragma once
// A turret that kills the player who touches it with one bullet; the bullet is seen flying only
// after the death.
#include <functional>

#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/player/player_trigger_interfaces.h"

namespace engine {
class Transform;
}

class TurretShooter : public engine::Component, public IPlayerEnterTriggerZ {
 public:
  engine::TemplateRef bullet;
  engine::Ref<engine::Transform> shootPoint;

  void OnPlayerEnter(PlayerZ& player) override;
  // `finish` is not called: nothing waits on a turret's shot.
  void Shoot(const engine::Vector3& position, std::function<void()> finish);

  static void Reflect(engine::Reflector<TurretShooter>& r);
};
