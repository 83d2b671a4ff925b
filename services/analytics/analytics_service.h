#pragma once
// The analytics platform behind AnalyticsLogger. One provider is current at a time; without an
// installed one, events go nowhere.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/analytics/analytics_parameter.h"

namespace API::LogEvent {

class AnalyticsService {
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

  // Takes ownership and returns the provider, so a test can keep reading it.
  template <class T>
  static T* Install(std::unique_ptr<T> provider) {
    T* raw = provider.get();
    InstallProvider(std::move(provider));
    return raw;
  }
  static void Uninstall() { InstallProvider(nullptr); }
  static AnalyticsService& Current();

 private:
  static void InstallProvider(std::unique_ptr<AnalyticsService> provider);
};

class NoAnalyticsService : public AnalyticsService {
 public:
  void LogEvent(std::string_view, const std::vector<Parameter>&) override {}
};

}  // namespace API::LogEvent
