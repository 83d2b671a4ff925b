#pragma once
// Writes one JSON line per event and flushes it, so a killed run keeps what it sent.
#include <fstream>
#include <string>

#include "services/analytics/analytics_service.h"

namespace API::LogEvent {

class FileAnalyticsService : public AnalyticsService {
 public:
  // Truncates `path`; throws engine::FatalError when it cannot be opened.
  explicit FileAnalyticsService(const std::string& path);
  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;

 private:
  std::ofstream out_;
};

}  // namespace API::LogEvent
