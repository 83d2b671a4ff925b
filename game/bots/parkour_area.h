#pragma once
// One room's route for the rivals, and the room's navigation pieces: they are switched on only
// while some rival runs the room, so an empty room costs the mesh nothing.
#include <string>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/nav/nav_mesh_link.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "game/bots/area_point_group.h"

namespace NPBot {

class ParkourBot;

class ParkourArea : public engine::Component {
 public:
  static constexpr const char* SuicideGroupName = "SuicidePoints";
  static constexpr const char* AreaPointGroupName = "AreaPointGroup";

  std::string areaPointGroupPath;  // authoring only
  bool alwayActive = false;
  engine::Ref<AreaPointGroup> FirstPointGroup;
  std::vector<engine::Ref<engine::NavMeshLink>> links;
  std::vector<engine::Ref<engine::NavMeshObstacle>> obstacles;
  std::vector<engine::Ref<engine::NavMeshSurface>> surfaces;
  float minFrontDistance = 6;  // authoring only
  bool drawGizmos = false;
  bool Skip = false;
  int Index = 0;
  std::vector<engine::Ref<ParkourBot>> connectedBots;

  void Connect(ParkourBot* bot);
  void Disconnect(ParkourBot* bot);
  bool IsNavigationOn() const { return navigationOn_; }

  void Start() override;

  static void Reflect(engine::Reflector<ParkourArea>& r) {
    r.Field("areaPointGroupPath", &ParkourArea::areaPointGroupPath)
        .Field("alwayActive", &ParkourArea::alwayActive)
        .Field("FirstPointGroup", &ParkourArea::FirstPointGroup)
        .Field("links", &ParkourArea::links)
        .Field("obstacles", &ParkourArea::obstacles)
        .Field("surfaces", &ParkourArea::surfaces)
        .Field("minFrontDistance", &ParkourArea::minFrontDistance)
        .Field("drawGizmos", &ParkourArea::drawGizmos)
        .Field("Skip", &ParkourArea::Skip);
  }

 private:
  void SetNavigation(bool on);
  bool navigationOn_ = true;
};

}  // namespace NPBot
