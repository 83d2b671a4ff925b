#pragma once
// The launch hook (frame rate, screen sleep, login days) and the rating prompt.
#include <functional>
#include <span>
#include <string>

#include "engine/core/math.h"

namespace KeltoExtension {

class GameExtensions {
 public:
  // Run once per launch, right after the first scene has loaded.
  static void OnGameStart();
  static void SetMobileFPS();
  // Counts a new login day when the local date moved on since the last launch (a clock set
  // backwards never counts), then stores now as the last login.
  static void CheckFirstSession();
  // Fixed for the launch once CheckFirstSession ran.
  static bool IsFirstSessionInDay();

  // Shows the rating screen on the first and fifth request while the app is not rated;
  // `finish` runs when that screen closes, or at once when it is not shown. The screen comes
  // through the engine's ScreenHooks.
  static void RateApp(std::function<void()> finish = {});
  static bool CanRate();
  // Marks the app rated and opens its store page in the browser.
  static void OpenGoogleStore();

  // The product name in lower case with spaces turned into underscores.
  static std::string ProductNameSimplified();
  // Sum of the squared segment lengths of a 2D edge.
  static float GetTotalSquareMagnitude(std::span<const engine::Vector2> edge);
};

}  // namespace KeltoExtension
