/*
 * Ties the kit's C++ types to the names that content uses for them, in one function that fills the
 * engine's type registry.
 */
#include "kit/kit_types.h"

#include "engine/content/type_registry.h"
#include "kit/animation_event_trigger.h"
#include "kit/auto_size_camera.h"
#include "kit/click_tutorial.h"
#include "kit/click_tutorial_data.h"
#include "kit/dont_destroy_tag.h"
#include "kit/kelto_e_manager.h"
#include "kit/pool_objects.h"
#include "kit/recyclable_object.h"
#include "kit/timer.h"
#include "kit/tutorial_hole_controller.h"
#include "kit/water_look_camera.h"

namespace KeltoExtension {

void RegisterKitTypes() {
  using engine::TypeRegistry;
  // The numbers are written out by hand, so a changed enumerator value in the C++ enum must be
  // changed here too.
  TypeRegistry::RegisterEnum<GUI::TimerType>("TimerType",
                                             {{"hour", 0}, {"minute", 1}, {"second", 2}});
  TypeRegistry::RegisterEnum<AutoSizeMatchType>("AutoSizeMatchType", {{"Width", 0}, {"Height", 1}});
  // The strings are separate from the class names: renaming a class leaves content valid as long
  // as its string stays the same.
  TypeRegistry::RegisterComponent<DontDestroyTag>("DontDestroyTag");
  TypeRegistry::RegisterComponent<KeltoEManager>("KeltoEManager");
  TypeRegistry::RegisterComponent<RecyclableObject>("RecyclableObject");
  TypeRegistry::RegisterComponent<PoolObjects>("PoolObjects");
  TypeRegistry::RegisterComponent<GUI::Timer>("Timer");
  TypeRegistry::RegisterComponent<AutoSizeCamera>("AutoSizeCamera");
  TypeRegistry::RegisterComponent<WaterLookCamera>("WaterLookCamera");
  TypeRegistry::RegisterComponent<ClickTutorial>("ClickTutorial");
  TypeRegistry::RegisterComponent<TutorialHoleController>("TutorialHoleController");
  TypeRegistry::RegisterComponent<AnimationEventTrigger>("AnimationEventTrigger");
  // The step is a plain struct held by value in the list's Steps, while the list is a DataAsset,
  // so they register through different calls.
  TypeRegistry::RegisterStruct<ClickTutorialData>("ClickTutorialData");
  TypeRegistry::RegisterData<ListClickTutorialData>("ListClickTutorialData");
}

}  // namespace KeltoExtension
