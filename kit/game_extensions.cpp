/*
 * Sets the game up at launch and decides when to offer the rating screen. OnGameStart ends with
 * CheckFirstSession, which compares the stored last login with now and leaves the answer in
 * SessionDay for IsFirstSessionInDay. Rating requests are counted in PlayerDatas, and the rated
 * flag set by OpenGoogleStore stops further prompts.
 */
#include "kit/game_extensions.h"

#include <fmt/format.h>

#include <cctype>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/system.h"
#include "kit/date_time_extension.h"
#include "kit/kelto_logger.h"
#include "kit/player_datas.h"
#include "kit/screen_hooks.h"

namespace KeltoExtension {

namespace {

// This launch's answer, kept by the engine that runs it.
struct SessionDay final : engine::System {
  bool firstSessionInDay = false;
};

// RFC 3986: everything but the unreserved characters is escaped.
std::string PercentEncode(std::string_view s) {
  std::string out;
  for (const char c : s) {
    // std::isalnum is undefined for negative values other than EOF, which a plain char can hold,
    // hence the unsigned byte.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~')
      out += c;
    else
      out += fmt::format("%{:02X}", u);
  }
  return out;
}

std::string StorePageURL() {
  const engine::Application& app = engine::Application::Current();
  // Trailing slashes are dropped because the path added below starts with its own.
  std::string host = app.Setting("store_host", "https://play.google.com");
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + "/store/apps/details?id=" + PercentEncode(app.identifier);
}

}  // namespace

void GameExtensions::OnGameStart() {
  KeltoLogger::Log("KeltoExtension init game", engine::Color(0, 1, 0, 1));
  SetMobileFPS();
  engine::Application::Current().screenNeverSleeps = true;
  CheckFirstSession();
}

void GameExtensions::SetMobileFPS() {
  engine::Application& app = engine::Application::Current();
  app.targetFrameRate = app.screenRefreshRate;
}

bool GameExtensions::IsFirstSessionInDay() {
  return engine::Engine::Current().Get<SessionDay>().firstSessionInDay;
}

void GameExtensions::CheckFirstSession() {
  const DateTime now = DateTime::Now();
  bool& first = engine::Engine::Current().Get<SessionDay>().firstSessionInDay;
  // Must come before the last login is overwritten below, or now would be compared with itself and
  // no day would count.
  first = DateTimeExtension::IsDayAfter(now, PlayerDatas::LastTimeLogin());
  if (first) PlayerDatas::SetDayLogin(PlayerDatas::DayLogin() + 1);
  PlayerDatas::SetLastTimeLogin(now);
}

void GameExtensions::RateApp(std::function<void()> finish) {
  // Counted before CanRate looks, so the first request sees 1. Requests 2 to 4 go straight to
  // `finish`, and requests made after rating still count.
  PlayerDatas::SetRateCount(PlayerDatas::RateCount() + 1);
  if (CanRate() && !PlayerDatas::IsRatedApp()) {
    if (const ScreenHooks& hooks = ScreenHooks::Current(); hooks.openRatingScreen) {
      hooks.openRatingScreen(std::move(finish));
      return;
    }
    engine::Log::Warning("[GameExtensions] no rating screen is installed");
  }
  if (finish) finish();
}

bool GameExtensions::CanRate() {
  const int count = PlayerDatas::RateCount();
  return count == 1 || count == 5;
}

void GameExtensions::OpenGoogleStore() {
  PlayerDatas::SetIsRatedApp(true);
  engine::Application::Current().OpenURL(StorePageURL());
}

std::string GameExtensions::ProductNameSimplified() {
  std::string name = engine::Application::Current().productName;
  // For example, "My Game" becomes "my_game".
  for (char& c : name)
    c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Points (0,0), (3,4), (3,5) give 25 + 1 = 26, not the squared total length 36. Fewer than two
// points give 0.
float GameExtensions::GetTotalSquareMagnitude(std::span<const engine::Vector2> edge) {
  float total = 0;
  for (size_t i = 1; i < edge.size(); ++i) {
    const engine::Vector2 d = edge[i] - edge[i - 1];
    total += glm::dot(d, d);
  }
  return total;
}

}  // namespace KeltoExtension
