#pragma once
// Writes one JSON line per event and flushes it, so a killed run keeps what it sent.
#include <cstdio>
#include <string>

#include "services/analytics/analytics_service.h"

namespace API::LogEvent {

class FileAnalyticsService : public AnalyticsService {
 public:
  // Truncates `path`; throws engine::FatalError, with the reason, when it cannot be opened.
  explicit FileAnalyticsService(const std::string& path);
  ~FileAnalyticsService() override;
  FileAnalyticsService(const FileAnalyticsService&) = delete;
  FileAnalyticsService& operator=(const FileAnalyticsService&) = delete;

  // A write that fails logs one error and closes the file: later events are dropped.
  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
  bool failed() const { return failed_; }

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

}  // namespace API::LogEvent
