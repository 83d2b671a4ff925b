#pragma once
// The kit's persistent helper object: tasks that must outlive a hidden or destroyed owner (the
// count-down labels) run on it.
#include "kit/auto_instantiate_singleton_kelto.h"

namespace KeltoExtension {

class KeltoEManager : public AutoInstantiateSingletonKelto<KeltoEManager> {};

}  // namespace KeltoExtension
