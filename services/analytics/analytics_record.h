#pragma once
// One event as the local providers write it: {"event", "params" in the order given, "t"}.
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "services/analytics/analytics_parameter.h"

namespace API::LogEvent {

// `t` is game seconds at sending, 0 without a running engine.
nlohmann::ordered_json ToEventRecord(std::string_view name,
                                     const std::vector<Parameter>& parameters);

}  // namespace API::LogEvent
