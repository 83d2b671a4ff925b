#pragma once
// The Recast and Detour objects behind Navigation, and the records of its views. Only the
// navigation's own sources include this.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/navigation.h"
#include "engine/physics/record_map.h"

namespace engine {
class NavMeshAgent;
class NavMeshObstacle;
}  // namespace engine

namespace engine::nav_detail {

using physics_detail::RecordMap;

// Our area a is Detour's a + 1: Recast keeps 0 for "no mesh".
inline unsigned char ToDetourArea(int area) {
  if (area == NavAreas::kNotWalkable || area < 0 || area >= NavAreas::kCount) return 0;
  return static_cast<unsigned char>(area + 1);
}

// An agent with this many others in its collision range is in a pack; it leaves the pack when
// no more than kPackLeave remain.
constexpr int kPackEnter = 3;
constexpr int kPackLeave = 1;

struct SurfaceRecord {
  NavGeometry geometry;
};

struct LinkRecord {
  Ref<GameObject> owner;
  Vector3 start{0, 0, 0}, end{0, 0, 0};
  float radius = 0.5f;
  bool bidirectional = true;
  int area = NavAreas::kJump;
  unsigned int userId = 0;
};

struct ObstacleRecord {
  NavMeshObstacle* component = nullptr;
  dtObstacleRef ref = 0;
  uint32_t version = 0;  // of the transform when it was last carved
  Vector3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0};
};

struct AgentRecord {
  NavMeshAgent* component = nullptr;
  int crowdIndex = -1;  // -1: not in the crowd (no mesh yet, or held on a link by its owner)
  bool held = false;    // on a link, waiting for its owner
  bool hasTarget = false;
  bool stopped = false;  // within the stopping distance
  Vector3 destination{0, 0, 0};
  Vector3 lastPosition{0, 0, 0};
  uint32_t writtenVersion = 0;  // the transform's version after the crowd last placed it
  uint64_t triedBuilds = 0;     // tile builds when it last tried to get back on the mesh
  dtPolyRef linkAhead = 0;      // the link among the corners before the step
  bool inPack = false;          // steers by separation and pushing alone
  NavLinkState link;
};

// DetourCrowd keeps each agent's link crossing private and never clears it: not when the agent
// is removed, nor when its slot is reused. We reach it through an explicit instantiation, the
// one way C++ lets code name a private member, to hold, end and clear crossings ourselves.
struct CrowdAnims {
  using Type = dtCrowdAgentAnimation* dtCrowd::*;
  friend Type Member(CrowdAnims);
};
template <class Tag, typename Tag::Type M>
struct Expose {
  friend typename Tag::Type Member(Tag) { return M; }
};
template struct Expose<CrowdAnims, &dtCrowd::m_agentAnims>;
inline dtCrowdAgentAnimation& AnimOf(dtCrowd& crowd, int index) {
  return (crowd.*Member(CrowdAnims{}))[index];
}

// Copies layers as they are: tiles are small and a bake is rare.
struct PlainCompressor final : dtTileCacheCompressor {
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override;
  dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                      unsigned char* buffer, const int maxBufferSize, int* bufferSize) override;
};

struct DetourWorld;

// Gives every polygon its area's flag and every tile the enabled links.
struct MeshProcess final : dtTileCacheMeshProcess {
  DetourWorld* world = nullptr;
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
               unsigned short* polyFlags) override;
};

struct DetourWorld {
  DetourWorld();
  ~DetourWorld();

  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtTileCache* cache = nullptr;
  dtCrowd* crowd = nullptr;
  rcContext context{false};
  dtTileCacheAlloc alloc;
  PlainCompressor compressor;
  MeshProcess process;

  RecordMap<SurfaceRecord> surfaces;
  RecordMap<LinkRecord> links;
  RecordMap<ObstacleRecord> obstacles;
  RecordMap<AgentRecord> agents;
  unsigned int nextLinkId = 1;

  // The enabled links as Detour takes them.
  std::vector<float> conVerts, conRadius;
  std::vector<unsigned short> conFlags;
  std::vector<unsigned char> conAreas, conDirs;
  std::vector<unsigned int> conIds;

  std::array<float, NavAreas::kCount> areaCosts;
  // The crowd's query filters, one per area mask in use.
  std::array<int, DT_CROWD_MAX_QUERY_FILTER_TYPE> filterMasks;
  int filterCount = 0;

  // Scratch of the bake and of the queries (reused, so a query allocates nothing).
  std::vector<int> triangles;
  std::vector<unsigned char> triangleAreas;
  mutable std::vector<dtPolyRef> polys;
  mutable std::vector<float> straight;
  mutable std::vector<unsigned char> straightFlags;
  mutable std::vector<dtPolyRef> straightRefs;
  std::vector<dtCrowdAgent*> active;

  dtQueryFilter Filter(int areaMask) const;
  int CrowdFilter(int areaMask);
  // The corners from `start` along `path` to `end` into `out`.
  void Corners(const float* start, const float* end, const dtPolyRef* path, int count,
               std::vector<Vector3>& out) const;
  const LinkRecord* LinkById(unsigned int id) const;
};

}  // namespace engine::nav_detail
