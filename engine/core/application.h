#pragma once
// What the game asks of the platform it runs on: identity, frame rate, screen sleep, opening a
// web address. Each engine has its own; the app names itself, the host fills in what it knows,
// and a headless engine keeps the defaults given here.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

class Application {
 public:
  // The current engine's.
  static Application& Current();

  std::string productName;
  std::string identifier;
  std::string version = "0.0.0";
  int targetFrameRate = -1;
  int screenRefreshRate = 60;  // of the current resolution; the window host sets it
  bool screenNeverSleeps = false;
  int screenWidth = 1280, screenHeight = 720;
  bool mobilePlatform = false;

  // Raised by the window host: focus gained (true) or lost; the app sent to the background
  // (true) or brought back.
  Event<bool> focusChanged;
  Event<bool> pauseChanged;

  // Opens a web address in the system browser. The host installs the real opener; without one
  // the address is only logged.
  void OpenURL(const std::string& url) const;
  std::function<void(const std::string&)> urlOpener;

  // What web requests name themselves: "identifier/version".
  std::string UserAgent() const;

  // Settings the project keeps outside code (addresses, hosts), loaded by the app from content.
  std::string Setting(std::string_view key, std::string_view defaultValue) const;
  void SetSetting(const std::string& key, const std::string& value) { settings_[key] = value; }

 private:
  std::map<std::string, std::string, std::less<>> settings_;
};

}  // namespace engine
