#pragma once
// A relay of named events: code registers for a name, and whoever knows the moment (an
// animation clip) patches it through by name. The tokens handed out unregister when dropped.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace KeltoExtension {

class Observer {
 public:
  using Callback = std::function<void()>;

  [[nodiscard]] engine::Subscription RegisterEvent(std::string_view name, Callback callback);
  // Drops the listener behind `token` when the name is known.
  void UnregisterEvent(std::string_view name, engine::Subscription& token);
  // Calls the name's listeners; a name never registered does nothing.
  void PatchEvent(std::string_view name);
  void ClearEvents() { events.clear(); }
  bool HasEvent(std::string_view name) const { return events.find(name) != events.end(); }

  std::map<std::string, std::unique_ptr<engine::Event<>>, std::less<>> events;
};

}  // namespace KeltoExtension
