/*
 * Loads the four lists over several frames and serves the settings straight from the stored
 * preferences, with no copy kept in memory. Setters write first and then raise their event, where
 * they have one, so a listener that reads back gets the new value. Two events from elsewhere are
 * handled as well: a change of the record in use is passed on as a skin or hat event, and reaching
 * a room also reaches the locked rooms before it.
 */
#include "game/flow/data_manager_z.h"

#include <algorithm>
#include <cmath>

#include "engine/content/content.h"
#include "engine/content/reflector.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/store.h"
#include "game/flow/check_point_z.h"
#include "game/flow/data/view_param.h"
#include "game/flow/stored_settings_keys_z.h"
#include "kit/number_extension.h"
#include "kit/stored_settings_extension.h"
#include "services/analytics/analytics_logger.h"

namespace keys = StoredSettingsKeysZ;
namespace sse = KeltoExtension::StoredSettingsExtension;
using engine::Prefs;
using KeltoExtension::NumberExtension::SaturatingAdd;
using KeltoExtension::NumberExtension::SaturatingSubtract;

void DataManagerZ::Reflect(engine::Reflector<DataManagerZ>& r) {
  r.Field("engagementTimes", &DataManagerZ::engagementTimes);
}

void DataManagerZ::Start() {
  Listen(ListShopDataZ::OnChangeUsing,
         [this](const std::string& id, ShopDataZ* record) { OnChangeUsing(id, record); });
  StartTask(LoadData());
  // Each track takes its own copy of the milestones, so later changes to engagementTimes do not
  // reach it.
  tpsTrack = EngagementTrack("tps", engagementTimes);
  fpsTrack = EngagementTrack("fps", engagementTimes);
  Listen(CheckPointZ::OnReachRoom, [this](RoomDataZ* room) { OnReachRoom(room); });
}

engine::Task DataManagerZ::LoadData() {
  // Stays false until all four pointers are set. GameplayManagerZ waits on it before it reads
  // ShopSkins, so it must be raised last.
  IsLoaded = false;
  auto& content = engine::Content::Get();
  const std::string root = kListRoot;
  // One list a frame, each awaited before the next.
  ShopSkins = content.Load<ListShopDataZ>(root + "/Skins");
  co_await engine::NextFrame();
  Hats = content.Load<ListShopDataZ>(root + "/Hats");
  co_await engine::NextFrame();
  Items = content.Load<ListItemDataZ>(root + "/Items");
  co_await engine::NextFrame();
  Worlds = content.Load<ListWorldDataZ>(root + "/Worlds");
  IsLoaded = true;
  engine::Log::Info("LoadedData");
}

void DataManagerZ::Update() { (IsTPS() ? tpsTrack : fpsTrack).Track(engine::Time::deltaTime()); }

int DataManagerZ::Coin() const { return Prefs::GetInt(keys::COIN, 0); }
void DataManagerZ::SetCoin(int value) {
  Prefs::SetInt(keys::COIN, value);
  OnChangeCoin(value);
}
// Only value changes the balance; quantity is just handed to OnGetCoin. With 95 coins, GetCoin(10,
// 1) stores 105, raises OnChangeCoin(105) and then OnGetCoin(1).
void DataManagerZ::GetCoin(int value, int quantity) {
  SetCoin(SaturatingAdd(Coin(), value));
  OnGetCoin(quantity);
}
bool DataManagerZ::SpendCoin(int value) {
  const int coin = Coin();
  // A refusal changes nothing and raises no event. An exact match passes: 50 coins pay a price of
  // 50 and leave 0.
  if (coin < value) return false;
  SetCoin(SaturatingSubtract(coin, value));
  return true;
}

int DataManagerZ::CheckPointCount() const { return Prefs::GetInt(keys::CHECK_POINT_COUNT, 0); }
void DataManagerZ::SetCheckPointCount(int value) { Prefs::SetInt(keys::CHECK_POINT_COUNT, value); }

namespace {

float GetSetting(std::string_view key) {
  return sse::GetFloatIn(key, DataManagerZ::kSettingDefault, DataManagerZ::kSettingMin,
                         DataManagerZ::kSettingMax);
}

float SetSetting(std::string_view key, float value) {
  // NaN is tested first because std::clamp would let it through. The stored value is returned so
  // that the event carries it and not the raw input: 1.7 is stored and announced as 1.
  value = std::isnan(value)
              ? DataManagerZ::kSettingDefault
              : std::clamp(value, DataManagerZ::kSettingMin, DataManagerZ::kSettingMax);
  Prefs::SetFloat(key, value);
  return value;
}

}  // namespace

float DataManagerZ::FOVSeting() const { return GetSetting(keys::FOV_SETING); }
void DataManagerZ::SetFOVSeting(float value) { OnChangeFOV(SetSetting(keys::FOV_SETING, value)); }
float DataManagerZ::SensitiveSeting() const { return GetSetting(keys::SENSITIVE_SETING); }
void DataManagerZ::SetSensitiveSeting(float value) {
  OnChangeSensitive(SetSetting(keys::SENSITIVE_SETING, value));
}

bool DataManagerZ::IsTPS() const { return sse::GetBool(keys::IS_TPS, true); }
void DataManagerZ::SetIsTPS(bool value) {
  sse::SetBool(keys::IS_TPS, value);
  OnChangeView(value);
}
bool DataManagerZ::IsSelectedView() const { return sse::GetBool(keys::IS_SELECTED_VIEW, false); }
void DataManagerZ::SetIsSelectedView(bool value) { sse::SetBool(keys::IS_SELECTED_VIEW, value); }
bool DataManagerZ::IsGameStarted() const { return sse::GetBool(keys::IS_GAME_STARTED, false); }
void DataManagerZ::SetIsGameStarted(bool value) { sse::SetBool(keys::IS_GAME_STARTED, value); }

void DataManagerZ::ToggleView() {
  // Flipped before logging, so the event names the view switched to.
  SetIsTPS(!IsTPS());
  if (auto* logger = API::LogEvent::AnalyticsLogger::Ins())
    logger->LogEvent("select_view", ViewParam());
}

// The leading :: is needed: without it the call would find this method again and recurse without
// end.
API::LogEvent::Parameter DataManagerZ::ViewParam() const { return ::ViewParam(); }

void DataManagerZ::OnChangeUsing(const std::string& listID, ShopDataZ* record) {
  // Lists are matched by ID, and a list not loaded yet matches nothing. Listeners get nullptr if
  // the record is not of the expected type.
  if (ShopSkins && listID == ShopSkins->ID) {
    if (OnChangeUsingSkin.HasListeners()) OnChangeUsingSkin(dynamic_cast<SkinDataZ*>(record));
  } else if (Hats && listID == Hats->ID) {
    if (OnChangeUsingHat.HasListeners()) OnChangeUsingHat(dynamic_cast<HatDataZ*>(record));
  }
}

void DataManagerZ::OnReachRoom(RoomDataZ* room) {
  if (!Worlds || !room) return;
  // Relies on AllRooms being in play order. With A unlocked and D reached, B and C are reached
  // here, each with its own log entry, and the loop stops at D without touching it.
  for (RoomDataZ* r : Worlds->AllRooms()) {
    if (r->HasSameID(*room)) break;
    if (!r->IsUnlocked()) r->Reach();
  }
}
