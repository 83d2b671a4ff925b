/*
 * Supplies the default analytics provider, which discards the events it gets.
 */
#include "services/analytics/analytics_service.h"

namespace API::LogEvent {

std::unique_ptr<AnalyticsService> AnalyticsService::MakeDefault() {
  return std::make_unique<NoAnalyticsService>();
}

}  // namespace API::LogEvent
