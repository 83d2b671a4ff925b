/*
 * Builds the sent form of an event name in one pass, with inRun remembering whether the current
 * run of other characters has already produced its underscore.
 */
#include "services/analytics/analytics_extension.h"

namespace API::LogEvent::AnalyticsExtension {

std::string ToAnalyticsEvent(std::string_view eventName) {
  std::string out;
  out.reserve(eventName.size());
  bool inRun = false;
  for (char c : eventName) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (alnum) {
      out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
      inRun = false;
    } else if (!inRun) {
      // "Level__Up!" becomes "level_up_": a run at the end also leaves an underscore.
      out += '_';
      inRun = true;
    }
  }
  return out;
}

}  // namespace API::LogEvent::AnalyticsExtension
