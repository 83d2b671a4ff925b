/*
 * Maps stage numbers onto the ordered list of areas and works out the range of stages a rival
 * runs. Stages count from FirstAreaIndex, while an area's Index is its plain position in the list,
 * so adding or replacing areas here renumbers them.
 */
#include "game/bots/parkour_area_manager.h"

#include <algorithm>

namespace NPBot {

void ParkourAreaManager::Start() { Renumber(); }

void ParkourAreaManager::Renumber() {
  for (size_t i = 0; i < areas.size(); ++i)
    if (ParkourArea* a = areas[i].Get()) a->Index = static_cast<int>(i);
}

ParkourArea* ParkourAreaManager::GetArea(int stage) const {
  // std::clamp needs an upper bound no lower than its lower one, and an empty list would make it
  // -1.
  if (areas.empty()) return nullptr;
  const int i = std::clamp(stage - FirstAreaIndex, 0, TotalArea() - 1);
  return areas[static_cast<size_t>(i)].Get();
}

AreaIndex ParkourAreaManager::CalculateIndex(int playerStage, const BotStartConfig& config) const {
  const int first = FirstAreaIndex, last = LastAreaIndex();
  int s = playerStage + config.StageOffset;
  int end;
  if (s > first) {
    end = s + std::min(config.TotalStage, last);
  } else {
    s = first + config.MinStage;
    end = s + config.TotalStage;
  }
  // With 10 areas from stage 0, a player at 8, StageOffset 1 and TotalStage 3 give 9 to 12; the
  // end is pulled in to 9 and the start becomes 9 - 3 + 1 = 7.
  if (end > last) {
    end = last;
    s = last - config.TotalStage + config.StageOffset;
  }
  return {s, end};
}

AreaIndex ParkourAreaManager::ClampIndex(const AreaIndex& index) const {
  return {std::max(FirstAreaIndex, index.Start), std::min(index.End, LastAreaIndex())};
}

void ParkourAreaManager::AddArea(ParkourArea* area) {
  if (!area) return;
  areas.emplace_back(area);
  Renumber();
}

void ParkourAreaManager::SetArea(std::vector<engine::Ref<ParkourArea>> list) {
  areas = std::move(list);
  Renumber();
}

}  // namespace NPBot
