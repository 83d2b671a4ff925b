#pragma once
// The play session: places the player in rooms, and the operations the screens call (go, skip,
// replay, revive, restart, vehicle, interstitial gate); counts play time.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "game/flow/game_configs_z.h"
#include "kit/singleton.h"
#include "services/analytics/analytics_parameter.h"

class PlayerZ;
class CheckPointManagerZ;
class RoomDataZ;
class VehicleDataZ;
class BoosterZ;
class ThemeConfigZ;
namespace engine {
class GameObject;
}

class GameplayManagerZ : public KeltoExtension::Singleton<GameplayManagerZ> {
 public:
  engine::Ref<PlayerZ> player;
  GameConfigsZ* configs = nullptr;
  std::vector<VehicleDataZ*> vehicles;
  BoosterZ* shieldBooster = nullptr;
  bool TurnOnImmortal = false;
  engine::Ref<engine::GameObject> waterEffect;
  engine::Ref<CheckPointManagerZ> RoomManager;

  static inline engine::Event<float> OnUpdatePlayTime;
  static inline engine::Event<CheckPointManagerZ*> OnInitMap;
  static inline engine::Event<> OnReplay;
  static inline engine::Event<> OnRestart;

  static void Reflect(engine::Reflector<GameplayManagerZ>& r);

  void Start() override;
  void Update() override;

  void InitMap(CheckPointManagerZ* roomManager);
  void GoToLastRoom();
  void Go(RoomDataZ* room);
  void NextRoom();
  void Replay();
  void Revive();
  void RestartGame();
  void UseVehicle(VehicleDataZ* vehicle, const std::string& placement);
  void ShowInter(const std::string& location, std::function<void()> finish);
  const ViewConfigs& GetViewConfig(bool isTPS) const;
  // The room the player is in (RoomManager's current room): "" and "room_id" = "" without one.
  std::string CurrentRoomID() const;
  API::LogEvent::Parameter CurrentRoomParameter() const;
  void ResetPlayerParent();
  int PlayTime() const;
  void SetPlayTime(int seconds);
  void SetTheme(const ThemeConfigZ& theme);

 private:
  engine::Task ChangeCharacterWhenLoaded();
  engine::Task CountPlayTime();
  void PlaceAt(RoomDataZ* room);
};
