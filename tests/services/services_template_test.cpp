/*
 * Builds the services prefab through the content system and checks that its components exist, that
 * the ad settings were loaded and that a remote value reaches ApiRemoteData once frames run.
 */
#include "engine/content/content.h"
#include "kit/kit_types.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_logger.h"
#include "services/analytics/attribution_logger.h"
#include "services/remote_config/api_remote_data.h"
#include "services/service_types.h"
#include "services_test_support.h"

namespace {

using services_test::ServicesTest;

TEST_F(ServicesTest, TemplateBuildsEveryServiceAndApiRemoteDataBinds) {
  // Both registrations come before Instantiate, which has to create these component types from the
  // prefab.
  KeltoExtension::RegisterKitTypes();
  API::RegisterServiceTypes();
  remote->values = nlohmann::json{{"use_rate", true}};
  engine::GameObject* go = engine::Content::Get().Instantiate("Prefabs/Services");
  ASSERT_NE(go, nullptr);
  EXPECT_NE(go->GetComponent<API::LogEvent::AnalyticsLogger>(), nullptr);
  EXPECT_NE(go->GetComponent<API::LogEvent::AttributionLogger>(), nullptr);
  auto* manager = go->GetComponent<API::Ads::AdManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->Configs().Mediation.InterID, "sim-inter");
  auto* data = go->GetComponent<API::RemoteConfig::ApiRemoteData>();
  ASSERT_NE(data, nullptr);
  // False before any frame, so the true seen later must come from the fetch.
  EXPECT_FALSE(data->UseRate);
  Frames(6);
  EXPECT_TRUE(data->UseRate);
  // FastAds sets the start-up delay to zero, so six frames are enough.
  EXPECT_TRUE(manager->IsAdsInited);
}

}  // namespace
