/*
 * Ties the names used in content to C++ types: one enum with its three values, then five component
 * classes.
 */
#include "kit/kit_types.h"

#include "engine/content/type_registry.h"
#include "kit/dont_destroy_tag.h"
#include "kit/kelto_e_manager.h"
#include "kit/pool_objects.h"
#include "kit/recyclable_object.h"
#include "kit/timer.h"

namespace KeltoExtension {

void RegisterKitTypes() {
  using engine::TypeRegistry;
  // The quoted names do not depend on the C++ names, so a renamed type keeps its content name as
  // long as the string stays. The numbers have to match the enumerators of TimerType.
  TypeRegistry::RegisterEnum<GUI::TimerType>("TimerType",
                                             {{"hour", 0}, {"minute", 1}, {"second", 2}});
  TypeRegistry::RegisterComponent<DontDestroyTag>("DontDestroyTag");
  TypeRegistry::RegisterComponent<KeltoEManager>("KeltoEManager");
  TypeRegistry::RegisterComponent<RecyclableObject>("RecyclableObject");
  TypeRegistry::RegisterComponent<PoolObjects>("PoolObjects");
  TypeRegistry::RegisterComponent<GUI::Timer>("Timer");
}

}  // namespace KeltoExtension
