#pragma once
// Registers the screen kit's components with the content registry.
#include <string>
#include <string_view>

#include "engine/content/type_registry.h"
#include "gui/base_gui_extension.h"
#include "gui/gui_controller.h"

namespace KeltoExtension::GUI {

void RegisterGuiTypes();

// Every concrete screen class registers through this, so it can be named in templates and is
// listed by BaseGUIExtension::AllImplements().
template <class T>
void RegisterScreen(std::string_view name) {
  engine::TypeRegistry::RegisterComponent<T>(name);
  BaseGUIExtension::AddImplement(std::string(name), std::string(GetSubPath<T>()));
}

}  // namespace KeltoExtension::GUI
