/*
 * Keeps one stored flag per object, keyed by its ID; a reset writes false and doesn't remove the
 * key.
 */
#include "game/flow/data/interact_data_z.h"

#include "kit/stored_settings_extension.h"

namespace sse = KeltoExtension::StoredSettingsExtension;

bool InteractDataZ::IsInteracted() const { return sse::GetBool(INTERACTED_KEY(), false); }
void InteractDataZ::SetIsInteracted(bool value) const { sse::SetBool(INTERACTED_KEY(), value); }
void InteractDataZ::ResetData() const { SetIsInteracted(false); }
