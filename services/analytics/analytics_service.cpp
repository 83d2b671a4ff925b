#include "services/analytics/analytics_service.h"

namespace API::LogEvent {

namespace {
std::unique_ptr<AnalyticsService>& Slot() {
  static std::unique_ptr<AnalyticsService> provider;
  return provider;
}
}  // namespace

void AnalyticsService::InstallProvider(std::unique_ptr<AnalyticsService> provider) {
  Slot() = std::move(provider);
}

AnalyticsService& AnalyticsService::Current() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<NoAnalyticsService>();
  return *slot;
}

}  // namespace API::LogEvent
