#include "engine/store/store.h"

#include "engine/core/log.h"
#include "engine/core/printable.h"

namespace engine {

void Store::WarnUnreadable(std::string_view key, std::string_view what) {
  if (warned_.find(key) != warned_.end()) return;
  warned_.emplace(key);
  // The key comes from the file: escaped, so a damaged save cannot drive the terminal.
  Log::Warning("stored setting '" + Printable(key) + "' " + std::string(what) +
               ": its default is used");
}

}  // namespace engine
