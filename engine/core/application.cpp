/*
 * Logs each web address before passing it to the host's opener, and looks up project settings with
 * a fallback value.
 */
#include "engine/core/application.h"

#include "engine/core/log.h"

namespace engine {

void Application::OpenURL(const std::string& url) {
  Log::Info("OpenURL: " + url);
  if (urlOpener) urlOpener(url);
}

std::string Application::Setting(std::string_view key, std::string_view defaultValue) {
  auto it = settings_.find(key);
  return it == settings_.end() ? std::string(defaultValue) : it->second;
}

}  // namespace engine
