#pragma once
// The world's parkour areas in stage order, and the stage ranges rivals are given.
#include <utility>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/handle.h"
#include "game/bots/parkour_area.h"
#include "game/bots/parkour_configs.h"
#include "kit/singleton.h"

namespace NPBot {

class ParkourAreaManager : public KeltoExtension::Singleton<ParkourAreaManager> {
 public:
  std::vector<engine::Ref<ParkourArea>> areas;
  int FirstAreaIndex = 0;

  const std::vector<engine::Ref<ParkourArea>>& Areas() const { return areas; }
  int TotalArea() const { return static_cast<int>(areas.size()); }
  int LastAreaIndex() const { return TotalArea() + FirstAreaIndex - 1; }
  // Clamped to the list; null only when there are no areas.
  ParkourArea* GetArea(int stage) const;
  AreaIndex CalculateIndex(int playerStage, const BotStartConfig& config) const;
  AreaIndex ClampIndex(const AreaIndex& index) const;
  AreaIndex TestFullIndex() const { return {FirstAreaIndex, LastAreaIndex()}; }
  void ClearAreas() { areas.clear(); }
  void AddArea(ParkourArea* area);
  void SetArea(std::vector<engine::Ref<ParkourArea>> list);

  void Start() override;

  static void Reflect(engine::Reflector<ParkourAreaManager>& r) {
    r.Field("areas", &ParkourAreaManager::areas)
        .Field("FirstAreaIndex", &ParkourAreaManager::FirstAreaIndex);
  }

 private:
  void Renumber();
};

}  // namespace NPBot
