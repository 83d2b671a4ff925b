#pragma once
// The game's side of the roster: the player's profile and stage, the roster switched off over a
// world load, the world's parkour areas handed to the area manager, and the rivals' skins.
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/task.h"
#include "game/bots/profile_data.h"
#include "kit/singleton.h"

class SkinDataZ;
class ShopDataZ;

namespace NPBot {

class JumperBotManagerZ : public KeltoExtension::Singleton<JumperBotManagerZ> {
 public:
  ProfileData playerProfile{"", 0, true};
  std::vector<ShopDataZ*> cloneSkinDatas;

  // A skin no other rival wears until all have been handed out, never the player's own.
  SkinDataZ* GetRandomSkinData();
  // The last unlocked room of the last unlocked world, as the roster counts stages.
  static int PlayerStage();

  void Start() override;

  static void Reflect(engine::Reflector<JumperBotManagerZ>&) {}

 private:
  engine::Task StartWhenLoaded();
  void SetPlayerStage();
};

}  // namespace NPBot
