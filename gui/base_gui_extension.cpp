/*
 * Holds the screen names in one shared list, in order of first registration; callers of
 * AllImplements get a copy.
 */
#include "gui/base_gui_extension.h"

#include <algorithm>

namespace KeltoExtension::GUI {

namespace {
std::vector<std::string>& Names() {
  // Built on first use, so it exists whenever registration starts.
  static std::vector<std::string> names;
  return names;
}
}  // namespace

std::vector<std::string> BaseGUIExtension::AllImplements() { return Names(); }

void BaseGUIExtension::AddImplement(std::string name) {
  auto& names = Names();
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

}  // namespace KeltoExtension::GUI
