#pragma once
// The ad mediation platform behind AdManager. Notifications reach the listener only from Poll,
// which the manager calls once a frame, so they always arrive on the main thread and never from
// inside the call that caused them.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "services/service_provider.h"

namespace API::Ads {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

// What the notifications carry; only these fields are read by the game.
struct AdInfo {
  std::string Placement;
  std::string NetworkName;
  std::string AdFormat;  // the service's own format name
  std::string AdUnitIdentifier;
  double Revenue = 0;  // USD
};

struct AdError {
  int Code = 0;
  std::string CodeName;
  std::string Message;
};

enum class BannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

class AdMediationListener {
 public:
  virtual ~AdMediationListener() = default;
  virtual void OnSdkInitialized() {}
  virtual void OnAdLoaded(AdFormat, const AdInfo&) {}
  virtual void OnAdLoadFailed(AdFormat, const std::string& /*unitId*/, const AdError&) {}
  virtual void OnAdDisplayed(AdFormat, const AdInfo&) {}
  virtual void OnAdDisplayFailed(AdFormat, const AdError&, const AdInfo&) {}
  virtual void OnAdClicked(AdFormat, const AdInfo&) {}
  virtual void OnAdHidden(AdFormat, const AdInfo&) {}
  virtual void OnAdReceivedReward(AdFormat, const AdInfo&) {}
  virtual void OnAdRevenuePaid(AdFormat, const AdInfo&) {}
};

class AdMediationService : public ServiceProvider<AdMediationService> {
 public:
  virtual ~AdMediationService() = default;

  virtual std::string_view Name() const = 0;
  virtual std::string CountryCode() const = 0;
  // nullptr drops notifications.
  virtual void SetListener(AdMediationListener* listener) = 0;
  virtual AdMediationListener* Listener() const = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;

  // Interstitial, rewarded and app-open adverts.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
  virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

  virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual void SetBannerBackground(const std::string& unitId, const engine::Color& color) = 0;
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;

  virtual void Poll() {}

  // The local provider, used until another is installed.
  static std::unique_ptr<AdMediationService> MakeDefault();
};

}  // namespace API::Ads
