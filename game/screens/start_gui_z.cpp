/*
 * Lets the player pick first or third person on two screens that share one storing helper. The
 * home screen wires its buttons in Start and goes on to the first play; the separate chooser wires
 * them in SetUp and just closes.
 */
#include "game/screens/start_gui_z.h"

#include "game/flow/app_manager_z.h"
#include "game/flow/data_manager_z.h"
#include "services/analytics/analytics_logger.h"

namespace {
// Stores the chosen view and logs the first choice.
void ChooseView(bool isTps) {
  DataManagerZ* data = DataManagerZ::Ins();
  if (!data) return;
  // Stored before the log call, because ViewParam is read from the same data manager.
  data->SetIsTPS(isTps);
  data->SetIsSelectedView(true);
  if (auto* logger = API::LogEvent::AnalyticsLogger::Ins())
    logger->LogEvent("first_select_view", data->ViewParam());
}
}  // namespace

void StartGUIZ::Reflect(engine::Reflector<StartGUIZ>& r) {
  r.Base<KeltoExtension::GUI::BaseGUI>()
      .Field("fpsButton", &StartGUIZ::fpsButton)
      .Field("tpsButton", &StartGUIZ::tpsButton);
}

void StartGUIZ::Start() {
  if (auto* b = fpsButton.Get()) Listen(b->onClick, [this] { ClickFPS(); });
  if (auto* b = tpsButton.Get()) Listen(b->onClick, [this] { ClickTPS(); });
}

void StartGUIZ::SelectView(bool isTps) {
  // The view is stored before FirstPlay, so play starts with the choice already in place.
  ChooseView(isTps);
  Close();
  if (AppManagerZ* app = AppManagerZ::Ins()) app->FirstPlay();
}

void SelectViewGUIZ::Reflect(engine::Reflector<SelectViewGUIZ>& r) {
  r.Base<KeltoExtension::GUI::BaseGUI>()
      .Field("tpsButton", &SelectViewGUIZ::tpsButton)
      .Field("fpsButton", &SelectViewGUIZ::fpsButton);
}

void SelectViewGUIZ::SetUp() {
  BaseGUI::SetUp();
  if (auto* b = tpsButton.Get()) Listen(b->onClick, [this] { SelectTPS(); });
  if (auto* b = fpsButton.Get()) Listen(b->onClick, [this] { SelectFPS(); });
}

// Used apart from the home screen, so it starts no play.
void SelectViewGUIZ::SelectView(bool isTps) {
  ChooseView(isTps);
  Close();
}
