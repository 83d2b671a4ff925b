/*
 * Keeps one event per name, created at its first registration; patching looks the name up and
 * invokes that event.
 */
#include "kit/observer.h"

namespace KeltoExtension {

engine::Subscription Observer::RegisterEvent(std::string_view name, Callback callback) {
  // The map's transparent comparison searches by string_view without building a string.
  auto it = events.find(name);
  if (it == events.end())
    it = events.emplace(std::string(name), std::make_unique<engine::Event<>>()).first;
  return it->second->Subscribe(std::move(callback));
}

void Observer::UnregisterEvent(std::string_view name, engine::Subscription& token) {
  if (HasEvent(name)) token.Reset();
}

void Observer::PatchEvent(std::string_view name) {
  if (auto it = events.find(name); it != events.end()) it->second->Invoke();
}

}  // namespace KeltoExtension
