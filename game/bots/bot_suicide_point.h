#pragma once
// A ledge or hazard where a rival may throw itself off (a fall) or run into (a crash).
#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "game/bots/parkour_configs.h"

namespace NPBot {

class BotSuicidePoint : public engine::Component {
 public:
  SuicideType suicideType = SuicideType::Fall;
  float CrashDistance = 0.5f;

  static void Reflect(engine::Reflector<BotSuicidePoint>& r) {
    r.Field("SuicideType", &BotSuicidePoint::suicideType)
        .Field("CrashDistance", &BotSuicidePoint::CrashDistance);
  }
};

}  // namespace NPBot
