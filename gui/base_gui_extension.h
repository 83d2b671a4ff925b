#pragma once
// Names of every registered screen class, for tools that list screens.
#include <string>
#include <vector>

namespace KeltoExtension::GUI {

class BaseGUIExtension {
 public:
  static std::vector<std::string> AllImplements();
  // Called by RegisterScreen; a name is kept once.
  static void AddImplement(std::string name);
};

}  // namespace KeltoExtension::GUI
