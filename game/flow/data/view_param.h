#pragma once
// The analytics "view" parameter: "tps" or "fps" by the stored view setting.
#include "services/analytics/analytics_parameter.h"

API::LogEvent::Parameter ViewParam();
