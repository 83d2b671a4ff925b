/*
 * Reads the setting afresh on each call, so an event carries the view stored at that moment;
 * without a stored value it is "tps".
 */
#include "game/flow/data/view_param.h"

#include "game/flow/stored_settings_keys_z.h"
#include "kit/stored_settings_extension.h"

API::LogEvent::Parameter ViewParam() {
  const bool tps =
      KeltoExtension::StoredSettingsExtension::GetBool(StoredSettingsKeysZ::IS_TPS, true);
  return API::LogEvent::Parameter("view", tps ? "tps" : "fps");
}
