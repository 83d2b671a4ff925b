/*
 * Hands the addresses of the tunables to the remote configuration manager under their remote keys,
 * once per object. SetUp and Start both try the binding, so whichever first finds a manager does
 * it and the other returns early. Until then the fields keep their defaults or what content set
 * through Reflect.
 */
#include "game/flow/app_remote_datas_z.h"

#include "engine/content/reflector.h"
#include "services/remote_config/remote_config_manager.h"

using API::RemoteConfig::RemoteConfigManager;

void AppRemoteDatasZ::Reflect(engine::Reflector<AppRemoteDatasZ>& r) {
  r.Field("UseRate", &AppRemoteDatasZ::UseRate)
      .Field("ThemeID", &AppRemoteDatasZ::ThemeID)
      .Field("LevelShowRate", &AppRemoteDatasZ::LevelShowRate)
      .Field("LevelShowInter", &AppRemoteDatasZ::LevelShowInter)
      .Field("TimeDelayShowFlyVehicle", &AppRemoteDatasZ::TimeDelayShowFlyVehicle)
      .Field("TimeDelayShowFlyVehicleIncrease", &AppRemoteDatasZ::TimeDelayShowFlyVehicleIncrease);
}

void AppRemoteDatasZ::SetUp() { BindRemote(); }

// The manager may wake after us in the same scene.
void AppRemoteDatasZ::Start() { BindRemote(); }

void AppRemoteDatasZ::BindRemote() {
  RemoteConfigManager* remote = RemoteConfigManager::Ins();
  // A missing manager leaves bound_ false, so the later call can still bind.
  if (bound_ || !remote) return;
  bound_ = true;
  // Passes pointers to the members, so the manager gets the fields themselves and not copies of
  // their values.
  remote->Bind(this, {{"use_rate_new", &UseRate},
                      {"theme_id", &ThemeID},
                      {"level_show_rate", &LevelShowRate},
                      {"level_show_inter", &LevelShowInter},
                      {"time_delay_show_fly_vehicle", &TimeDelayShowFlyVehicle},
                      {"time_delay_show_fly_vehicle_increase", &TimeDelayShowFlyVehicleIncrease}});
}
