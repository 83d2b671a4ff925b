#pragma once
// The navigation of an engine: one tiled mesh baked from the enabled surfaces, the off-mesh
// links and carving obstacles on it, and one crowd of agents. Reach it with Navigation::Get().
//
//   NavPath path;
//   if (Navigation::Get().CalculatePath(from, to, path) == NavPathStatus::Complete) ...
//
// The mesh is a grid of tiles from the world origin. A surface that turns on or off rebuilds
// the tiles under its bounds, a link the tile of its start, an obstacle the tiles it covers;
// every change is in force when the call returns. All surfaces share one set of build settings,
// those of the first surface that baked.
//
// Each frame, after timed tasks, the crowd moves its agents and writes their objects' places.
// The surface, link, obstacle and agent components are views that open a record here while
// enabled and hold its key, like the physics world's.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/nav/nav_types.h"

namespace engine {

class Engine;
class NavMeshAgent;
class NavMeshLink;
class NavMeshObstacle;
class NavMeshSurface;

namespace nav_detail {
struct DetourWorld;
struct ObstacleRecord;
struct AgentRecord;
}  // namespace nav_detail

// The link an agent stands on, while it stands on one.
struct NavLinkState {
  bool onLink = false;
  Vector3 start{0, 0, 0};  // the end the agent came from
  Vector3 end{0, 0, 0};    // the end it goes to
  Ref<GameObject> owner;   // the link component's object
};

class Navigation : public System {
 public:
  explicit Navigation(Engine& engine);
  ~Navigation() override;
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  static Navigation& Get();

  // Before tweens, so a tween started by an agent's owner sees the agent's place this frame.
  int order() const override { return -100; }
  void AfterTasks() override;

  // --- Queries (area masks as in NavAreas) ------------------------------------------------
  // The mesh point nearest `position` within `maxDistance` (straight-line).
  bool SamplePosition(const Vector3& position, NavHit& hit, float maxDistance,
                      int areaMask = NavAreas::kAllAreas) const;
  // Both ends must lie on the mesh (within a step of it); a target that cannot be reached
  // gives a partial path to the nearest reachable point.
  NavPathStatus CalculatePath(const Vector3& from, const Vector3& to, NavPath& path,
                              int areaMask = NavAreas::kAllAreas) const;
  // Walks the mesh from `from` towards `to`; true when an edge stops it (hit.position there).
  bool Raycast(const Vector3& from, const Vector3& to, NavHit& hit,
               int areaMask = NavAreas::kAllAreas) const;

  void SetAreaCost(int area, float cost);
  float AreaCost(int area) const;

  // Figures for tests, statistics and the debug view.
  bool hasMesh() const;
  const NavBuildSettings& buildSettings() const { return settings_; }
  size_t tileCount() const;
  // Tile locations built so far (a bake counts each of its tiles once).
  uint64_t tileBuilds() const { return tileBuilds_; }
  // Changes whenever the tile under `position` (its lowest layer) is rebuilt; 0 for none.
  uint64_t TileStamp(const Vector3& position) const;
  size_t agentCount() const;
  // Three points a triangle, of every polygon; two points a segment, of every link.
  void DebugTriangles(std::vector<Vector3>& out) const;
  void DebugLinks(std::vector<Vector3>& out) const;

  // --- The views' side ---------------------------------------------------------------------
  // A surface bakes its triangles when it is added and rebuilds its tiles.
  void AddSurface(NavMeshSurface& s, HandleId& key);
  void RemoveSurface(HandleId& key);
  void AddLink(NavMeshLink& l, HandleId& key);
  void RemoveLink(HandleId& key);
  void AddObstacle(NavMeshObstacle& o, HandleId& key);
  void RemoveObstacle(HandleId& key);

  void AddAgent(NavMeshAgent& a, HandleId& key);
  void RemoveAgent(HandleId& key);
  void UpdateAgentParams(HandleId key);
  // False when no mesh point lies near `target`; the old destination stands then.
  bool SetAgentDestination(HandleId key, const Vector3& target);
  void ResetAgentPath(HandleId key);
  Vector3 AgentDestination(HandleId key) const;
  bool AgentHasPath(HandleId key) const;
  // Along the path's corners; infinity while there is no path.
  float AgentRemainingDistance(HandleId key) const;
  // Moves the agent at once, off any link; false when no mesh point lies near.
  bool WarpAgent(HandleId key, const Vector3& position);
  Vector3 AgentVelocity(HandleId key) const;
  void SetAgentVelocity(HandleId key, const Vector3& velocity);
  const NavLinkState& AgentLink(HandleId key) const;
  // Ends the agent's link: it stands at the link's far end and walks on.
  void CompleteAgentLink(HandleId key);
  // The corners of the agent's path from where it stands (cleared first).
  void AgentCorners(HandleId key, std::vector<Vector3>& out) const;
  bool AgentOnMesh(HandleId key) const;

 private:
  void EnsureMesh(const NavBuildSettings& settings);
  void RebuildTiles(const Vector3& boundsMin, const Vector3& boundsMax);
  void RefreshLinks();
  void CarveObstacle(nav_detail::ObstacleRecord& o);
  void FlushObstacles();
  void JoinCrowd(nav_detail::AgentRecord& r, const Vector3& position);
  void LeaveCrowd(nav_detail::AgentRecord& r);
  void RequestTarget(nav_detail::AgentRecord& r);
  void WritePlace(nav_detail::AgentRecord& r, float dt);
  void Pack(nav_detail::AgentRecord& r);

  Engine& engine_;
  NavBuildSettings settings_;
  std::unique_ptr<nav_detail::DetourWorld> detour_;
  uint64_t tileBuilds_ = 0;
};

}  // namespace engine
