#pragma once
// Names of every registered screen class, for tools that list screens.
#include <string>
#include <string_view>
#include <vector>

namespace KeltoExtension::GUI {

class BaseGUIExtension {
 public:
  static std::vector<std::string> AllImplements();
  // Called by RegisterScreen; a name is kept once.
  static void AddImplement(std::string name, std::string subPath = {});
  // Where the screen's template sits under "GUI/": "Popup" + name for a popup sub path.
  static std::string TemplateName(std::string_view name);
};

}  // namespace KeltoExtension::GUI
