/*
 * Holds the Application members that need more than a field access, with fallbacks for an absent
 * opener, identifier or setting.
 */
#include "engine/core/application.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

Application& Application::Current() { return Engine::Current().application(); }

void Application::OpenURL(const std::string& url) const {
  Log::Info("OpenURL: " + url);
  if (urlOpener) urlOpener(url);
}

std::string Application::UserAgent() const {
  // An empty identifier with the default version gives "app/0.0.0".
  return (identifier.empty() ? std::string("app") : identifier) + "/" + version;
}

std::string Application::Setting(std::string_view key, std::string_view defaultValue) const {
  auto it = settings_.find(key);
  // A setting stored as an empty string still counts as found.
  return it == settings_.end() ? std::string(defaultValue) : it->second;
}

}  // namespace engine
