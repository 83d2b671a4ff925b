#pragma once
#include <string>
#include <string_view>

namespace API::LogEvent::AnalyticsExtension {

// The name as sent: every run of characters outside [0-9a-zA-Z] becomes one "_", then all is
// lower-cased, so the dashboards see one spelling per event.
std::string ToAnalyticsEvent(std::string_view eventName);

}  // namespace API::LogEvent::AnalyticsExtension
