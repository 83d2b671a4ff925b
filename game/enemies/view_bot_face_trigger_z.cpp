/*
 * Runs the camera view as a task and readies the guard after it, with one flag that a replay
 * clears.
 */
#include "game/enemies/view_bot_face_trigger_z.h"

#include "game/enemies/police_bot_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/camera/camera_view_group_z.h"

void ViewBotFaceTriggerZ::Reflect(engine::Reflector<ViewBotFaceTriggerZ>& r) {
  r.Base<PlayerTriggerZ>()
      .Field("viewGroup", &ViewBotFaceTriggerZ::viewGroup)
      .Field("bot", &ViewBotFaceTriggerZ::bot);
}

void ViewBotFaceTriggerZ::Start() {
  Listen(GameplayManagerZ::OnReplay, [this] { isView = false; });
}

void ViewBotFaceTriggerZ::OnPlayerEnter(PlayerZ&) {
  if (isView) return;
  // Set before the task starts, so walking in again during the view cannot start a second one.
  isView = true;
  StartTask(View());
}

engine::Task ViewBotFaceTriggerZ::View() {
  if (CameraViewGroupZ* group = viewGroup.Get()) co_await group->IEView();
  if (PoliceBotZ* guard = bot.Get()) guard->Ready();
}
