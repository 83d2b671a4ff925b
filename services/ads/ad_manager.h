#pragma once
// The one gateway to the ad mediation service: keeps one advert of each format loaded, decides
// from the remote settings, counters and cooldowns whether one may show, and answers every
// caller exactly once.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/event.h"
#include "kit/singleton.h"
#include "services/ads/ad_mediation_service.h"

namespace API::Ads {

// The format names the request, display and click events carry.
struct AdName {
  static constexpr const char* Inter = "interstitial";
  static constexpr const char* Reward = "rewarded";
  static constexpr const char* AOA = "aoa";
};

enum class BannerColor { Black = 0, NoColor = 1 };

struct MediationConfigs {
  std::string SdkKey;  // never logged
  std::string AppOpenAdsID;
  std::string InterID;
  std::string BannerID;
  std::string RewardedID;
  Ads::BannerPosition BannerPosition = Ads::BannerPosition::BottomCenter;
  Ads::BannerColor BannerColor = Ads::BannerColor::NoColor;

  static void Reflect(engine::Reflector<MediationConfigs>& r);
};

struct AdManagerConfig {
  std::string RemoteConfigKey = "test_android";  // its remote value is the AdsRemoteSetting JSON
  MediationConfigs Mediation;

  static void Reflect(engine::Reflector<AdManagerConfig>& r);
};

// Read from JSON by field name; a missing key keeps its default.
struct AdsRemoteSetting {
  bool IsShowBanner = true;
  bool IsBannerInStart = true;
  int MaxClickBanner = 3;
  int TimeBetweenShowFull = 20;
  int MaxClickFull = 3;
  int MaxClickVideo = 3;
  bool IsShowAOA = true;
  float MaxTimeLoadAOAInStart = 10;
  int TimeBetweenRefocusShow = 5;
  int TimeBetweenInterRewardAOA = 15;
  bool IsRefocusShowAds = true;
  bool SkipAOAInFirstTimeLogin = false;
};
void to_json(nlohmann::json& j, const AdsRemoteSetting& s);
void from_json(const nlohmann::json& j, AdsRemoteSetting& s);

// Stored-settings keys of the ads manager.
struct AdSavedSettings {
  static constexpr const char* IsSkippedAOA = "IsSkippedAOA";
  static constexpr const char* NumInterShowed = "NumInterShowed";
  static constexpr const char* NumRewardShowed = "NumRewardShowed";
  static constexpr const char* LastTimeRefocusShow = "LastTimeRefocusShow";
  static constexpr const char* Settings = "Settings";
};

class AdManager : public KeltoExtension::Singleton<AdManager>, public AdMediationListener {
 public:
  ~AdManager() override;

  // `callback` runs exactly once: when the advert closes, or on the next frame when none shows.
  void ShowFull(std::string location, std::function<void()> callback);
  // `callback(true)` when the reward was earned, `callback(false)` when closed early or when no
  // advert can be shown (then at once). A display failure leaves the caller unanswered until
  // the next request replaces it.
  void ShowRewardedVideo(std::string location, std::function<void(bool)> callback);
  void ShowBanner();
  void HideBanner();

  bool IsInterReady() const;
  bool IsRewardedReady() const;
  const AdManagerConfig& Configs() const { return AndroidConfigs; }
  bool CanRequestFull() const { return numClickFull < RemoteSettings.MaxClickFull; }
  bool CanShowFull();
  bool CanRequestVideo() const { return numClickReward < RemoteSettings.MaxClickVideo; }
  bool CheckTimeBetweenShowFull();
  bool IsDelayInterRewardAOA();
  // True while the banner may still be clicked.
  bool IsClickedMaxBanner() const { return numClickBanner < RemoteSettings.MaxClickBanner; }
  void ResetTimeShowFull();
  void ResetLastTimeCloseRewardInter();

  bool IsAOAShowed = false;
  bool IsCheating = false;  // test mode: no interstitial, banner or app-open; rewards at once
  bool showLog = true;
  AdManagerConfig AndroidConfigs;
  AdsRemoteSetting RemoteSettings;
  bool IsHideBanner = false;
  bool SettingComplete = false;
  bool IsAdsInited = false;
  bool IsAdsLeaveApp = false;  // focus went to an advert: the next return shows no app-open
  int numClickBanner = 0, numClickFull = 0, numClickReward = 0;
  bool isAreadyShowBanner = false;
  int curRetryFull = 0;
  int currentRetryRewardedVideo = 0;
  int maxRetryCount = 3;

  static inline engine::Event<> OnInterShowed, OnVideoShowed, OnInitilized;
  static inline engine::Event<std::string, std::string, bool> OnCallShowAds;
  static inline engine::Event<std::string, std::string> OnShowAdsSucess, OnClickAds;
  static inline engine::Event<const AdInfo&> OnMediationAdsRevenuePaid;

  static void Reflect(engine::Reflector<AdManager>& r);

  void Update() override;
  void OnDestroy() override;

 protected:
  void SetUp() override;

 private:
  void InitAds();
  void OnRemoteConfigComplete();
  void LoadStoredSettings();
  void RequestBanner();
  void RequestFull();
  void RequestRewarded();
  void RequestAOA();
  void CheckShowFirstAOA();
  void ShowAppOpen(const std::string& location);
  void OnApplicationFocus(bool focus);
  void CheckShowRefocusAOA();
  void Log(std::string_view content) const;
  engine::Task CompleteFull();
  engine::Task AnswerRewarded(bool result);
  engine::Task WaitLoadFull(float seconds);
  engine::Task WaitAOA();
  engine::Task InitAlreadyDone();

  void OnSdkInitialized() override;
  void OnAdLoaded(AdFormat format, const AdInfo& info) override;
  void OnAdLoadFailed(AdFormat format, const std::string& unitId, const AdError& error) override;
  void OnAdDisplayed(AdFormat format, const AdInfo& info) override;
  void OnAdDisplayFailed(AdFormat format, const AdError& error, const AdInfo& info) override;
  void OnAdClicked(AdFormat format, const AdInfo& info) override;
  void OnAdHidden(AdFormat format, const AdInfo& info) override;
  void OnAdReceivedReward(AdFormat format, const AdInfo& info) override;
  void OnAdRevenuePaid(AdFormat format, const AdInfo& info) override;

  float timeFirstLoadAOA = 0;  // game time
  float lastTimeShowFull = 0;  // real time the interstitial cooldown counts from
  float lastTimeCloseRewardInter = 0;
  bool firstShowAOACalled = false;
  bool needReopenBanner = false;
  bool triggerCompleteMethod = false;
  std::function<void()> OnFullClosed;
  std::function<void(bool)> OnCompleteMethod;
};

}  // namespace API::Ads
