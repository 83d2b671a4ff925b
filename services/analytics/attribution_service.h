#pragma once
// The attribution platform: told when the app starts and what each advert earned. The local
// provider only writes log lines.
#include <memory>
#include <string>
#include <string_view>

namespace API::LogEvent {

struct AdRevenueRecord {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string adUnit;
  std::string placement;
};

class AttributionService {
 public:
  static constexpr std::string_view kMediationRevenueSource = "mediation";

  virtual ~AttributionService() = default;
  // `production` false is the sandbox environment.
  virtual void Start(const std::string& appToken, bool production) = 0;
  virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;

  template <class T>
  static T* Install(std::unique_ptr<T> provider) {
    T* raw = provider.get();
    InstallProvider(std::move(provider));
    return raw;
  }
  // The log provider when none was installed.
  static AttributionService& Current();

 private:
  static void InstallProvider(std::unique_ptr<AttributionService> provider);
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
