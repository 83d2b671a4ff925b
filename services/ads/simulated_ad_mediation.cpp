/*
 * Imitates an ad network with timers and random outcomes, keeping one slot per format. Load, Show
 * and Click only change a slot or set its pending flags; Poll later compares the deadlines with
 * the clock and tells the listener. A slot goes from Loading to Ready or Idle, and from Showing
 * back to Idle, so each advert must be loaded anew after a show.
 */
#include "services/ads/simulated_ad_mediation.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace API::Ads {

namespace {
// Without a running engine time stands at 0, so only steps with a duration of 0 can finish.
double Now() { return engine::Engine::HasCurrent() ? engine::Time::unscaledTime() : 0.0; }

const char* FormatName(AdFormat f) {
  switch (f) {
    case AdFormat::Interstitial:
      return "INTER";
    case AdFormat::Rewarded:
      return "REWARDED";
    case AdFormat::Banner:
      return "BANNER";
    case AdFormat::AppOpen:
      return "APPOPEN";
  }
  return "";
}
}  // namespace

// The generator is seeded from the member because `s` has already been moved from; this needs
// settings to be declared before random_.
SimulatedAdMediation::SimulatedAdMediation(SimulatedAdsSettings s)
    : settings(std::move(s)), random_(settings.seed) {}

// Only the first call counts. Completion is reported by Poll once initSeconds have passed.
void SimulatedAdMediation::Initialize() {
  if (initState_ != InitState::None) return;
  initState_ = InitState::Running;
  initAt_ = Now() + settings.initSeconds;
}

// Chances of 0 or less and 1 or more are settled without drawing, so they don't advance the random
// sequence.
bool SimulatedAdMediation::Roll(float chance) {
  if (chance >= 1) return true;
  if (chance <= 0) return false;
  return std::uniform_real_distribution<float>(0, 1)(random_) < chance;
}

AdInfo SimulatedAdMediation::InfoOf(AdFormat format) const {
  const Slot& s = slot(format);
  return AdInfo{s.placement, "SimulatedNetwork", FormatName(format), s.unit, settings.revenue};
}

// A load or show in progress is left alone, so repeated requests are harmless. The outcome is
// fixed here but reported when the time is up. Forced failures come first: with failLoads at 2 the
// next two loads fail, and the third depends on the fill rate.
void SimulatedAdMediation::Load(AdFormat format, const std::string& unitId) {
  Slot& s = slot(format);
  if (s.state == State::Loading || s.state == State::Showing) return;
  s.unit = unitId;
  s.state = State::Loading;
  s.until = Now() + settings.loadSeconds;
  s.loads++;
  if (s.failLoads > 0) {
    s.failLoads--;
    s.loadSucceeds = false;
  } else {
    s.loadSucceeds = Roll(settings.fill);
  }
}

bool SimulatedAdMediation::IsReady(AdFormat format, const std::string& unitId) const {
  const Slot& s = slot(format);
  return s.state == State::Ready && s.unit == unitId;
}

void SimulatedAdMediation::Show(AdFormat format, const std::string& unitId,
                                const std::string& placement) {
  Slot& s = slot(format);
  s.placement = placement;
  // The chance is rolled only for a ready advert of the right unit; a displayFailChance of 0.25
  // lets it through with 0.75. A show that fails while another advert is running leaves that one
  // running.
  if (s.state != State::Ready || s.unit != unitId || !Roll(1 - settings.displayFailChance)) {
    if (s.state == State::Ready) s.state = State::Idle;  // a failed show spends the advert
    s.displayFailPending = true;
    return;
  }
  s.state = State::Showing;
  s.until = Now() + settings.showSeconds;
  s.displayPending = true;
  s.rewardOnClose = format == AdFormat::Rewarded && settings.grantReward;
  s.shows++;
}

void SimulatedAdMediation::CreateBanner(const std::string& unitId, BannerPosition position) {
  bannerPosition = position;
  Load(AdFormat::Banner, unitId);
}

void SimulatedAdMediation::ShowBanner(const std::string&) {
  // Going from hidden to visible counts as a new display, which Poll reports again; showing a
  // visible banner changes nothing.
  if (!bannerVisible_) bannerDisplayed_ = false;
  bannerVisible_ = true;
}

void SimulatedAdMediation::HideBanner(const std::string&) { bannerVisible_ = false; }

void SimulatedAdMediation::Click(AdFormat format) {
  Slot& s = slot(format);
  if (format == AdFormat::Banner ? bannerVisible_ : s.state == State::Showing)
    s.clickPending = true;
}

// Moves the deadline to now and drops the reward, so the next Poll closes the advert as
// unrewarded.
void SimulatedAdMediation::CloseEarly(AdFormat format) {
  Slot& s = slot(format);
  if (s.state != State::Showing) return;
  s.rewardOnClose = false;
  s.until = Now();
}

void SimulatedAdMediation::Finish(AdFormat format, Slot& s, double now) {
  if (s.state == State::Loading && now >= s.until) {
    // The state changes before the listener is told, so it can request the next load from inside
    // the notification.
    s.state = s.loadSucceeds ? State::Ready : State::Idle;
    if (!listener_) return;
    if (s.loadSucceeds)
      listener_->OnAdLoaded(format, InfoOf(format));
    else
      listener_->OnAdLoadFailed(format, s.unit, AdError{kNoFill, "NoFill", "no fill"});
  } else if (s.state == State::Showing && now >= s.until) {
    s.state = State::Idle;
    // Copied before the notifications, since the listener may reload the slot in between. The
    // reward goes out before the close, the order AdManager needs to answer true.
    const AdInfo info = InfoOf(format);
    if (!listener_) return;
    if (s.rewardOnClose) listener_->OnAdReceivedReward(format, info);
    listener_->OnAdHidden(format, info);
  }
}

void SimulatedAdMediation::Poll() {
  const double now = Now();
  if (initState_ == InitState::Running && now >= initAt_) {
    initState_ = InitState::Done;
    if (listener_) listener_->OnSdkInitialized();
  }
  // The index doubles as the AdFormat value, so the slots must follow the enum's order. Within a
  // slot the display is reported before a click and before the close, even when showSeconds is 0.
  for (size_t i = 0; i < slots_.size(); ++i) {
    const auto format = static_cast<AdFormat>(i);
    Slot& s = slots_[i];
    // Each flag is cleared before its notification: a listener may show or load again.
    if (s.displayFailPending) {
      s.displayFailPending = false;
      if (listener_)
        listener_->OnAdDisplayFailed(
            format, AdError{kDisplayFailed, "DisplayFailed", "ad not ready"}, InfoOf(format));
    }
    if (s.displayPending) {
      s.displayPending = false;
      if (listener_) {
        listener_->OnAdDisplayed(format, InfoOf(format));
        listener_->OnAdRevenuePaid(format, InfoOf(format));
      }
    }
    if (s.clickPending) {
      s.clickPending = false;
      if (listener_) listener_->OnAdClicked(format, InfoOf(format));
    }
    Finish(format, s, now);
  }
  // Checked after the loop, so a banner that finished loading in this very Poll is reported at
  // once, and only once per showing.
  if (bannerVisible_ && !bannerDisplayed_ && slot(AdFormat::Banner).state == State::Ready) {
    bannerDisplayed_ = true;
    if (listener_) {
      listener_->OnAdDisplayed(AdFormat::Banner, InfoOf(AdFormat::Banner));
      listener_->OnAdRevenuePaid(AdFormat::Banner, InfoOf(AdFormat::Banner));
    }
  }
}

}  // namespace API::Ads
