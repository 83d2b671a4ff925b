/*
 * Reports a reached room to analytics, if a logger exists, and then unlocks it in either case.
 */
#include "game/flow/data/room_data_z.h"

#include <vector>

#include "game/flow/data/view_param.h"
#include "services/analytics/analytics_logger.h"

void RoomDataZ::Reach() {
  if (auto* logger = API::LogEvent::AnalyticsLogger::Ins())
    logger->LogEvent("reach_room",
                     std::vector<API::LogEvent::Parameter>{{"room_id", ID}, ViewParam()});
  Unlock();
}
