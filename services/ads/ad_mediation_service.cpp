/*
 * Builds SimulatedAdMediation as the provider used until another one is installed.
 */
#include "services/ads/ad_mediation_service.h"

#include "services/ads/simulated_ad_mediation.h"

namespace API::Ads {

std::unique_ptr<AdMediationService> AdMediationService::MakeDefault() {
  return std::make_unique<SimulatedAdMediation>();
}

}  // namespace API::Ads
