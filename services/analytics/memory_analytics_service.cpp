/*
 * Stores events as the JSON records ToEventRecord builds, and answers queries by scanning them in
 * arrival order.
 */
#include "services/analytics/memory_analytics_service.h"

#include "services/analytics/analytics_record.h"

namespace API::LogEvent {

void MemoryAnalyticsService::LogEvent(std::string_view name,
                                      const std::vector<Parameter>& parameters) {
  events.push_back(ToEventRecord(name, parameters));
}

std::vector<std::string> MemoryAnalyticsService::Names() const {
  std::vector<std::string> names;
  for (const auto& e : events) names.push_back(e["event"].get<std::string>());
  return names;
}

size_t MemoryAnalyticsService::Count(std::string_view name) const {
  size_t n = 0;
  // An exact match on the stored name: if "level_up" was sent, counting "Level Up" gives 0.
  for (const auto& e : events) n += e["event"].get<std::string>() == name ? 1 : 0;
  return n;
}

}  // namespace API::LogEvent
