#pragma once
// What the game asks of the platform it runs on: identity, frame rate, screen sleep, opening a
// web address. The host fills in what it knows; headless defaults are given here.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

class Application {
 public:
  static inline std::string productName = "Parkour Climb";
  static inline std::string identifier = "com.parkour.climb";
  static inline std::string version = "0.1.0";
  static inline int targetFrameRate = -1;
  static inline int screenRefreshRate = 60;  // of the current resolution; the window host sets it
  static inline bool screenNeverSleeps = false;
  static inline int screenWidth = 1280, screenHeight = 720;
  static inline bool mobilePlatform = false;

  // Raised by the window host: focus gained (true) or lost; the app sent to the background
  // (true) or brought back.
  static inline Event<bool> focusChanged;
  static inline Event<bool> pauseChanged;

  // Opens a web address in the system browser. The host installs the real opener; without one
  // the address is only logged.
  static void OpenURL(const std::string& url);
  static inline std::function<void(const std::string&)> urlOpener;

  // Settings the project keeps outside code (addresses, hosts), loaded by the app from content.
  static std::string Setting(std::string_view key, std::string_view defaultValue);
  static void SetSetting(const std::string& key, const std::string& value) {
    settings_[key] = value;
  }

 private:
  static inline std::map<std::string, std::string, std::less<>> settings_;
};

}  // namespace engine
