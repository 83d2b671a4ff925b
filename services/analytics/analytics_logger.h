#pragma once
// The one entry point for analytics events. Every event waits until the remote values have
// arrived, then goes to the installed AnalyticsService under its normalised name. It also logs
// the session milestones and one event per advert request, display, click and revenue.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/task.h"
#include "kit/singleton.h"
#include "services/analytics/analytics_parameter.h"

namespace API::Ads {
struct AdInfo;
}

namespace API::LogEvent {

class AnalyticsService;

class AnalyticsLogger : public KeltoExtension::Singleton<AnalyticsLogger> {
 public:
  void LogEvent(std::string_view eventName);
  void LogEvent(std::string_view eventName, Parameter parameter);
  void LogEvent(std::string_view eventName, std::vector<Parameter> parameters);
  // Runs `finish` once the remote values have been fetched (at once when they have).
  void WaitForAnalyticsInit(std::function<void()> finish);
  // Logs `eventName` only when `count` equals `compareCount`.
  void TryLog(std::string_view eventName, int count, int compareCount);

  // Handlers of the ads manager's events.
  void OnCallShowRewardedVideoAds(const std::string& adType, const std::string& placement,
                                  bool hasAds);
  void OnShowAdsSucess(const std::string& adType, const std::string& placement);
  void OnClickAds(const std::string& adType, const std::string& placement);
  void OnMediationAdsRevenuePaid(const Ads::AdInfo& adInfo);
  void OnInterShow();
  void OnRewardShow();

  bool showLog = true;
  // Minutes of real time still to report in this run, ascending.
  std::deque<int> engagementTimes{3, 5, 8, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 90, 120, 150};
  float timeOpen = 0;
  int interShowCount = 0;
  int rewardShowCount = 0;

  static void Reflect(engine::Reflector<AnalyticsLogger>& r) {
    r.Field("showLog", &AnalyticsLogger::showLog);
  }

  void Start() override;
  void Update() override;

 protected:
  void SetUp() override;

 private:
  static bool IsFetched();
  void EditorLog(std::string_view content) const;
  engine::Task Send(std::string name, std::vector<Parameter> parameters);
  engine::Task WaitThen(std::function<void()> finish);
  engine::Task StartUp();
};

}  // namespace API::LogEvent
