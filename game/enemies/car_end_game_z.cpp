/*
 * Seats the player in the car and then plays the driving effects. OnPlayerEnter moves the player
 * to the seat, attaches them and starts the camera view; that view's OnView event calls StartMove,
 * which spins the wheels and starts the bobbing.
 */
#include "game/enemies/car_end_game_z.h"

#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"
#include "game/player/camera/camera_view_point_z.h"
#include "game/player/player_z.h"
#include "gui/anim/spinning_anim.h"
#include "gui/anim/yoyo_animation.h"

void CarEndGameZ::Reflect(engine::Reflector<CarEndGameZ>& r) {
  r.Field("Point", &CarEndGameZ::Point)
      .Field("viewCarPoint", &CarEndGameZ::viewCarPoint)
      .Field("WheelRotation", &CarEndGameZ::WheelRotation)
      .Field("_yoYoAnimation", &CarEndGameZ::_yoYoAnimation);
}

void CarEndGameZ::Start() {
  // This subscription is the link between the view and the wheels: with no view point set, nothing
  // here calls StartMove.
  if (CameraViewPointZ* view = viewCarPoint.Get()) Listen(view->OnView, [this] { StartMove(); });
}

void CarEndGameZ::OnDestroy() { seatTween_.Kill(); }

void CarEndGameZ::OnPlayerEnter(PlayerZ& player) {
  engine::Transform* seat = Point.Get();
  if (!seat) return;
  player.IsActivated = false;
  engine::Ref<CarEndGameZ> self(this);
  engine::Ref<PlayerZ> rider(&player);
  // Entering again while still being seated replaces the running move, so two tweens never pull
  // the player at once.
  seatTween_.Kill();
  seatTween_ = engine::TweenSystem::Current()
                   .Move(player.transform(), seat->position(), 2)
                   .OnComplete([self, rider] {
                     if (!self || !rider || !self->Point) return;
                     // Attached only on arrival. The tween aims at the seat position read on
                     // entry, so the seat should stay still until then.
                     rider->transform().SetParent(self->Point.Get(), true);
                     if (CameraViewPointZ* view = self->viewCarPoint.Get())
                       self->StartTask(view->IEView());
                   });
}

void CarEndGameZ::StartMove() {
  // 30 degrees a second: a full turn every 12 seconds.
  for (auto& wheel : WheelRotation) {
    if (KeltoExtension::GUI::SpinningAnim* spin = wheel.Get()) {
      spin->spinX = true;
      spin->timeDo = 12;
      spin->Play();
    }
  }
  if (auto* bob = _yoYoAnimation.Get()) bob->Play();
}
