#include "engine/store/store.h"

#include "engine/core/log.h"

namespace engine {

void Store::WarnUnreadable(std::string_view key, std::string_view what) {
  if (warned_.find(key) != warned_.end()) return;
  warned_.emplace(key);
  Log::Warning("stored setting '" + std::string(key) + "' " + std::string(what) +
               ": its default is used");
}

}  // namespace engine
