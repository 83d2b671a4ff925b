#pragma once
// Runs boosters on the player and decides when to offer them: speed when the player has moved
// long in a room without reaching the next checkpoint, a shield at set death counts, a flying
// vehicle when the player falls fast or is about to land on deadly ground.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/event.h"
#include "kit/caller.h"
#include "kit/singleton.h"

class BoosterZ;
class RoomDataZ;
class ShopDataZ;
class VehicleDataZ;
struct GiftOfferZ;
namespace KeltoExtension::GUI {
class BaseGUI;
}

class BoosterManagerZ : public KeltoExtension::Singleton<BoosterManagerZ> {
 public:
  std::vector<VehicleDataZ*> flyVehicles;
  BoosterZ* shieldBooster = nullptr;
  BoosterZ* flyBooster = nullptr;
  BoosterZ* speedBooster = nullptr;
  KeltoExtension::DelayCaller fallHelpCaller;
  float fallVelocityHelp = -15;
  std::vector<float> timeToShowSpeed{60};
  std::vector<int32_t> numDieToShowShield{2};
  int32_t BlockCount = 0;
  std::set<std::string> usingBoosterIDs;
  bool isShowingAds = false;
  bool isGetShield = false;
  bool isShowSpeed = false;
  int32_t timeShowFly = 0;
  float timePlayerMove = 0;
  int32_t numPlayerDieInRoom = 0;
  RoomDataZ* currentRoom = nullptr;

  static inline engine::Event<BoosterZ*, bool> OnUpdateBoosterState;

  static void Reflect(engine::Reflector<BoosterManagerZ>& r);
  void Start() override;
  void Update() override;

  // Logs "use_booster" and starts the booster's own timed run.
  void UseBooster(BoosterZ* booster, const std::string& placement);
  bool IsBoosting(const BoosterZ& booster) const;
  void ShowGetBooster(BoosterZ* booster, std::function<void()> finish);
  void ShowGetVehicle(VehicleDataZ* vehicle, std::function<void()> success);
  void ShowGetSkin(ShopDataZ* skin);
  // A fall-help vehicle offer: taking it brings the pacing back to its base delay.
  void ShowVehicle(VehicleDataZ* vehicle);
  // Guards and traps land their catch inside `finish`, so a shield taken here already runs;
  // the argument tells whether an offer was shown.
  void CheckShowShield(std::function<void(bool)> finish);
  bool CanShowShield() const;
  void ResetBlockCount() { BlockCount = 0; }
  void TriggerShowBooster(BoosterZ*) {}

  // Opens the gift popup on an offer whose acceptance runs `onGet`; nullptr when the popup is
  // missing (logged) or already up. Pickup points use it without the manager's bookkeeping.
  static KeltoExtension::GUI::BaseGUI* OpenGift(const GiftOfferZ& offer,
                                                std::function<void()> onGet);

 private:
  // One offer screen at a time: a second one asked for while one is open is dropped and its
  // `finish` runs at once, so its caller never waits on a popup that is not there.
  void ShowOffer(const GiftOfferZ& offer, std::function<void()> accept,
                 std::function<void()> finish);
  void CheckSpeedOffer();
  void CheckFallHelp();
  void OfferFallHelp();
  void ResetFallHelpDelay();
  float BaseFlyDelay() const;
  void OnReachRoom(RoomDataZ* room);
  void OnPlayerDead();
  engine::Task Run(BoosterZ* booster);
  engine::Task TakeLastRoomWhenLoaded();
};
