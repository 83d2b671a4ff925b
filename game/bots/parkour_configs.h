#pragma once
// The records a rival runs on: its speed and risk config, where its run starts relative to the
// player, and the range of stages it runs.
#include "engine/content/reflector.h"

namespace NPBot {

enum class ParkourTestType { PathFinding = 0, Suicide = 1 };
enum class SuicideType { Fall = 0, Crash = 1 };

struct ParkourBotConfigs {
  float DieRatio = 0;
  float RestRatio = 0;
  float MoveSpeed = 20;

  static void Reflect(engine::Reflector<ParkourBotConfigs>& r) {
    r.Field("DieRatio", &ParkourBotConfigs::DieRatio)
        .Field("RestRatio", &ParkourBotConfigs::RestRatio)
        .Field("MoveSpeed", &ParkourBotConfigs::MoveSpeed);
  }
};

struct BotStartConfig {
  int StageOffset = 0;
  int TotalStage = 0;
  int MinStage = 0;

  static void Reflect(engine::Reflector<BotStartConfig>& r) {
    r.Field("StageOffset", &BotStartConfig::StageOffset)
        .Field("TotalStage", &BotStartConfig::TotalStage)
        .Field("MinStage", &BotStartConfig::MinStage);
  }
};

// The bot starts at Start and leaves on reaching End.
struct AreaIndex {
  int Start = 0;
  int End = 0;
  friend bool operator==(const AreaIndex&, const AreaIndex&) = default;

  static void Reflect(engine::Reflector<AreaIndex>& r) {
    r.Field("Start", &AreaIndex::Start).Field("End", &AreaIndex::End);
  }
};

}  // namespace NPBot
