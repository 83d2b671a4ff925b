/*
 * Extends owning with an analytics event and with wearing the record. Which record is worn is not
 * kept here but in the list behind Manager, so without a Manager Use does nothing and IsUsing is
 * false.
 */
#include "game/flow/data/shop_data_z.h"

#include "game/flow/data/list_shop_data_z.h"
#include "services/analytics/analytics_logger.h"

void ShopDataZ::Own(const std::string& placement) {
  LockedFeatureData::Own(placement);
  if (auto* logger = API::LogEvent::AnalyticsLogger::Ins())
    logger->LogEvent("own", API::LogEvent::Parameter("id", ID));
  // Comes last because the cascade may own other shop records, which ask to be worn too; this one
  // has the final say.
  Use();
}

void ShopDataZ::Use() {
  if (Manager) Manager->Use(this);
}

bool ShopDataZ::IsUsing() const { return Manager && Manager->UsingID() == ID; }

void ShopDataZ::Reflect(engine::Reflector<ShopDataZ>& r) {
  r.Base<LockedFeatureData>()
      .Field("NameSprite", &ShopDataZ::NameSprite)
      .Field("BGSprite", &ShopDataZ::BGSprite)
      .Field("Manager", &ShopDataZ::Manager)
      .Field("Price", &ShopDataZ::Price);
}
