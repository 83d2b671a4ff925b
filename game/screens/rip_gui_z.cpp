/*
 * Sends the replay click through an interstitial request when both managers exist, and replays
 * directly otherwise. The same callback serves both paths.
 */
#include "game/screens/rip_gui_z.h"

#include "game/flow/check_point_manager_z.h"
#include "game/flow/check_point_z.h"
#include "game/flow/data_manager_z.h"
#include "game/flow/gameplay_manager_z.h"
#include "services/analytics/analytics_logger.h"

void RipGUIZ::Reflect(engine::Reflector<RipGUIZ>& r) {
  r.Base<KeltoExtension::GUI::BasePauseGUI>().Field("replayButton", &RipGUIZ::replayButton);
}

void RipGUIZ::SetUp() {
  BasePauseGUI::SetUp();
  if (auto* b = replayButton.Get()) Listen(b->onClick, [this] { Replay(); });
}

void RipGUIZ::Replay() {
  GameplayManagerZ* gm = GameplayManagerZ::Ins();
  DataManagerZ* data = DataManagerZ::Ins();
  // The callback may run after this screen is gone; the handle is then empty and just the Close is
  // skipped.
  engine::Ref<RipGUIZ> self = this;
  auto replay = [self] {
    if (self) self->Close();
    // Looked up again rather than captured, since the managers may change before the callback
    // runs.
    GameplayManagerZ* manager = GameplayManagerZ::Ins();
    DataManagerZ* d = DataManagerZ::Ins();
    if (!manager) return;
    manager->Replay();
    if (auto* logger = API::LogEvent::AnalyticsLogger::Ins(); logger && manager->RoomManager && d)
      logger->LogEvent("replay", {manager->CurrentRoomParameter(), d->ViewParam()});
  };
  if (gm && data)
    gm->ShowInter("replay_" + data->CurrentViewName(), replay);
  else
    replay();
}
