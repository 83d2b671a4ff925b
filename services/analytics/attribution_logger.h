#pragma once
// Starts the attribution service once the ad mediation service is ready and reports every
// advert's revenue to it.
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/component.h"

namespace API::Ads {
struct AdInfo;
}

namespace API::LogEvent {

class AttributionLogger : public engine::Component {
 public:
  std::string AppToken;  // deployment configuration

  static void Reflect(engine::Reflector<AttributionLogger>& r) {
    r.Field("AppToken", &AttributionLogger::AppToken);
  }

  void Start() override;

 private:
  void OnAdsInitialized();
  void OnRevenuePaid(const Ads::AdInfo& info);
};

}  // namespace API::LogEvent
