#pragma once
// Offline stand-in for the mediation service: adverts load, show and close on real time, with
// configurable fill, delays and failures. Tests also click or close adverts by hand.
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "services/ads/ad_mediation_service.h"

namespace API::Ads {

struct SimulatedAdsSettings {
  float initSeconds = 0.1f;
  float loadSeconds = 0.5f;
  float showSeconds = 1.0f;     // how long a full-screen advert stays up
  float fill = 1;               // chance that a load succeeds
  float displayFailChance = 0;  // chance that a ready advert fails to show
  bool grantReward = true;      // rewarded adverts reach the reward before closing
  double revenue = 0.002;       // per display, USD
  std::string countryCode = "US";
  uint32_t seed = 1;
};

class SimulatedAdMediation : public AdMediationService {
 public:
  static constexpr int kNoFill = 204;
  static constexpr int kDisplayFailed = -23;

  explicit SimulatedAdMediation(SimulatedAdsSettings settings = {});

  std::string_view Name() const override { return "simulated"; }
  std::string CountryCode() const override { return settings.countryCode; }
  void SetListener(AdMediationListener* listener) override { listener_ = listener; }
  AdMediationListener* Listener() const override { return listener_; }
  void Initialize() override;
  bool IsInitialized() const override { return initState_ == InitState::Done; }

  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat format, const std::string& unitId) const override;
  void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;

  void CreateBanner(const std::string& unitId, BannerPosition position) override;
  void SetBannerBackground(const std::string&, const engine::Color& color) override {
    bannerColor = color;
  }
  void ShowBanner(const std::string& unitId) override;
  void HideBanner(const std::string& unitId) override;

  void Poll() override;

  // Test hooks.
  // The next `count` loads of `format` fail whatever the fill.
  void FailNextLoads(AdFormat format, int count) { slot(format).failLoads = count; }
  void Click(AdFormat format);
  // Closes the advert on screen now, before any reward.
  void CloseEarly(AdFormat format);
  bool IsShowing(AdFormat format) const { return slot(format).state == State::Showing; }
  bool IsBannerVisible() const { return bannerVisible_; }
  int LoadCount(AdFormat format) const { return slot(format).loads; }
  int ShowCount(AdFormat format) const { return slot(format).shows; }

  SimulatedAdsSettings settings;
  engine::Color bannerColor;
  BannerPosition bannerPosition = BannerPosition::BottomCenter;

 private:
  enum class InitState { None, Running, Done };
  enum class State { Idle, Loading, Ready, Showing };
  struct Slot {
    std::string unit;
    std::string placement;
    State state = State::Idle;
    double until = 0;  // real time the load or the show ends
    bool loadSucceeds = false;
    bool displayPending = false;
    bool displayFailPending = false;
    bool rewardOnClose = false;
    bool clickPending = false;
    int failLoads = 0;
    int loads = 0;
    int shows = 0;
  };
  Slot& slot(AdFormat f) { return slots_[static_cast<size_t>(f)]; }
  const Slot& slot(AdFormat f) const { return slots_[static_cast<size_t>(f)]; }
  AdInfo InfoOf(AdFormat format) const;
  bool Roll(float chance);
  void Finish(AdFormat format, Slot& s, double now);

  AdMediationListener* listener_ = nullptr;
  InitState initState_ = InitState::None;
  double initAt_ = 0;
  std::array<Slot, 4> slots_;
  bool bannerVisible_ = false;
  bool bannerDisplayed_ = false;  // the current showing of the banner was reported
  std::mt19937 random_;
};

}  // namespace API::Ads
