/*
 * Ties string names to the C++ enums, structs, components and data types of the ads, analytics,
 * attribution and remote config services by entering them in the engine's type registry. Each kind
 * goes through its own Register call, and only the enums carry a table of names and values. It
 * keeps no state of its own.
 */
#include "services/service_types.h"

#include "engine/content/type_registry.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_logger.h"
#include "services/analytics/attribution_logger.h"
#include "services/remote_config/api_remote_data.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/remote_config/sheet_data.h"

namespace API {

void RegisterServiceTypes() {
  using engine::TypeRegistry;
  // The values are literals, not casts of the enumerators, so a change of order or value in
  // Ads::BannerPosition does not reach this table: "BottomCenter" stays 7 until it is edited here
  // too. BannerColor below works the same way.
  TypeRegistry::RegisterEnum<Ads::BannerPosition>("BannerPosition", {{"TopLeft", 0},
                                                                     {"TopCenter", 1},
                                                                     {"TopRight", 2},
                                                                     {"Centered", 3},
                                                                     {"CenterLeft", 4},
                                                                     {"CenterRight", 5},
                                                                     {"BottomLeft", 6},
                                                                     {"BottomCenter", 7},
                                                                     {"BottomRight", 8}});
  TypeRegistry::RegisterEnum<Ads::BannerColor>("BannerColor", {{"Black", 0}, {"NoColor", 1}});
  TypeRegistry::RegisterStruct<Ads::MediationConfigs>("MediationConfigs");
  TypeRegistry::RegisterStruct<Ads::AdManagerConfig>("AdManagerConfig");
  TypeRegistry::RegisterComponent<Ads::AdManager>("AdManager");
  TypeRegistry::RegisterComponent<LogEvent::AnalyticsLogger>("AnalyticsLogger");
  TypeRegistry::RegisterComponent<LogEvent::AttributionLogger>("AttributionLogger");
  TypeRegistry::RegisterComponent<RemoteConfig::RemoteConfigManager>("RemoteConfigManager");
  TypeRegistry::RegisterComponent<RemoteConfig::ApiRemoteData>("ApiRemoteData");
  TypeRegistry::RegisterData<RemoteConfig::SheetData>("SheetData");
}

}  // namespace API
