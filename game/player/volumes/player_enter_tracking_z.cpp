/*
 * Writes eventName to the log and, when an analytics logger exists, sends it as the location of a
 * player_enter event.
 */
#include "game/player/volumes/player_enter_tracking_z.h"

#include "engine/core/log.h"
#include "services/analytics/analytics_logger.h"

void PlayerEnterTrackingZ::OnPlayerEnter(PlayerZ& /*player*/) {
  engine::Log::Info("Player enter " + eventName);
  if (auto* logger = API::LogEvent::AnalyticsLogger::Ins())
    logger->LogEvent("player_enter", API::LogEvent::Parameter("location", eventName));
}
