/*
 * Turns one event into an insertion-ordered JSON object, so its dumped text keeps "event",
 * "params", "t" and the parameters in that order.
 */
#include "services/analytics/analytics_record.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace API::LogEvent {

nlohmann::ordered_json ToEventRecord(std::string_view name,
                                     const std::vector<Parameter>& parameters) {
  // Starting from an explicit object makes an event without parameters dump as {} rather than
  // null.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const Parameter& p : parameters)
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  nlohmann::ordered_json line;
  line["event"] = name;
  line["params"] = std::move(params);
  line["t"] = engine::Engine::HasCurrent() ? static_cast<double>(engine::Time::time()) : 0.0;
  return line;
}

}  // namespace API::LogEvent
