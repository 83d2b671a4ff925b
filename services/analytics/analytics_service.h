#pragma once
// The analytics platform behind AnalyticsLogger. One provider is current at a time; without an
// installed one, events go nowhere.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/analytics_parameter.h"
#include "services/service_provider.h"

namespace API::LogEvent {

class AnalyticsService : public ServiceProvider<AnalyticsService> {
 public:
  static constexpr std::string_view kLoginEvent = "login";
  static constexpr std::string_view kSignUpMethodProperty = "sign_up_method";

  virtual ~AnalyticsService() = default;

  virtual void SetCollectionEnabled(bool) {}
  virtual void SetUserProperty(std::string_view, std::string_view) {}
  virtual void SetSessionTimeout(double) {}
  // `name` is already in its sent form.
  virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
  virtual void LogLogin() { LogEvent(kLoginEvent, {}); }

  // The local provider, used until another is installed.
  static std::unique_ptr<AnalyticsService> MakeDefault();
};

class NoAnalyticsService : public AnalyticsService {
 public:
  void LogEvent(std::string_view, const std::vector<Parameter>&) override {}
};

}  // namespace API::LogEvent
