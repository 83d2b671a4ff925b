/*
 * Turns session and advert happenings into analytics events. The LogEvent overloads funnel into
 * the vector one, which starts a Send task that waits for the remote values, normalises the name
 * and hands the event to the current service. SetUp subscribes the handlers to the ad manager and
 * stamps the time that Update measures milestones against. A LogEvent call that has returned does
 * not mean the event has gone out.
 */
#include "services/analytics/analytics_logger.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "kit/game_extensions.h"
#include "kit/kelto_logger.h"
#include "kit/player_datas.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_extension.h"
#include "services/analytics/analytics_service.h"
#include "services/remote_config/remote_config_manager.h"

namespace API::LogEvent {

using Ads::AdManager;

void AnalyticsLogger::SetUp() {
  StartTask(StartUp());
  Listen(AdManager::OnCallShowAds, [this](std::string type, std::string placement, bool ready) {
    OnCallShowRewardedVideoAds(type, placement, ready);
  });
  Listen(AdManager::OnShowAdsSucess,
         [this](std::string type, std::string placement) { OnShowAdsSucess(type, placement); });
  Listen(AdManager::OnClickAds,
         [this](std::string type, std::string placement) { OnClickAds(type, placement); });
  Listen(AdManager::OnMediationAdsRevenuePaid,
         [this](const Ads::AdInfo& info) { OnMediationAdsRevenuePaid(info); });
  Listen(AdManager::OnInterShowed, [this] { OnInterShow(); });
  Listen(AdManager::OnVideoShowed, [this] { OnRewardShow(); });
  timeOpen = engine::Time::unscaledTime();
}

// A manager that does not exist yet counts as not fetched, so tasks polling this keep waiting and
// pick it up once it appears.
bool AnalyticsLogger::IsFetched() {
  RemoteConfig::RemoteConfigManager* remote = RemoteConfig::RemoteConfigManager::Ins();
  return remote && remote->IsFetchedDatas;
}

void AnalyticsLogger::EditorLog(std::string_view content) const {
  if (showLog)
    KeltoExtension::KeltoLogger::Log("[AnalyticsLogger] " + std::string(content), {0, 1, 0, 1});
}

engine::Task AnalyticsLogger::StartUp() {
  co_await engine::WaitUntil([] { return IsFetched(); });
  // Looked up after the wait, so a provider installed in the meantime receives these settings.
  AnalyticsService& service = AnalyticsService::Current();
  service.SetCollectionEnabled(true);
  service.SetUserProperty(AnalyticsService::kSignUpMethodProperty, "Google");
  service.SetSessionTimeout(30 * 60);
  // Goes straight to the service, past Send, so its name must already be in sent form.
  service.LogLogin();
}

void AnalyticsLogger::Start() {
  if (KeltoExtension::GameExtensions::IsFirstSessionInDay())
    LogEvent("player_login",
             Parameter("day_login", std::to_string(KeltoExtension::PlayerDatas::DayLogin())));
}

void AnalyticsLogger::Update() {
  if (engagementTimes.empty()) return;
  const int minute = engagementTimes.front();
  // Tests just the front, so the list must stay ascending, and one milestone at most goes out per
  // update. After a jump to 9 minutes (540 s), 3, 5 and 8 are reported on three successive
  // updates, while 10 waits until 600 s have passed.
  if (engine::Time::unscaledTime() - timeOpen > static_cast<float>(minute) * 60.f) {
    engagementTimes.pop_front();
    LogEvent("engagement_each_session", Parameter("minute", std::to_string(minute)));
  }
}

// Held in a task until the fetch: an event asked for early is sent, not dropped, and in order.
engine::Task AnalyticsLogger::Send(std::string name, std::vector<Parameter> parameters) {
  co_await engine::WaitUntil([] { return IsFetched(); });
  const std::string sent = AnalyticsExtension::ToAnalyticsEvent(name);
  EditorLog("Log event: " + sent);
  AnalyticsService::Current().LogEvent(sent, parameters);
}

void AnalyticsLogger::LogEvent(std::string_view eventName) {
  LogEvent(eventName, std::vector<Parameter>{});
}

void AnalyticsLogger::LogEvent(std::string_view eventName, Parameter parameter) {
  std::vector<Parameter> parameters;
  parameters.push_back(std::move(parameter));
  LogEvent(eventName, std::move(parameters));
}

void AnalyticsLogger::LogEvent(std::string_view eventName, std::vector<Parameter> parameters) {
  // The view is copied into a string because the task can outlive the caller's buffer.
  StartTask(Send(std::string(eventName), std::move(parameters)));
}

engine::Task AnalyticsLogger::WaitThen(std::function<void()> finish) {
  co_await engine::WaitUntil([] { return IsFetched(); });
  if (finish) finish();
}

void AnalyticsLogger::WaitForAnalyticsInit(std::function<void()> finish) {
  StartTask(WaitThen(std::move(finish)));
}

void AnalyticsLogger::TryLog(std::string_view eventName, int count, int compareCount) {
  // Equality, not a threshold: with compareCount 5, a rising counter logs at 5 and stays silent at
  // 4 and 6.
  if (count == compareCount) LogEvent(eventName);
}

void AnalyticsLogger::OnCallShowRewardedVideoAds(const std::string& adType,
                                                 const std::string& placement, bool hasAds) {
  EditorLog(fmt::format("Call show {0}_ads at: {1} (Has ads: {2})", adType, placement, hasAds));
  // The flag is sent as text, since Parameter would convert a bare bool to the number 1 or 0.
  LogEvent("show_" + adType + "_ads",
           {Parameter("has_ads", hasAds ? "True" : "False"), Parameter("placement", placement)});
}

void AnalyticsLogger::OnShowAdsSucess(const std::string& adType, const std::string& placement) {
  EditorLog("Show " + adType + "_ads sucess at: " + placement);
  LogEvent("show_" + adType + "_ads_success", Parameter("placement", placement));
}

void AnalyticsLogger::OnClickAds(const std::string& adType, const std::string& placement) {
  EditorLog("Click " + adType + "_ads at: " + placement);
  LogEvent("click_" + adType + "_ads", Parameter("placement", placement));
}

void AnalyticsLogger::OnMediationAdsRevenuePaid(const Ads::AdInfo& adInfo) {
  const Ads::AdMediationService& mediation = Ads::AdMediationService::Current();
  // Platform name and country come from the mediation service, the advert's own details from
  // adInfo. Revenue takes Parameter's double constructor and so stays a number.
  LogEvent("ad_impression",
           {Parameter("ad_platform", std::string(mediation.Name())),
            Parameter("ad_source", adInfo.NetworkName),
            Parameter("ad_unit_name", adInfo.AdUnitIdentifier), Parameter("currency", "USD"),
            Parameter("value", adInfo.Revenue), Parameter("placement", adInfo.Placement),
            Parameter("country_code", mediation.CountryCode()),
            Parameter("ad_format", adInfo.AdFormat)});
}

void AnalyticsLogger::OnInterShow() {
  // The old value is compared before the increment, so the third showing logs: 0, 1, then 2
  // matches. Later showings stay silent.
  if (interShowCount++ == 2) LogEvent("impdau_inter_passed");
}

void AnalyticsLogger::OnRewardShow() {
  // Same rule on its own counter.
  if (rewardShowCount++ == 2) LogEvent("impdau_reward_passed");
}

}  // namespace API::LogEvent
