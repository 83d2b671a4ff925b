/*
 * Enters the widget classes in the engine's type registry, each under a name given as text.
 */
#include "gui/widgets/widget_types.h"

#include "engine/content/type_registry.h"
#include "gui/widgets/button_scale.h"
#include "gui/widgets/get_point_bar.h"
#include "gui/widgets/image_fill_follow.h"
#include "gui/widgets/jump_icon.h"
#include "gui/widgets/toggle_button.h"
#include "gui/widgets/transform_follower.h"

namespace KeltoExtension::GUI {

void RegisterWidgetTypes() {
  using engine::TypeRegistry;
  // The names are separate strings, so renaming a class in code does not change the name it is
  // registered under.
  TypeRegistry::RegisterComponent<ButtonScale>("ButtonScale");
  // Registered as a struct because it is plain data inside ToggleButton's list, not a component.
  TypeRegistry::RegisterStruct<ToggleConfigs>("ToggleConfigs");
  TypeRegistry::RegisterComponent<ToggleButton>("ToggleButton");
  TypeRegistry::RegisterComponent<TransformFollowerManager>("TransformFollowerManager");
  TypeRegistry::RegisterComponent<TransformFollowerUI>("TransformFollowerUI");
  // UIFollowPoint is a template, so this concrete subclass is what gets a name.
  TypeRegistry::RegisterComponent<BasicFP>("BasicFP");
  TypeRegistry::RegisterComponent<ImageFillFollow>("ImageFillFollow");
  TypeRegistry::RegisterComponent<JumpIcon>("JumpIcon");
  TypeRegistry::RegisterComponent<GetPointBar>("GetPointBar");
}

}  // namespace KeltoExtension::GUI
