/*
 * Shows or hides a group of scene objects by comparing its themeID with the remote ThemeID. Start
 * picks when that happens: at once with resetOnStart, and again either on each completed remote
 * fetch or once the app is initialized.
 */
#include "game/flow/theme_group_z.h"

#include "engine/content/reflector.h"
#include "engine/core/game_object.h"
#include "game/flow/app_manager_z.h"
#include "game/flow/app_remote_datas_z.h"
#include "kit/kelto_e_manager.h"
#include "services/remote_config/remote_config_manager.h"

void ThemeGroupZ::Reflect(engine::Reflector<ThemeGroupZ>& r) {
  r.Field("themeID", &ThemeGroupZ::themeID)
      .Field("waitRemoteFetch", &ThemeGroupZ::waitRemoteFetch)
      .Field("resetOnStart", &ThemeGroupZ::resetOnStart);
}

void ThemeGroupZ::Start() {
  if (resetOnStart) Apply();
  if (waitRemoteFetch)
    Listen(API::RemoteConfig::RemoteConfigManager::OnFetchComplete, [this] { Apply(); });
  else
    // On the kit's persistent object: hiding this group must not end the wait.
    KeltoExtension::KeltoEManager::Ins()->StartTask(ApplyWhenInitialized(this));
}

// Static and given a Ref because the task runs on another object and can outlive the group; the
// Ref is checked after the wait.
engine::Task ThemeGroupZ::ApplyWhenInitialized(engine::Ref<ThemeGroupZ> group) {
  co_await engine::WaitUntil([] {
    AppManagerZ* app = AppManagerZ::Ins();
    return app && app->IsInitialized;
  });
  if (ThemeGroupZ* g = group.Get()) g->Apply();
}

void ThemeGroupZ::Apply() {
  const AppRemoteDatasZ* remote = AppRemoteDatasZ::Ins();
  // Without AppRemoteDatasZ the theme counts as 0, so groups with themeID 0 show and the others
  // hide.
  gameObject().SetActive(themeID == (remote ? remote->ThemeID : 0));
}
