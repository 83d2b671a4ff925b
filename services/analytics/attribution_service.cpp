/*
 * Provides the default attribution service, which turns calls into log lines and keeps a started
 * flag and a revenue counter.
 */
#include "services/analytics/attribution_service.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace API::LogEvent {

std::unique_ptr<AttributionService> AttributionService::MakeDefault() {
  return std::make_unique<LogAttributionService>();
}

void LogAttributionService::Start(const std::string&, bool production) {
  started = true;
  engine::Log::Info(
      fmt::format("[Attribution] started ({0})", production ? "production" : "sandbox"));
}

void LogAttributionService::TrackAdRevenue(const AdRevenueRecord& r) {
  // Counts calls, not money: a record with zero revenue, or one arriving before Start, adds one
  // too.
  revenueCount++;
  engine::Log::Info(fmt::format("[Attribution] ad revenue {0} {1} from {2}: {3} {4} at {5}",
                                r.revenue, r.currency, r.source, r.network, r.adUnit, r.placement));
}

}  // namespace API::LogEvent
