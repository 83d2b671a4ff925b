/*
 * Starts a camera view once when the guard first has a player to chase, then holds off through
 * hasView_ until a replay clears it.
 */
#include "game/enemies/change_view_bot.h"

#include "game/enemies/police_bot_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/camera/camera_view_point_z.h"

void ChangeViewBot::Reflect(engine::Reflector<ChangeViewBot>& r) {
  r.Field("bot", &ChangeViewBot::bot).Field("viewPoint", &ChangeViewBot::viewPoint);
}

void ChangeViewBot::Start() {
  Listen(GameplayManagerZ::OnReplay, [this] { hasView_ = false; });
}

void ChangeViewBot::Update() {
  const PoliceBotZ* guard = bot.Get();
  CameraViewPointZ* point = viewPoint.Get();
  // A missing guard or view point leaves the flag unset, so the test is simply made again next
  // frame.
  if (hasView_ || !guard || !point || !guard->ChasePlayer()) return;
  // Remembered until a replay: the shot stays until something else moves the camera.
  hasView_ = true;
  view = StartTask(point->IEStartView());
}
