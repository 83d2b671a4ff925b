#pragma once
// The installed provider of one outside service, in the current engine: each engine has its own,
// so a provider's state (adverts under way, the times they were asked at) dies with its engine.
// Until one is installed, the service's own local provider (`S::MakeDefault()`) is made on first
// use.
//
//   class AnalyticsService : public API::ServiceProvider<AnalyticsService> { ... };
//   auto* memory = AnalyticsService::Install(std::make_unique<MemoryAnalyticsService>());
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/system.h"

namespace API {

template <class S>
class ServiceProvider {
 public:
  // Takes ownership and returns the provider, so a test can keep reading it.
  template <class T>
  static T* Install(std::unique_ptr<T> provider) {
    T* raw = provider.get();
    Slot() = std::move(provider);
    return raw;
  }
  // Back to the local provider at the next use.
  static void Uninstall() { Slot().reset(); }
  static S& Current() {
    auto& slot = Slot();
    if (!slot) slot = S::MakeDefault();
    return *slot;
  }

 private:
  struct Holder final : engine::System {
    std::unique_ptr<S> provider;
  };
  static std::unique_ptr<S>& Slot() { return engine::Engine::Current().Get<Holder>().provider; }
};

}  // namespace API
