#include <cstdlib>
#include <filesystem>

#include "engine/store/store.h"

namespace engine {
namespace {

// Unset, empty and (for XDG) relative values count as absent, as the XDG rules ask.
const char* EnvPath(const char* name, bool mustBeAbsolute) {
  const char* value = std::getenv(name);
  if (!value || !*value) return nullptr;
  if (mustBeAbsolute && !std::filesystem::path(value).is_absolute()) return nullptr;
  return value;
}

}  // namespace

std::string DefaultSavePath(std::string_view folder) {
  const std::filesystem::path tail = std::filesystem::path(folder) / "settings.sqlite";
  if (const char* xdg = EnvPath("XDG_DATA_HOME", true)) {
    return (std::filesystem::path(xdg) / tail).string();
  }
  if (const char* home = EnvPath("HOME", false)) {
    return (std::filesystem::path(home) / ".local/share" / tail).string();
  }
  return "./settings.sqlite";
}

}  // namespace engine
