#pragma once
// Runs boosters on the player. The offers (shield, speed, fall help) join this class later.
#include <cstdint>
#include <set>
#include <string>

#include "engine/content/reflector.h"
#include "engine/core/event.h"
#include "kit/singleton.h"

class BoosterZ;

class BoosterManagerZ : public KeltoExtension::Singleton<BoosterManagerZ> {
 public:
  std::set<std::string> usingBoosterIDs;
  int32_t BlockCount = 0;

  static inline engine::Event<BoosterZ*, bool> OnUpdateBoosterState;

  static void Reflect(engine::Reflector<BoosterManagerZ>& r);
  void Start() override;

  // Logs "use_booster" and starts the booster's own timed run.
  void UseBooster(BoosterZ* booster, const std::string& placement);
  bool IsUsing(const BoosterZ& booster) const;
  void ResetBlockCount() { BlockCount = 0; }

 private:
  engine::Task Run(BoosterZ* booster);
};
