/*
 * Forwards two ad manager events to the AttributionService current when each arrives:
 * initialisation becomes Start, paid revenue becomes one record.
 */
#include "services/analytics/attribution_logger.h"

#include "services/ads/ad_manager.h"
#include "services/analytics/attribution_service.h"

namespace API::LogEvent {

void AttributionLogger::Start() {
  Listen(Ads::AdManager::OnMediationAdsRevenuePaid,
         [this](const Ads::AdInfo& info) { OnRevenuePaid(info); });
  Listen(Ads::AdManager::OnInitilized, [this] { OnAdsInitialized(); });
}

void AttributionLogger::OnAdsInitialized() { AttributionService::Current().Start(AppToken, true); }

void AttributionLogger::OnRevenuePaid(const Ads::AdInfo& info) {
  // The currency is fixed, so info.Revenue has to be in US dollars already.
  AttributionService::Current().TrackAdRevenue(
      {std::string(AttributionService::kMediationRevenueSource), info.Revenue, "USD",
       info.NetworkName, info.AdUnitIdentifier, info.Placement});
}

}  // namespace API::LogEvent
