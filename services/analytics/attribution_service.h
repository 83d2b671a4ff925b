#pragma once
// The attribution platform: told when the app starts and what each advert earned. The local
// provider only writes log lines.
#include <memory>
#include <string>
#include <string_view>

#include "services/service_provider.h"

namespace API::LogEvent {

struct AdRevenueRecord {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string adUnit;
  std::string placement;
};

class AttributionService : public ServiceProvider<AttributionService> {
 public:
  static constexpr std::string_view kMediationRevenueSource = "mediation";

  virtual ~AttributionService() = default;
  // `production` false is the sandbox environment.
  virtual void Start(const std::string& appToken, bool production) = 0;
  virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;

  // The local provider, used until another is installed.
  static std::unique_ptr<AttributionService> MakeDefault();
};

class LogAttributionService : public AttributionService {
 public:
  // The token is deployment configuration: it never reaches the log.
  void Start(const std::string& appToken, bool production) override;
  void TrackAdRevenue(const AdRevenueRecord& record) override;

  bool started = false;
  int revenueCount = 0;
};

}  // namespace API::LogEvent
