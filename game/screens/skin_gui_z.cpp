/*
 * Opens the skin shop, logs that it was shown and fills its list from the shop data.
 */
#include "game/screens/skin_gui_z.h"

#include "game/flow/data/list_shop_data_z.h"
#include "game/flow/data_manager_z.h"
#include "services/analytics/analytics_logger.h"

void SkinGUIZ::Reflect(engine::Reflector<SkinGUIZ>& r) {
  r.Base<KeltoExtension::GUI::BasePauseGUI>().Field("list", &SkinGUIZ::list);
}

void SkinGUIZ::Open() {
  BasePauseGUI::Open();
  if (auto* logger = API::LogEvent::AnalyticsLogger::Ins()) logger->LogEvent("show_select_skin");
  const DataManagerZ* data = DataManagerZ::Ins();
  // Runs on every opening, so the rows are handed the records afresh each time.
  if (SelectSkinListZ* view = list.Get(); view && data && data->ShopSkins)
    view->Display(data->ShopSkins->Datas);
}
