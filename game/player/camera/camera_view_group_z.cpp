/*
 * Plays the listed view points in order, each awaited to its end, with the player deactivated
 * before the first and reactivated after the last. View starts the sequence as a task of this
 * component, while IEView lets another task wait for it.
 */
#include "game/player/camera/camera_view_group_z.h"

#include "game/flow/gameplay_manager_z.h"
#include "game/player/camera/camera_view_point_z.h"
#include "game/player/player_z.h"

namespace {
PlayerZ* Player() {
  GameplayManagerZ* gameplay = GameplayManagerZ::Ins();
  return gameplay ? gameplay->player.Get() : nullptr;
}
}  // namespace

void CameraViewGroupZ::Reflect(engine::Reflector<CameraViewGroupZ>& r) {
  r.Field("viewPoints", &CameraViewGroupZ::viewPoints);
}

void CameraViewGroupZ::View() { StartTask(IEView()); }

engine::Task CameraViewGroupZ::IEView() {
  if (PlayerZ* player = Player()) player->IsActivated = false;
  // By index: the list belongs to this component, which may be gone after a wait.
  engine::Ref<CameraViewGroupZ> self(this);
  for (size_t i = 0; self && i < self->viewPoints.size(); ++i)
    if (CameraViewPointZ* point = self->viewPoints[i].Get()) co_await point->IEView();
  // Reached even when the loop stopped because this component was gone, so the player still gets
  // control back.
  if (PlayerZ* player = Player()) {
    player->IsActivated = true;
    player->ActiveIfAlive();
  }
}
