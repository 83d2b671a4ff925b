#pragma once
// The roster of rivals presented as online players: it keeps between minBotNum and maxBotNum in
// the race, gives each a stage range drawn from the start configs, announces arrivals and
// departures, and orders everyone for the ranking.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/content/template_ref.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "game/bots/parkour_bot.h"
#include "game/bots/parkour_configs.h"
#include "game/bots/profile_data.h"
#include "kit/caller.h"
#include "kit/singleton.h"

namespace NPBot {

class ParkourBotManager : public KeltoExtension::Singleton<ParkourBotManager> {
 public:
  NameDatas* nameDatas = nullptr;
  engine::TemplateRef botTemplate;
  int minBotNum = 3;
  int maxBotNum = 5;
  std::vector<BotStartConfig> startConfigs;
  KeltoExtension::RandomDelayCaller createDelayer{5, 10};
  bool test = false;
  ParkourTestType testType = ParkourTestType::PathFinding;
  bool testFull = false;
  AreaIndex testIndex;
  std::vector<engine::Ref<ParkourBot>> createdBots;
  std::function<void()> OnUpdateRank;  // kept for listeners
  ProfileData playerProfile;
  bool isInitialized = false;
  bool IsOn = false;

  // Name, connected.
  static inline engine::Event<const std::string&, bool> OnConnectNotify;

  void Initialize(const ProfileData& player);
  void UpdateBotPriority();
  void UpdateConfigs();
  void ClearBots();
  // The player and the rivals, best first; `out` is reused.
  void GetProfiles(std::vector<const ProfileData*>& out) const;
  bool CanCreate() const;

  void Update() override;

  static void Reflect(engine::Reflector<ParkourBotManager>& r);

 private:
  void Prewarm();
  void CreateBot();
  void OnBotDisconnect(ParkourBot* bot);
  bool DrawConfig(BotStartConfig& out);

  std::vector<BotStartConfig> configsClone;
};

}  // namespace NPBot
