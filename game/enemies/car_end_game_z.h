#pragma once
// The car at the end of a chase: the player is seated in it, its view plays, and once the view
// is reached its wheels spin and it bobs as if driving off.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "game/player/player_trigger_interfaces.h"

class CameraViewPointZ;
namespace engine {
class Transform;
}
namespace KeltoExtension::GUI {
class SpinningAnim;
class YoYoAnimation;
}  // namespace KeltoExtension::GUI

class CarEndGameZ : public engine::Component, public IPlayerEnterTriggerZ {
 public:
  engine::Ref<engine::Transform> Point;
  engine::Ref<CameraViewPointZ> viewCarPoint;
  std::vector<engine::Ref<KeltoExtension::GUI::SpinningAnim>> WheelRotation;
  engine::Ref<KeltoExtension::GUI::YoYoAnimation> _yoYoAnimation;

  void Start() override;
  void OnDestroy() override;
  void OnPlayerEnter(PlayerZ& player) override;
  void StartMove();

  static void Reflect(engine::Reflector<CarEndGameZ>& r);

 private:
  engine::Tween seatTween_;
};
