/*
 * Enters the kit's types, then the application's own two, in the engine's type registry under the
 * names given as strings.
 */
#include "apps/parkour/register_types.h"

#include "apps/parkour/application_data.h"
#include "engine/content/type_registry.h"
#include "kit/kit_types.h"

namespace parkour {

void RegisterTypes() {
  KeltoExtension::RegisterKitTypes();
  engine::TypeRegistry::RegisterStruct<ApplicationSetting>("ApplicationSetting");
  engine::TypeRegistry::RegisterData<ApplicationData>("ApplicationData");
}

}  // namespace parkour
