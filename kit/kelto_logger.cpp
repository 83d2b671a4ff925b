/*
 * Turns the colour into hex digits, wraps the content in the tag and writes one info line to the
 * engine log.
 */
#include "kit/kelto_logger.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "kit/color_extension.h"

namespace KeltoExtension::KeltoLogger {

void Log(std::string_view content, const engine::Color& color) {
  engine::Log::Info(
      fmt::format("<color=#{}>{}</color>", ColorExtension::ToHexaCodeRGB(color), content));
}

}  // namespace KeltoExtension::KeltoLogger
