#pragma once
// Coloured debug-log lines in rich-text form: <color=#RRGGBB>content</color>.
#include <string_view>

#include "engine/core/math.h"

namespace KeltoExtension::KeltoLogger {

void Log(std::string_view content, const engine::Color& color = engine::Color::White());

}  // namespace KeltoExtension::KeltoLogger
