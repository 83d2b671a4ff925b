#include "services/ads/ad_mediation_service.h"

#include "services/ads/simulated_ad_mediation.h"

namespace API::Ads {

namespace {
std::unique_ptr<AdMediationService>& Slot() {
  static std::unique_ptr<AdMediationService> provider;
  return provider;
}
}  // namespace

void AdMediationService::InstallProvider(std::unique_ptr<AdMediationService> provider) {
  Slot() = std::move(provider);
}

AdMediationService& AdMediationService::Current() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<SimulatedAdMediation>();
  return *slot;
}

}  // namespace API::Ads
