/*
 * Keeps a process-wide list of screen names and their template sub paths in two parallel vectors,
 * which lookups join by index.
 */
#include "gui/base_gui_extension.h"

#include <algorithm>

namespace KeltoExtension::GUI {

namespace {
// Built on first use, so it is ready however early a screen registers.
std::vector<std::string>& Names() {
  static std::vector<std::string> names;
  return names;
}
std::vector<std::string>& SubPaths() {  // beside Names, by index
  static std::vector<std::string> paths;
  return paths;
}
}  // namespace

std::vector<std::string> BaseGUIExtension::AllImplements() { return Names(); }

void BaseGUIExtension::AddImplement(std::string name, std::string subPath) {
  auto& names = Names();
  // Leaving before either push keeps the vectors in step; a repeated name keeps its first sub
  // path.
  if (std::find(names.begin(), names.end(), name) != names.end()) return;
  names.push_back(std::move(name));
  SubPaths().push_back(std::move(subPath));
}

std::string BaseGUIExtension::TemplateName(std::string_view name) {
  const auto& names = Names();
  const auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) return std::string(name);
  return SubPaths()[static_cast<size_t>(it - names.begin())] + std::string(name);
}

}  // namespace KeltoExtension::GUI
