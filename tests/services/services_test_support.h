#pragma once
// A real engine stepped by hand, an in-memory store and fresh local providers for every test:
// adverts load and the SDK starts at once, remote values answer on the next frame.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "services/ads/simulated_ad_mediation.h"
#include "services/analytics/attribution_service.h"
#include "services/analytics/memory_analytics_service.h"
#include "services/remote_config/local_remote_config_service.h"

namespace services_test {

inline API::Ads::SimulatedAdsSettings FastAds() {
  API::Ads::SimulatedAdsSettings s;
  s.initSeconds = 0;
  s.loadSeconds = 0;
  s.showSeconds = 1;
  return s;
}

class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() {
    engine.SetStore(store.get());
    analytics = API::LogEvent::AnalyticsService::Install(
        std::make_unique<API::LogEvent::MemoryAnalyticsService>());
    remote = API::RemoteConfig::RemoteConfigService::Install(
        std::make_unique<API::RemoteConfig::LocalRemoteConfigService>(nlohmann::json::object()));
    ads = API::Ads::AdMediationService::Install(
        std::make_unique<API::Ads::SimulatedAdMediation>(FastAds()));
    attribution = API::LogEvent::AttributionService::Install(
        std::make_unique<API::LogEvent::LogAttributionService>());
    engine::Log::Get().Clear();
  }

  // Quarter seconds: exact in binary, so clock sums compare exactly.
  void Frames(int n, double dt = 0.25) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
  }

  std::unique_ptr<engine::Store> store = engine::MakeMemoryStore();
  engine::Engine engine;
  API::LogEvent::MemoryAnalyticsService* analytics = nullptr;
  API::RemoteConfig::LocalRemoteConfigService* remote = nullptr;
  API::Ads::SimulatedAdMediation* ads = nullptr;
  API::LogEvent::LogAttributionService* attribution = nullptr;
};

}  // namespace services_test
