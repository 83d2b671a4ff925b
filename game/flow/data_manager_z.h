#pragma once
// Loads the four data lists at start and keeps the stored game settings: coins, view, field of
// view, sensitivity, checkpoint count.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/event.h"
#include "game/flow/data/hat_data_z.h"
#include "game/flow/data/list_shop_data_z.h"
#include "game/flow/data/list_world_data_z.h"
#include "game/flow/data/skin_data_z.h"
#include "game/flow/engagement_track.h"
#include "game/items/list_item_data_z.h"
#include "kit/singleton.h"
#include "services/analytics/analytics_parameter.h"

class RoomDataZ;

class DataManagerZ : public KeltoExtension::Singleton<DataManagerZ> {
 public:
  static constexpr const char* kListRoot = "Datas/_List";
  // Field of view and sensitivity are kept as a slider's fraction: the settings popup's sliders
  // run over this range.
  static constexpr float kSettingMin = 0, kSettingMax = 1, kSettingDefault = 0.5f;

  // The four lists come from the content system and are null until LoadData gets to them, so check
  // IsLoaded or the pointer first.
  ListShopDataZ* ShopSkins = nullptr;
  ListShopDataZ* Hats = nullptr;
  ListItemDataZ* Items = nullptr;
  ListWorldDataZ* Worlds = nullptr;
  bool IsLoaded = false;
  // Minutes of play, in rising order. The order matters, because a track looks only at its front
  // entry: a larger number placed first would hold back the smaller ones behind it.
  std::vector<int32_t> engagementTimes{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  15,
                                       20, 25, 30, 35, 40, 45, 50, 60, 90, 120, 150};
  EngagementTrack tpsTrack, fpsTrack;

  static inline engine::Event<float> OnChangeFOV;
  static inline engine::Event<float> OnChangeSensitive;
  static inline engine::Event<int> OnChangeCoin;
  // Carries the quantity passed to GetCoin, not the coins added; OnChangeCoin carries the balance.
  static inline engine::Event<int> OnGetCoin;
  static inline engine::Event<bool> OnChangeView;
  // Raised only for changes in the matching list; the record may be null.
  static inline engine::Event<SkinDataZ*> OnChangeUsingSkin;
  static inline engine::Event<HatDataZ*> OnChangeUsingHat;

  static void Reflect(engine::Reflector<DataManagerZ>& r);

  void Start() override;
  void Update() override;

  int Coin() const;
  void SetCoin(int value);
  // Sums saturate at the ends of int's range.
  void GetCoin(int value, int quantity);
  // Returns false and leaves the balance alone when there are too few coins.
  bool SpendCoin(int value);
  int CheckPointCount() const;
  // Raises no event, and neither do SetIsSelectedView and SetIsGameStarted.
  void SetCheckPointCount(int value);
  // Read and set within the sliders' range; a stored value outside it reads as the default.
  float FOVSeting() const;
  void SetFOVSeting(float value);
  float SensitiveSeting() const;
  void SetSensitiveSeting(float value);
  bool IsTPS() const;
  void SetIsTPS(bool value);
  bool IsSelectedView() const;
  void SetIsSelectedView(bool value);
  bool IsGameStarted() const;
  void SetIsGameStarted(bool value);
  void ToggleView();

  // Must stay in line with the free ViewParam function, which spells the same two names itself.
  static std::string GetViewName(bool isTps) { return isTps ? "tps" : "fps"; }
  std::string CurrentViewName() const { return GetViewName(IsTPS()); }
  API::LogEvent::Parameter ViewParam() const;

  void OnChangeUsing(const std::string& listID, ShopDataZ* record);
  void OnReachRoom(RoomDataZ* room);

 private:
  engine::Task LoadData();
};
