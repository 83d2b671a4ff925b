/*
 * Runs banner, interstitial, rewarded and app-open ads through one mediation service, which is
 * polled every frame and reports back through the OnAd methods. SetUp loads the stored settings,
 * starts the service and begins the wait for the first app-open ad; a later remote config fetch
 * replaces the settings. ShowFull and ShowRewardedVideo each keep the caller's callback in a
 * single slot, which is emptied as it is answered. lastTimeShowFull spaces out interstitials,
 * lastTimeCloseRewardInter holds back app-open ads after another ad, and IsAdsLeaveApp marks a
 * focus loss that an ad caused.
 */
#include "services/ads/ad_manager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "kit/kelto_logger.h"
#include "kit/screen_hooks.h"
#include "kit/stored_settings_extension.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/remote_config/remote_config_manager.h"

namespace API::Ads {

namespace Stored = KeltoExtension::StoredSettingsExtension;
using KeltoExtension::DateTime;

namespace {
// Unscaled, so slowing or pausing game time does not stretch the gaps between ads.
float RealNow() { return engine::Time::unscaledTime(); }
AdMediationService& Service() { return AdMediationService::Current(); }

std::string Details(const AdInfo& info) {
  return info.Placement + " " + info.NetworkName + " " + info.AdFormat + " " +
         info.AdUnitIdentifier;
}

// Counts 0, 1, 2, 3 and then stops writing, so the stored number means "at least three" once it
// reaches 3.
void CountUpTo3(const char* key) {
  const int n = engine::Prefs::GetInt(key, 0);
  if (n < 3) engine::Prefs::SetInt(key, n + 1);
}
}  // namespace

// These names are the format of both the stored copy and the remote block. They must match
// from_json, or a renamed field silently falls back to its default.
void to_json(nlohmann::json& j, const AdsRemoteSetting& s) {
  j = nlohmann::json{{"IsShowBanner", s.IsShowBanner},
                     {"IsBannerInStart", s.IsBannerInStart},
                     {"MaxClickBanner", s.MaxClickBanner},
                     {"TimeBetweenShowFull", s.TimeBetweenShowFull},
                     {"MaxClickFull", s.MaxClickFull},
                     {"MaxClickVideo", s.MaxClickVideo},
                     {"IsShowAOA", s.IsShowAOA},
                     {"MaxTimeLoadAOAInStart", s.MaxTimeLoadAOAInStart},
                     {"TimeBetweenRefocusShow", s.TimeBetweenRefocusShow},
                     {"TimeBetweenInterRewardAOA", s.TimeBetweenInterRewardAOA},
                     {"IsRefocusShowAds", s.IsRefocusShowAds},
                     {"SkipAOAInFirstTimeLogin", s.SkipAOAInFirstTimeLogin}};
}

// A missing field is accepted, but a field of the wrong type or a value that is not an object
// throws. The callers catch that: OnRemoteConfigComplete for the remote text, FindValue for the
// stored one.
void from_json(const nlohmann::json& j, AdsRemoteSetting& s) {
  // Source of the values for missing fields. A block that names just MaxClickFull therefore resets
  // the others to their defaults; it does not keep the settings in force.
  const AdsRemoteSetting d;
  s.IsShowBanner = j.value("IsShowBanner", d.IsShowBanner);
  s.IsBannerInStart = j.value("IsBannerInStart", d.IsBannerInStart);
  s.MaxClickBanner = j.value("MaxClickBanner", d.MaxClickBanner);
  s.TimeBetweenShowFull = j.value("TimeBetweenShowFull", d.TimeBetweenShowFull);
  s.MaxClickFull = j.value("MaxClickFull", d.MaxClickFull);
  s.MaxClickVideo = j.value("MaxClickVideo", d.MaxClickVideo);
  s.IsShowAOA = j.value("IsShowAOA", d.IsShowAOA);
  s.MaxTimeLoadAOAInStart = j.value("MaxTimeLoadAOAInStart", d.MaxTimeLoadAOAInStart);
  s.TimeBetweenRefocusShow = j.value("TimeBetweenRefocusShow", d.TimeBetweenRefocusShow);
  s.TimeBetweenInterRewardAOA = j.value("TimeBetweenInterRewardAOA", d.TimeBetweenInterRewardAOA);
  s.IsRefocusShowAds = j.value("IsRefocusShowAds", d.IsRefocusShowAds);
  s.SkipAOAInFirstTimeLogin = j.value("SkipAOAInFirstTimeLogin", d.SkipAOAInFirstTimeLogin);
}

void MediationConfigs::Reflect(engine::Reflector<MediationConfigs>& r) {
  r.Field("SdkKey", &MediationConfigs::SdkKey)
      .Field("AppOpenAdsID", &MediationConfigs::AppOpenAdsID)
      .Field("InterID", &MediationConfigs::InterID)
      .Field("BannerID", &MediationConfigs::BannerID)
      .Field("RewardedID", &MediationConfigs::RewardedID)
      .Field("BannerPosition", &MediationConfigs::BannerPosition)
      .Field("BannerColor", &MediationConfigs::BannerColor);
}

void AdManagerConfig::Reflect(engine::Reflector<AdManagerConfig>& r) {
  r.Field("RemoteConfigKey", &AdManagerConfig::RemoteConfigKey)
      .Field("Mediation", &AdManagerConfig::Mediation);
}

void AdManager::Reflect(engine::Reflector<AdManager>& r) {
  r.Field("IsCheating", &AdManager::IsCheating)
      .Field("showLog", &AdManager::showLog)
      .Field("AndroidConfigs", &AdManager::AndroidConfigs);
}

AdManager::~AdManager() {
  // The comparison matters when a newer manager has already registered itself: clearing without it
  // would cut that manager off from its notifications. OnDestroy does the same, and whichever runs
  // second finds nothing left to clear.
  if (Service().Listener() == this) Service().SetListener(nullptr);
}

void AdManager::OnDestroy() {
  if (Service().Listener() == this) Service().SetListener(nullptr);
  Singleton::OnDestroy();
}

void AdManager::SetUp() {
  KeltoExtension::ScreenHooks& hooks = KeltoExtension::ScreenHooks::Current();
  // The hooks look the manager up at each call and do not capture this, so they can outlive it.
  // Each has an answer for when there is no manager.
  hooks.maxTimeLoadAOAInStart = [] {
    AdManager* m = Ins();
    return m ? m->RemoteSettings.MaxTimeLoadAOAInStart : 10.f;
  };
  hooks.isAOAShowed = [] {
    AdManager* m = Ins();
    // With no manager nothing would set the flag, so the ad counts as already shown.
    return !m || m->IsAOAShowed;
  };
  hooks.showBanner = [] {
    if (AdManager* m = Ins()) m->ShowBanner();
  };

  Listen(RemoteConfig::RemoteConfigManager::OnFetchComplete, [this] { OnRemoteConfigComplete(); });
  Listen(engine::Application::Current().focusChanged,
         [this](bool focus) { OnApplicationFocus(focus); });
  // Must come before the two calls below: the ad requests check limits in these settings, and
  // WaitAOA reads its waiting time from them as it starts.
  LoadStoredSettings();
  InitAds();
  StartTask(WaitAOA());
}

// The defaults apply both when nothing is stored and when the stored text cannot be read.
void AdManager::LoadStoredSettings() {
  RemoteSettings =
      Stored::GetValue<AdsRemoteSetting>(AdSavedSettings::Settings, AdsRemoteSetting{});
}

void AdManager::Log(std::string_view content) const {
  if (showLog)
    KeltoExtension::KeltoLogger::Log("[Ad Manager] " + std::string(content), {1, 0, 1, 1});
}

void AdManager::Update() { Service().Poll(); }

// --- start-up ---

void AdManager::InitAds() {
  const MediationConfigs& ids = AndroidConfigs.Mediation;
  Log("InitAds");
  Log("Show full id: " + ids.InterID);
  Log("RV id: " + ids.RewardedID);
  Log("Banner id: " + ids.BannerID);
  Log("AOA id: " + ids.AppOpenAdsID);
  // Starts the interstitial gap at launch, so the first one also has to wait for
  // TimeBetweenShowFull.
  lastTimeShowFull = RealNow();
  // Set before Initialize so that the report of its completion has a receiver.
  Service().SetListener(this);
  // A service woken by an earlier manager (a reloaded scene) reports nothing again.
  if (Service().IsInitialized())
    StartTask(InitAlreadyDone());
  else
    Service().Initialize();
}

// The frame's delay puts the start-up work after SetUp has returned, closer to how a fresh service
// would report.
engine::Task AdManager::InitAlreadyDone() {
  co_await engine::NextFrame();
  OnSdkInitialized();
}

void AdManager::OnSdkInitialized() {
  RequestRewarded();
  RequestFull();
  RequestBanner();
  RequestAOA();
  if (RemoteSettings.IsBannerInStart && !IsHideBanner) Log("IsBannerInStart");
  // Set once the requests are out and before OnInitilized, so whatever that runs finds the manager
  // ready. Until then ShowFull shows nothing and just answers its caller.
  IsAdsInited = true;
  Log("AdsInited");
  OnInitilized();
}

void AdManager::OnRemoteConfigComplete() {
  const std::string& key = AndroidConfigs.RemoteConfigKey;
  std::string value = RemoteConfig::RemoteConfigHelper::GetString(key);
  std::erase(value, '\r');
  Log("Remote config complete");
  Log("Key " + key + ": " + value);
  if (value.empty()) {
    LoadStoredSettings();
  } else {
    try {
      // The block is built in full before it is assigned, and stored after that. Text that throws
      // therefore changes neither RemoteSettings nor the stored copy, which stays the last one
      // that could be read.
      RemoteSettings = nlohmann::json::parse(value).get<AdsRemoteSetting>();
      Stored::SetValue(AdSavedSettings::Settings, RemoteSettings);
    } catch (const nlohmann::json::exception& e) {
      // A broken remote block must not cost the player the last good one.
      engine::Log::Error("[Ad Manager] Bad remote settings under " + key + ": " + e.what());
      LoadStoredSettings();
    }
  }
  // Restarts the interstitial gap on each path, so the new TimeBetweenShowFull is counted from
  // here.
  lastTimeShowFull = RealNow();
  // Also set when the value was empty or broken: it says the fetch has been dealt with, not that
  // the settings came from it.
  SettingComplete = true;
}

// --- banner ---

void AdManager::RequestBanner() {
  if (numClickBanner >= RemoteSettings.MaxClickBanner) {
    Log("RequestCan'tRequest");
    return;
  }
  const MediationConfigs& c = AndroidConfigs.Mediation;
  Service().CreateBanner(c.BannerID, c.BannerPosition);
  // NoColor gives a fully transparent background; any other setting gives opaque black.
  Service().SetBannerBackground(c.BannerID, c.BannerColor == BannerColor::NoColor
                                                ? engine::Color{1, 1, 1, 0}
                                                : engine::Color{0, 0, 0, 1});
}

void AdManager::ShowBanner() {
  if (IsCheating) return;
  if (RemoteSettings.IsShowBanner) {
    // The same click limit as in RequestBanner. With MaxClickBanner at 3, the banner can be shown
    // after two clicks but not after three.
    if (numClickBanner >= RemoteSettings.MaxClickBanner) {
      Log("Can't Request Banner");
      return;
    }
    // Remembers that the game asked for the banner, so that closing an app-open ad does not bring
    // up one nobody requested.
    isAreadyShowBanner = true;
    Log("ShowBanner: " + AndroidConfigs.Mediation.BannerID);
    Service().ShowBanner(AndroidConfigs.Mediation.BannerID);
    return;
  }
  Log("Can't Show Banner");
}

void AdManager::HideBanner() {
  Log("Hide banner");
  // Once start-up is done, hiding leaves IsHideBanner alone. A banner hidden for an app-open ad
  // can thus return, whereas one hidden before start-up is not reopened that way.
  if (IsAdsInited)
    Service().HideBanner(AndroidConfigs.Mediation.BannerID);
  else
    IsHideBanner = true;
}

// --- interstitial ---

bool AdManager::IsInterReady() const {
  return Service().IsReady(AdFormat::Interstitial, AndroidConfigs.Mediation.InterID);
}

void AdManager::RequestFull() {
  // An interstitial that is already loaded is kept; no second load is sent for it.
  if (CanRequestFull() && !IsInterReady())
    Service().Load(AdFormat::Interstitial, AndroidConfigs.Mediation.InterID);
}

bool AdManager::CheckTimeBetweenShowFull() {
  const float passed = RealNow() - lastTimeShowFull;
  Log(fmt::format("Show full available in {0} ",
                  std::max(0.f, static_cast<float>(RemoteSettings.TimeBetweenShowFull) - passed)));
  // With a gap of 30 and the last time at 100, a call at 120 logs 10 seconds left and gives false,
  // and from 130 on it gives true. The log clamps at 0 so that it never shows a negative wait.
  return passed >= static_cast<float>(RemoteSettings.TimeBetweenShowFull);
}

bool AdManager::CanShowFull() { return !IsCheating && IsAdsInited && CheckTimeBetweenShowFull(); }

void AdManager::ResetTimeShowFull() { lastTimeShowFull = RealNow(); }
void AdManager::ResetLastTimeCloseRewardInter() { lastTimeCloseRewardInter = RealNow(); }

void AdManager::ShowFull(std::string location, std::function<void()> callback) {
  // There is one slot, so a call made before the previous one is answered replaces its callback.
  // If an ad is shown, the answer comes when it closes or fails to display; otherwise it comes on
  // the next frame.
  OnFullClosed = std::move(callback);
  if (IsAdsInited && !IsCheating) {
    const bool ready = IsInterReady();
    // Reported before the gap is checked, so attempts that are turned down for coming too early
    // are counted too.
    OnCallShowAds(AdName::Inter, location, ready);
    if (CheckTimeBetweenShowFull() && ready) {
      // Lets CheckShowRefocusAOA recognise the return from this ad and not put an app-open ad
      // right behind it.
      IsAdsLeaveApp = true;
      lastTimeShowFull = RealNow();
      Log("Show inter: " + AndroidConfigs.Mediation.InterID);
      Service().Show(AdFormat::Interstitial, AndroidConfigs.Mediation.InterID, location);
      return;
    }
  }
  StartTask(CompleteFull());
}

engine::Task AdManager::CompleteFull() {
  co_await engine::NextFrame();
  // The slot is emptied before the call, so the callback may itself call ShowFull without its new
  // callback being wiped. A second CompleteFull finds the slot empty and does nothing.
  if (auto callback = std::exchange(OnFullClosed, nullptr)) callback();
}

engine::Task AdManager::WaitLoadFull(float seconds) {
  co_await engine::Wait(seconds);
  Service().Load(AdFormat::Interstitial, AndroidConfigs.Mediation.InterID);
}

// --- rewarded ---

bool AdManager::IsRewardedReady() const {
  return Service().IsReady(AdFormat::Rewarded, AndroidConfigs.Mediation.RewardedID);
}

void AdManager::RequestRewarded() {
  if (CanRequestVideo() && !IsRewardedReady())
    Service().Load(AdFormat::Rewarded, AndroidConfigs.Mediation.RewardedID);
}

void AdManager::ShowRewardedVideo(std::string location, std::function<void(bool)> callback) {
  OnCompleteMethod = std::move(callback);
  // True while closing the ad should count as "no reward". OnAdReceivedReward clears it; if it is
  // still set when the ad is hidden, the caller is answered with false.
  triggerCompleteMethod = true;
  const bool ready = IsRewardedReady();
  OnCallShowAds(AdName::Reward, location, ready);
  // Cheating grants the reward without an ad and without a load. A missing ad answers false and
  // asks for one for the next attempt. Both answers run before this method returns, unlike those
  // of AnswerRewarded.
  if (IsCheating || !ready) {
    // Answered now, so nothing later may answer this caller a second time.
    triggerCompleteMethod = false;
    auto answer = std::exchange(OnCompleteMethod, nullptr);
    if (!IsCheating) Service().Load(AdFormat::Rewarded, AndroidConfigs.Mediation.RewardedID);
    if (answer) answer(IsCheating);
    return;
  }
  IsAdsLeaveApp = true;
  Log("Show vd: " + AndroidConfigs.Mediation.RewardedID);
  Service().Show(AdFormat::Rewarded, AndroidConfigs.Mediation.RewardedID, location);
}

engine::Task AdManager::AnswerRewarded(bool result) {
  // Keeps an interstitial from following directly on a rewarded video.
  lastTimeShowFull = RealNow();
  co_await engine::NextFrame();
  if (auto answer = std::exchange(OnCompleteMethod, nullptr)) answer(result);
}

// --- app-open ---

engine::Task AdManager::WaitAOA() {
  timeFirstLoadAOA = engine::Time::time();
  // The length is fixed as the wait begins; remote settings that arrive meanwhile do not change
  // it.
  co_await engine::WaitRealtime(RemoteSettings.MaxTimeLoadAOAInStart);
  // No app-open ad loaded in time. Marking it as shown releases whoever asks the isAOAShowed hook,
  // and firstShowAOACalled stops a late load from opening an ad in the middle of play.
  if (!firstShowAOACalled) {
    Log("Cant show AOA. Time Over!");
    IsAOAShowed = true;
    firstShowAOACalled = true;
  }
}

void AdManager::RequestAOA() {
  Service().Load(AdFormat::AppOpen, AndroidConfigs.Mediation.AppOpenAdsID);
}

void AdManager::CheckShowFirstAOA() {
  const float now = engine::Time::time();
  Log(fmt::format("Check show AOA: Total time Load: {0}. Max time load: {1}",
                  now - timeFirstLoadAOA, RemoteSettings.MaxTimeLoadAOAInStart));
  // Each app-open load ends up here, including the reload after an ad closes. Just the first may
  // open an ad by itself.
  if (firstShowAOACalled) return;
  firstShowAOACalled = true;
  // With a limit of 10 and the wait begun at 2, an ad loaded at 11 may be shown and one loaded at
  // 13 is skipped.
  if (now > timeFirstLoadAOA + RemoteSettings.MaxTimeLoadAOAInStart) {
    Log("Skip AOA");
  } else if (!RemoteSettings.SkipAOAInFirstTimeLogin ||
             Stored::GetBool(AdSavedSettings::IsSkippedAOA, false)) {
    ShowAppOpen("first_open");
  } else {
    // The first launch to get this far with SkipAOAInFirstTimeLogin on shows no ad and leaves this
    // mark; the next launch finds it and shows one.
    Stored::SetBool(AdSavedSettings::IsSkippedAOA, true);
  }
}

void AdManager::ShowAppOpen(const std::string& location) {
  Log("Show AOA: " + location);
  if (IsCheating || !RemoteSettings.IsShowAOA) {
    Log("Can't show AOA");
    // No ad will come, so it counts as shown and the isAOAShowed hook does not hold anyone up.
    IsAOAShowed = true;
    return;
  }
  const std::string& id = AndroidConfigs.Mediation.AppOpenAdsID;
  const bool ready = Service().IsReady(AdFormat::AppOpen, id);
  OnCallShowAds(AdName::AOA, location, ready);
  if (ready) {
    Service().Show(AdFormat::AppOpen, id, location);
    IsAdsLeaveApp = true;
  }
}

bool AdManager::IsDelayInterRewardAOA() {
  const float now = RealNow();
  Log(fmt::format("Last time: {0} {1}", lastTimeCloseRewardInter, now));
  // With an ad closed at 50 and a setting of 10, this is true at 55 and false from 60 on.
  return now <
         lastTimeCloseRewardInter + static_cast<float>(RemoteSettings.TimeBetweenInterRewardAOA);
}

void AdManager::OnApplicationFocus(bool focus) {
  Log(std::string("Application focuse: ") + (focus ? "True" : "False"));
  if (focus) CheckShowRefocusAOA();
}

void AdManager::CheckShowRefocusAOA() {
  if (!RemoteSettings.IsRefocusShowAds) return;
  const DateTime now = DateTime::UtcNow();
  // With no time stored, the last show is taken as a day ago, 86400 seconds, so the first return
  // passes a gap of up to a day. Calendar time is used because the stored value has to hold across
  // launches.
  const DateTime last = Stored::GetDateTime(AdSavedSettings::LastTimeRefocusShow, now.AddDays(-1));
  const double since = static_cast<double>(now.Ticks() - last.ToUniversalTime().Ticks()) /
                       static_cast<double>(DateTime::TicksPerSecond);
  if (since < RemoteSettings.TimeBetweenRefocusShow) return;
  if (IsDelayInterRewardAOA()) return;
  // The player left because of an ad, so this return shows nothing. The mark is used up here, and
  // the next return is judged as usual.
  if (IsAdsLeaveApp) {
    IsAdsLeaveApp = false;
    return;
  }
  ShowAppOpen("app_unpause");
  Stored::SetDateTime(AdSavedSettings::LastTimeRefocusShow, now);
}

// --- notifications ---

void AdManager::OnAdLoaded(AdFormat format, const AdInfo& info) {
  switch (format) {
    case AdFormat::Interstitial:
      // The next failure starts again from the shortest wait.
      curRetryFull = 0;
      Log("AdLoaded " + Details(info));
      break;
    case AdFormat::Rewarded:
      currentRetryRewardedVideo = 0;
      break;
    case AdFormat::AppOpen:
      CheckShowFirstAOA();
      break;
    case AdFormat::Banner:
      break;
  }
}

void AdManager::OnAdLoadFailed(AdFormat format, const std::string& unitId, const AdError& error) {
  switch (format) {
    case AdFormat::Interstitial: {
      Log("Interstitial failed to load: " + unitId + " " + error.CodeName);
      curRetryFull++;
      // The wait doubles with each failure in a row: 2, 4, 8 seconds and so on, up to 64 from the
      // sixth on.
      StartTask(WaitLoadFull(std::pow(2.f, static_cast<float>(std::min(6, curRetryFull)))));
      break;
    }
    case AdFormat::Rewarded:
      Log("Rewarded ad failed to load with error code: " + error.CodeName);
      // Retries at once, up to maxRetryCount times in a row. After that nothing is loaded until
      // another request, such as ShowRewardedVideo finding no ad; a successful load restores the
      // count.
      if (currentRetryRewardedVideo < maxRetryCount) {
        currentRetryRewardedVideo++;
        Service().Load(AdFormat::Rewarded, AndroidConfigs.Mediation.RewardedID);
      }
      break;
    case AdFormat::AppOpen:
      Log(fmt::format("LoadAOAFailed: {0} {1} - {2}", error.Code, error.Message, error.CodeName));
      RequestAOA();
      break;
    case AdFormat::Banner:
      Log("FailLoadBanner");
      break;
  }
}

void AdManager::OnAdDisplayed(AdFormat format, const AdInfo& info) {
  switch (format) {
    case AdFormat::Interstitial:
      lastTimeShowFull = RealNow();
      OnInterShowed();
      OnShowAdsSucess(AdName::Inter, info.Placement);
      Log("AdDisplayed " + Details(info));
      break;
    case AdFormat::Rewarded:
      OnVideoShowed();
      OnShowAdsSucess(AdName::Reward, info.Placement);
      lastTimeShowFull = RealNow();
      break;
    case AdFormat::AppOpen:
      OnShowAdsSucess(AdName::AOA, info.Placement);
      // Read before HideBanner, which can set IsHideBanner itself when start-up is not finished.
      needReopenBanner = !IsHideBanner;
      HideBanner();
      break;
    case AdFormat::Banner:
      break;
  }
}

void AdManager::OnAdDisplayFailed(AdFormat format, const AdError& error, const AdInfo&) {
  switch (format) {
    case AdFormat::Interstitial:
      engine::Log::Error("[Ad Manager] " + error.Message);
      Service().Load(AdFormat::Interstitial, AndroidConfigs.Mediation.InterID);
      // The ShowFull caller is answered here as well, so the game goes on without the ad.
      StartTask(CompleteFull());
      break;
    case AdFormat::Rewarded:
      Log("Rewarded ad failed to display with error code: " + error.CodeName);
      Service().Load(AdFormat::Rewarded, AndroidConfigs.Mediation.RewardedID);
      break;
    case AdFormat::AppOpen:
      Log("ShowAOAFailed");
      RequestAOA();
      break;
    case AdFormat::Banner:
      break;
  }
}

void AdManager::OnAdClicked(AdFormat format, const AdInfo& info) {
  switch (format) {
    case AdFormat::Interstitial:
      OnClickAds(AdName::Inter, info.Placement);
      // A click can take the player out of the app, and coming back from it should not bring up an
      // app-open ad.
      IsAdsLeaveApp = true;
      numClickFull++;
      break;
    case AdFormat::Rewarded:
      OnClickAds(AdName::Reward, info.Placement);
      IsAdsLeaveApp = true;
      numClickReward++;
      break;
    case AdFormat::AppOpen:
      OnClickAds(AdName::AOA, info.Placement);
      break;
    case AdFormat::Banner:
      IsAdsLeaveApp = true;
      // Equality hides the banner once, on the click that reaches the limit: with 3, the third
      // click hides it. ShowBanner refuses from then on.
      if (++numClickBanner == RemoteSettings.MaxClickBanner) HideBanner();
      break;
  }
}

void AdManager::OnAdHidden(AdFormat format, const AdInfo&) {
  switch (format) {
    case AdFormat::Interstitial:
      // Both clocks restart at closing, so the time spent watching does not count toward either
      // gap.
      lastTimeCloseRewardInter = lastTimeShowFull = RealNow();
      Service().Load(AdFormat::Interstitial, AndroidConfigs.Mediation.InterID);
      StartTask(CompleteFull());
      CountUpTo3(AdSavedSettings::NumInterShowed);
      break;
    case AdFormat::Rewarded:
      lastTimeCloseRewardInter = lastTimeShowFull = RealNow();
      Service().Load(AdFormat::Rewarded, AndroidConfigs.Mediation.RewardedID);
      // Still set, so no reward arrived before the ad closed.
      if (triggerCompleteMethod) StartTask(AnswerRewarded(false));
      break;
    case AdFormat::AppOpen:
      RequestAOA();
      IsAOAShowed = true;
      // Needs both: the banner was not held back when the ad opened, and the game had asked for
      // it.
      if (needReopenBanner && isAreadyShowBanner) ShowBanner();
      Log("AOA Hidden");
      break;
    case AdFormat::Banner:
      break;
  }
}

void AdManager::OnAdReceivedReward(AdFormat format, const AdInfo&) {
  if (format != AdFormat::Rewarded) return;
  // Cleared first so that the OnAdHidden that follows does not answer false as well.
  triggerCompleteMethod = false;
  Service().Load(AdFormat::Rewarded, AndroidConfigs.Mediation.RewardedID);
  StartTask(AnswerRewarded(true));
  CountUpTo3(AdSavedSettings::NumRewardShowed);
}

void AdManager::OnAdRevenuePaid(AdFormat, const AdInfo& info) { OnMediationAdsRevenuePaid(info); }

}  // namespace API::Ads
