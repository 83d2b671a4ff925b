#pragma once
// Keeps every event and setting in memory, for tests.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "services/analytics/analytics_service.h"

namespace API::LogEvent {

class MemoryAnalyticsService : public AnalyticsService {
 public:
  void SetCollectionEnabled(bool on) override { collectionEnabled = on; }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    userProperties[std::string(name)] = std::string(value);
  }
  void SetSessionTimeout(double seconds) override { sessionTimeoutSeconds = seconds; }
  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;

  // Sent names in order.
  std::vector<std::string> Names() const;
  size_t Count(std::string_view name) const;

  std::vector<nlohmann::ordered_json> events;  // as the file provider would write them
  bool collectionEnabled = false;
  double sessionTimeoutSeconds = 0;
  std::map<std::string, std::string> userProperties;
};

}  // namespace API::LogEvent
