#include "game/player/camera/camera_view_point_z.h"

#include "engine/core/game_object.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/camera/virtual_camera_controller_z.h"
#include "game/player/player_z.h"

void CameraViewPointZ::Reflect(engine::Reflector<CameraViewPointZ>& r) {
  r.Field("viewTime", &CameraViewPointZ::viewTime)
      .Field("viewDistance", &CameraViewPointZ::viewDistance)
      .Field("smooth", &CameraViewPointZ::smooth);
}

engine::Task CameraViewPointZ::IEView() { return Run(this, true); }
engine::Task CameraViewPointZ::IEStartView() { return Run(this, false); }

// Runs inside the caller's task; the point is held weakly, since a level may unload it mid-way.
engine::Task CameraViewPointZ::Run(engine::Ref<CameraViewPointZ> self, bool hold) {
  if (!self) co_return;
  VirtualCameraControllerZ* rig = VirtualCameraControllerZ::Ins();
  if (rig) {
    rig->SetFollowDistance(self->viewDistance);
    rig->SetCameraFollow(&self->transform(), self->smooth);
    if (self->smooth) co_await engine::Wait(rig->TimeChangeCamera());
  }
  if (!self) co_return;
  self->OnView();
  // Without a hold the caller goes on in the same frame.
  if (!hold || !self || self->viewTime <= 0) co_return;
  co_await engine::Wait(self->viewTime);
}

void CameraViewPointZ::EndView() {
  if (GameplayManagerZ* gameplay = GameplayManagerZ::Ins())
    if (PlayerZ* player = gameplay->player.Get()) player->ActiveIfAlive();
}
