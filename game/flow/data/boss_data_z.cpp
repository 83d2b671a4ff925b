/*
 * Reads and writes one stored flag per boss, false until it is set.
 */
#include "game/flow/data/boss_data_z.h"

#include "kit/stored_settings_extension.h"

namespace sse = KeltoExtension::StoredSettingsExtension;

bool BossDataZ::IsDefeated() const { return sse::GetBool(DEFEATED_KEY(), false); }
void BossDataZ::SetIsDefeated(bool value) const { sse::SetBool(DEFEATED_KEY(), value); }
