/*
 * Keeps one output stream open for the provider's lifetime and writes events to it through
 * ToEventRecord.
 */
#include "services/analytics/file_analytics_service.h"

#include "engine/core/error.h"
#include "services/analytics/analytics_record.h"

namespace API::LogEvent {

FileAnalyticsService::FileAnalyticsService(const std::string& path) : out_(path, std::ios::trunc) {
  // Fails at construction, since a bad stream would otherwise drop each later line silently.
  if (!out_) throw engine::FatalError("cannot write analytics to " + path);
}

void FileAnalyticsService::LogEvent(std::string_view name,
                                    const std::vector<Parameter>& parameters) {
  // dump() without indentation escapes newlines inside text, so an event stays on one line.
  out_ << ToEventRecord(name, parameters).dump() << '\n';
  out_.flush();
}

}  // namespace API::LogEvent
