/*
 * Writes events as JSON lines to a file held open from construction to destruction; the first
 * failed write closes it and turns later calls into no-ops.
 */
#include "services/analytics/file_analytics_service.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "services/analytics/analytics_record.h"

namespace API::LogEvent {

FileAnalyticsService::FileAnalyticsService(const std::string& path)
    : path_(path), file_(std::fopen(path.c_str(), "w")) {
  if (!file_)
    throw engine::FatalError("cannot write analytics to " + path + ": " + std::strerror(errno));
}

FileAnalyticsService::~FileAnalyticsService() {
  if (file_) std::fclose(file_);
}

void FileAnalyticsService::LogEvent(std::string_view name,
                                    const std::vector<Parameter>& parameters) {
  if (!file_) return;
  const std::string line = ToEventRecord(name, parameters).dump() + '\n';
  if (std::fwrite(line.data(), 1, line.size(), file_) == line.size() && std::fflush(file_) == 0)
    return;
  // Copied before fclose, which may itself change errno.
  const std::string why = std::strerror(errno);
  std::fclose(file_);
  // Null makes later calls return early and keeps the destructor from closing the same file twice.
  file_ = nullptr;
  failed_ = true;
  engine::Log::Error("cannot write analytics to " + path_ + ": " + why);
}

}  // namespace API::LogEvent
