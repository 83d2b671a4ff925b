/*
 * Adds up play time and reports each minute milestone as it is passed. The list of milestones is
 * also the progress: a passed one is removed from the front, and an empty list ends the counting.
 */
#include "game/flow/engagement_track.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "services/analytics/analytics_logger.h"

void EngagementTrack::Track(float deltaTime) {
  if (engagementTimes.empty()) return;
  timePlay += deltaTime;
  const int32_t minute = engagementTimes.front();
  // The comparison is strict, so milestone 1 passes only once the time is above 60 seconds.
  if (timePlay <= static_cast<float>(minute) * 60.0f) return;
  engagementTimes.erase(engagementTimes.begin());
  engine::Log::Info(fmt::format("Track time {0}: {1}", name, minute));
  if (auto* logger = API::LogEvent::AnalyticsLogger::Ins())
    logger->LogEvent("engagement_per_session_" + name, {"minute", std::to_string(minute)});
}
