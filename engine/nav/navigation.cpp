/*
 * Keeps one Detour navigation mesh for the registered surfaces, links and obstacles, and answers
 * path, sample and ray queries on it. AddSurface collects triangles, EnsureMesh creates the Detour
 * objects on the first bake, and RebuildTiles turns the triangles into tile-cache layers and then
 * mesh tiles. Links and obstacles change mesh tiles from those stored layers, without rasterising
 * again. The state sits in one DetourWorld, including scratch buffers that const queries write to,
 * so calls must not overlap. Filters, links and polygon flags know area a by the id a + 1 and the
 * flag bit a.
 */
#include "engine/nav/navigation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/nav/detour_world.h"
#include "engine/nav/nav_mesh_link.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"

namespace engine {

namespace nav_detail {

namespace {
// Detour packs tile and polygon numbers into one reference. With 32-bit references, 4096 tiles
// take 12 bits and 1024 polygons take 10, leaving just the 10 bits it demands for its salt;
// raising either limit makes the mesh's `init` fail.
constexpr int kMaxTiles = 4096;
constexpr int kMaxPolysPerTile = 1024;
constexpr int kMaxLayers = 16;
constexpr int kMaxObstacles = 512;
constexpr int kMaxPath = 256;
constexpr float kEdgeError = 1.3f;
// The grid of tiles and cells starts off round numbers: Detour can lose an agent that walks
// exactly along a polygon edge, and authored places (a room's centre line) sit on round ones.
constexpr float kOrigin = 0.0173f;

// Also used to pass a whole vertex array, so Vector3 must stay three packed floats.
const float* F(const Vector3& v) { return &v.x; }
Vector3 V(const float* p) { return {p[0], p[1], p[2]}; }
}  // namespace

// Stores the layer as it is: the output is as long as the input, and a buffer too small fails
// before a byte is written.
dtStatus PlainCompressor::compress(const unsigned char* buffer, const int bufferSize,
                                   unsigned char* compressed, const int maxCompressedSize,
                                   int* compressedSize) {
  if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
  *compressedSize = bufferSize;
  return DT_SUCCESS;
}

dtStatus PlainCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                     unsigned char* buffer, const int maxBufferSize,
                                     int* bufferSize) {
  if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
  *bufferSize = compressedSize;
  return DT_SUCCESS;
}

void MeshProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                          unsigned short* polyFlags) {
  for (int i = 0; i < params->polyCount; ++i) {
    const unsigned char a = polyAreas[i];
    // Id 3 is kJump (2) and gets flag 1 << 2 = 4, the bit NavAreas::Mask(2) gives. Id 0 and ids
    // past 16 get no flag, so no filter lets them through.
    polyFlags[i] = a >= 1 && a <= NavAreas::kCount ? static_cast<unsigned short>(1u << (a - 1)) : 0;
  }
  const DetourWorld& w = *world;
  // The whole link list goes to each tile, and Detour keeps in a tile only the links that start
  // there. The pointers are borrowed, so the arrays must not change during the build.
  params->offMeshConCount = static_cast<int>(w.conIds.size());
  if (params->offMeshConCount == 0) return;
  params->offMeshConVerts = w.conVerts.data();
  params->offMeshConRad = w.conRadius.data();
  params->offMeshConFlags = w.conFlags.data();
  params->offMeshConAreas = w.conAreas.data();
  params->offMeshConDir = w.conDirs.data();
  params->offMeshConUserID = w.conIds.data();
}

DetourWorld::DetourWorld() {
  // The process reaches the links through this pointer, so a DetourWorld must stay at one address.
  process.world = this;
  areaCosts.fill(1.0f);
  areaCosts[NavAreas::kJump] = 2.0f;
  filterMasks.fill(0);
  polys.resize(kMaxPath);
  straight.resize(kMaxPath * 3);
  straightFlags.resize(kMaxPath);
  straightRefs.resize(kMaxPath);
}

DetourWorld::~DetourWorld() {
  // The crowd and the query point to the mesh, so the mesh is freed last. Detour's free functions
  // accept null, which covers a world where nothing was baked.
  dtFreeCrowd(crowd);
  dtFreeTileCache(cache);
  dtFreeNavMeshQuery(query);
  dtFreeNavMesh(mesh);
}

dtQueryFilter DetourWorld::Filter(int areaMask) const {
  dtQueryFilter f;
  // The mask's low 16 bits are matched against the polygon flags; kAllAreas (-1) becomes 0xffff.
  // Costs are copied in, so a filter made earlier does not follow later changes.
  f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  f.setExcludeFlags(0);
  for (int a = 0; a < NavAreas::kCount; ++a) f.setAreaCost(a + 1, areaCosts[static_cast<size_t>(a)]);
  return f;
}

// Agents with the same mask share one of the crowd's filter slots. It writes to the crowd, so a
// mesh must have been set up first.
int DetourWorld::CrowdFilter(int areaMask) {
  for (int i = 0; i < filterCount; ++i)
    if (filterMasks[static_cast<size_t>(i)] == areaMask) return i;
  if (filterCount == DT_CROWD_MAX_QUERY_FILTER_TYPE) {
    Log::Warning("navigation: more than 16 agent area masks; agents share the first");
    return 0;
  }
  filterMasks[static_cast<size_t>(filterCount)] = areaMask;
  *crowd->getEditableFilter(filterCount) = Filter(areaMask);
  return filterCount++;
}

// Pulls a corridor of polygons tight into at most 256 corner points, through scratch buffers the
// next call overwrites. An empty corridor leaves `out` empty.
void DetourWorld::Corners(const float* start, const float* end, const dtPolyRef* path, int count,
                          std::vector<Vector3>& out) const {
  out.clear();
  if (count <= 0) return;
  int n = 0;
  query->findStraightPath(start, end, path, count, straight.data(), straightFlags.data(),
                          straightRefs.data(), &n, kMaxPath);
  for (int i = 0; i < n; ++i) out.push_back(V(&straight[static_cast<size_t>(i) * 3]));
}

const LinkRecord* DetourWorld::LinkById(unsigned int id) const {
  for (const LinkRecord& l : const_cast<RecordMap<LinkRecord>&>(links))
    if (l.userId == id) return &l;
  return nullptr;
}

}  // namespace nav_detail

using nav_detail::DetourWorld;
using nav_detail::F;
using nav_detail::V;

Navigation::Navigation(Engine& engine)
    : engine_(engine), detour_(std::make_unique<DetourWorld>()) {}

Navigation::~Navigation() = default;

Navigation& Navigation::Get() { return Engine::Current().Get<Navigation>(); }

bool Navigation::hasMesh() const { return detour_->mesh != nullptr; }

size_t Navigation::agentCount() const { return detour_->agents.size(); }

void Navigation::SetAreaCost(int area, float cost) {
  if (area < 0 || area >= NavAreas::kCount) {
    Log::Error("navigation: areas run from 0 to 15, not " + std::to_string(area));
    return;
  }
  DetourWorld& w = *detour_;
  // Queries build a filter for each call and see the new cost at once; the crowd's slots hold
  // copies and are rebuilt below. A negative cost counts as 0.
  w.areaCosts[static_cast<size_t>(area)] = std::max(cost, 0.0f);
  if (w.crowd)
    for (int i = 0; i < w.filterCount; ++i)
      *w.crowd->getEditableFilter(i) = w.Filter(w.filterMasks[static_cast<size_t>(i)]);
}

float Navigation::AreaCost(int area) const {
  if (area < 0 || area >= NavAreas::kCount) return 0;
  return detour_->areaCosts[static_cast<size_t>(area)];
}

// The first bake creates the Detour objects, and removing the last surface keeps them, so the
// first settings hold for as long as the Navigation lives.
void Navigation::EnsureMesh(const NavBuildSettings& s) {
  DetourWorld& w = *detour_;
  if (w.mesh) {
    if (!(s == settings_))
      Log::Warning("navigation: surfaces share the build settings of the first one to bake");
    return;
  }
  settings_ = s;
  // With the defaults, 48 cells of 0.2 m make a tile 9.6 m wide. The limit of 128 cells keeps a
  // layer's width within the single byte its header has for it.
  settings_.cellSize = std::max(settings_.cellSize, 0.01f);
  settings_.cellHeight = std::max(settings_.cellHeight, 0.01f);
  settings_.tileSize = std::clamp(settings_.tileSize, 16, 128);
  const float tileWidth = static_cast<float>(settings_.tileSize) * settings_.cellSize;

  // The mesh and the tile cache must agree on origin and tile width, or the same tx, ty would mean
  // different places in each.
  dtNavMeshParams mp{};
  mp.orig[0] = mp.orig[2] = nav_detail::kOrigin;
  mp.orig[1] = 0;
  mp.tileWidth = mp.tileHeight = tileWidth;
  mp.maxTiles = nav_detail::kMaxTiles;
  mp.maxPolys = nav_detail::kMaxPolysPerTile;
  w.mesh = dtAllocNavMesh();
  w.query = dtAllocNavMeshQuery();
  w.cache = dtAllocTileCache();
  w.crowd = dtAllocCrowd();
  dtTileCacheParams tp{};
  tp.orig[0] = tp.orig[2] = nav_detail::kOrigin;
  tp.cs = settings_.cellSize;
  tp.ch = settings_.cellHeight;
  tp.width = tp.height = settings_.tileSize;
  tp.walkableHeight = settings_.agentHeight;
  tp.walkableRadius = settings_.agentRadius;
  tp.walkableClimb = settings_.agentClimb;
  tp.maxSimplificationError = nav_detail::kEdgeError;
  tp.maxTiles = nav_detail::kMaxTiles;
  tp.maxObstacles = nav_detail::kMaxObstacles;
  // The mesh is initialised first because the query and the crowd are given it; the chain stops at
  // the first failure.
  if (dtStatusFailed(w.mesh->init(&mp)) || dtStatusFailed(w.query->init(w.mesh, 4096)) ||
      dtStatusFailed(w.cache->init(&tp, &w.alloc, &w.compressor, &w.process)) ||
      !w.crowd->init(256, std::max(2.0f, settings_.agentRadius * 2), w.mesh))
    throw FatalError("navigation: Detour refused the mesh settings");
  w.filterCount = 0;
  // Medium-quality avoidance: a crowd of rivals in one room stays within a frame's budget.
  dtObstacleAvoidanceParams avoid = *w.crowd->getObstacleAvoidanceParams(0);
  avoid.velBias = 0.5f;
  avoid.adaptiveDivs = 5;
  avoid.adaptiveRings = 2;
  avoid.adaptiveDepth = 1;
  w.crowd->setObstacleAvoidanceParams(0, &avoid);
}

void Navigation::AddSurface(NavMeshSurface& s, HandleId& key) {
  DetourWorld& w = *detour_;
  nav_detail::SurfaceRecord record;
  s.Collect(record.geometry);
  // Costs belong to the whole navigation, not to one surface: the last bake to list an area sets
  // its cost. Entries past the 16 areas are ignored.
  for (size_t a = 0; a < s.areaCosts.size() && a < NavAreas::kCount; ++a)
    SetAreaCost(static_cast<int>(a), s.areaCosts[a]);
  EnsureMesh(s.settings);
  // Copied before the record is moved away. The record goes in before the rebuild, since
  // RebuildTiles reads its triangles from `w.surfaces`.
  const Vector3 lo = record.geometry.boundsMin, hi = record.geometry.boundsMax;
  const bool empty = record.geometry.triangleCount() == 0;
  key = w.surfaces.Insert(std::move(record));
  if (!empty) RebuildTiles(lo, hi);
}

void Navigation::RemoveSurface(HandleId& key) {
  DetourWorld& w = *detour_;
  const nav_detail::SurfaceRecord* r = w.surfaces.Find(key);
  if (!r) return;
  // Copied before Erase, because `r` points to the record being erased. The rebuild then leaves
  // this surface out and draws the others over those tiles again.
  const Vector3 lo = r->geometry.boundsMin, hi = r->geometry.boundsMax;
  const bool empty = r->geometry.triangleCount() == 0;
  w.surfaces.Erase(key);
  key = {};
  if (!empty) RebuildTiles(lo, hi);
}

namespace nav_detail {
namespace {

// Not-walkable colliders clear the mesh in their boxes, whatever lies under them.
void MarkVoids(DetourWorld& w, const NavBuildSettings& settings, rcCompactHeightfield& chf,
               const float* bmin, const float* bmax) {
  for (const auto& surface : w.surfaces) {
    const std::vector<Vector3>& v = surface.geometry.voids;
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
      if (v[i + 1].x < bmin[0] || v[i].x > bmax[0] || v[i + 1].z < bmin[2] || v[i].z > bmax[2])
        continue;
      // Widened by a step up and down: with a climb of 0.4, a collider from y 0 to 1 clears floors
      // from -0.4 to 1.4.
      const Vector3 lo = v[i] - Vector3(0, settings.agentClimb, 0);
      const Vector3 hi = v[i + 1] + Vector3(0, settings.agentClimb, 0);
      rcMarkBoxArea(&w.context, F(lo), F(hi), RC_NULL_AREA, chf);
    }
  }
}

}  // namespace
}  // namespace nav_detail

// Rasterises every enabled surface's triangles over the tiles under [lo, hi] into tile-cache
// layers, and builds their mesh tiles; obstacles over them carve again.
void Navigation::RebuildTiles(const Vector3& lo, const Vector3& hi) {
  DetourWorld& w = *detour_;
  const NavBuildSettings& s = settings_;
  const float tileWidth = static_cast<float>(s.tileSize) * s.cellSize;
  const float o = nav_detail::kOrigin;
  // Rounded down with floor because a cast alone rounds toward zero: with 9.6 m tiles, x = -1
  // gives about -0.1, which is tile -1 and not tile 0.
  const int tx0 = static_cast<int>(std::floor((lo.x - o) / tileWidth));
  const int tx1 = static_cast<int>(std::floor((hi.x - o) / tileWidth));
  const int ty0 = static_cast<int>(std::floor((lo.z - o) / tileWidth));
  const int ty1 = static_cast<int>(std::floor((hi.z - o) / tileWidth));

  // Heights span every surface, so each tile sees the whole stack.
  float yMin = 1e30f, yMax = -1e30f;
  for (const auto& surface : w.surfaces)
    if (surface.geometry.triangleCount() > 0) {
      yMin = std::min(yMin, surface.geometry.boundsMin.y);
      yMax = std::max(yMax, surface.geometry.boundsMax.y);
    }

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentSlope;
  // Height and radius round up and climb rounds down, so rounding errs against the agent. With the
  // defaults, 2.0 / 0.1 gives 20 cells of height, 0.4 / 0.1 gives 4 of climb, and 0.5 / 0.2 = 2.5
  // gives 3 of radius.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.tileSize = s.tileSize;
  // The border lets erosion and the filters see geometry past the tile's edge, so neighbouring
  // tiles agree there. A radius of 3 cells makes it 6, and the field 48 + 12 = 60 cells a side.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
  const float slopeCos = std::cos(s.agentSlope * 3.14159265f / 180.0f);
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;

  dtCompressedTileRef old[nav_detail::kMaxLayers];
  const dtMeshTile* oldMesh[nav_detail::kMaxLayers];
  for (int ty = ty0; ty <= ty1; ++ty)
    for (int tx = tx0; tx <= tx1; ++tx) {
      ++tileBuilds_;
      // Old tiles leave both places first: the cache refuses a second layer at the same tx, ty and
      // layer index, and a mesh tile whose layer is gone would otherwise stay behind.
      const int nOld = w.cache->getTilesAt(tx, ty, old, nav_detail::kMaxLayers);
      for (int i = 0; i < nOld; ++i) w.cache->removeTile(old[i], nullptr, nullptr);
      const int nOldMesh = w.mesh->getTilesAt(tx, ty, oldMesh, nav_detail::kMaxLayers);
      for (int i = 0; i < nOldMesh; ++i)
        w.mesh->removeTile(w.mesh->getTileRef(oldMesh[i]), nullptr, nullptr);
      if (yMin > yMax) continue;  // no surface left

      const float bmin[3] = {o + tx * tileWidth - border, yMin, o + ty * tileWidth - border};
      const float bmax[3] = {o + (tx + 1) * tileWidth + border, yMax,
                             o + (ty + 1) * tileWidth + border};
      rcHeightfield* solid = rcAllocHeightfield();
      if (!rcCreateHeightfield(&w.context, *solid, cfg.width, cfg.height, bmin, bmax, cfg.cs,
                               cfg.ch)) {
        rcFreeHeightField(solid);
        continue;
      }
      for (const auto& surface : w.surfaces) {
        const NavGeometry& g = surface.geometry;
        if (g.triangleCount() == 0 || g.boundsMax.x < bmin[0] || g.boundsMin.x > bmax[0] ||
            g.boundsMax.z < bmin[2] || g.boundsMin.z > bmax[2])
          continue;
        w.triangles.clear();
        w.triangleAreas.clear();
        for (size_t t = 0; t < g.triangleCount(); ++t) {
          const Vector3& a = g.vertices[static_cast<size_t>(g.indices[t * 3])];
          const Vector3& b = g.vertices[static_cast<size_t>(g.indices[t * 3 + 1])];
          const Vector3& c = g.vertices[static_cast<size_t>(g.indices[t * 3 + 2])];
          if (std::max({a.x, b.x, c.x}) < bmin[0] || std::min({a.x, b.x, c.x}) > bmax[0] ||
              std::max({a.z, b.z, c.z}) < bmin[2] || std::min({a.z, b.z, c.z}) > bmax[2])
            continue;
          // The unit normal's y is the cosine of the slope. Against a limit of 45 degrees (0.71),
          // a 30 degree ramp has 0.87 and passes, and a 60 degree one has 0.5 and fails.
          // Undersides are negative, and a triangle of no area, as at a sphere's pole, fails on
          // its length.
          const Vector3 n = glm::cross(b - a, c - a);
          const float len = glm::length(n);
          const bool walkable = len > 1e-12f && n.y / len > slopeCos;
          w.triangles.insert(w.triangles.end(), {g.indices[t * 3], g.indices[t * 3 + 1],
                                                 g.indices[t * 3 + 2]});
          // Triangles that fail still go in, as area 0, since walls and ceilings must fill their
          // space.
          w.triangleAreas.push_back(walkable ? nav_detail::ToDetourArea(g.areas[t]) : 0);
        }
        if (w.triangleAreas.empty()) continue;
        rcRasterizeTriangles(&w.context, F(g.vertices[0]), static_cast<int>(g.vertices.size()),
                             w.triangles.data(), w.triangleAreas.data(),
                             static_cast<int>(w.triangleAreas.size()), *solid, cfg.walkableClimb);
      }
      // The order counts: the first pass makes low steps walkable, and the next two then take out
      // ledges and spans without headroom, including ones the first pass let in.
      rcFilterLowHangingWalkableObstacles(&w.context, cfg.walkableClimb, *solid);
      rcFilterLedgeSpans(&w.context, cfg.walkableHeight, cfg.walkableClimb, *solid);
      rcFilterWalkableLowHeightSpans(&w.context, cfg.walkableHeight, *solid);
      rcCompactHeightfield* chf = rcAllocCompactHeightfield();
      rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
      // Each step needs the one before it. Voids are marked after erosion, so no agent radius is
      // added around them here, and before the layers, which copy the areas. The comma gives the
      // void call a value of true so the chain goes on.
      const bool built =
          rcBuildCompactHeightfield(&w.context, cfg.walkableHeight, cfg.walkableClimb, *solid,
                                    *chf) &&
          rcErodeWalkableArea(&w.context, cfg.walkableRadius, *chf) &&
          (nav_detail::MarkVoids(w, s, *chf, bmin, bmax), true) &&
          rcBuildHeightfieldLayers(&w.context, *chf, cfg.borderSize, cfg.walkableHeight, *layers);
      rcFreeHeightField(solid);
      rcFreeCompactHeightfield(chf);
      if (built)
        for (int i = 0; i < std::min(layers->nlayers, nav_detail::kMaxLayers); ++i) {
          const rcHeightfieldLayer& layer = layers->layers[i];
          dtTileCacheLayerHeader header{};
          header.magic = DT_TILECACHE_MAGIC;
          header.version = DT_TILECACHE_VERSION;
          header.tx = tx;
          header.ty = ty;
          header.tlayer = i;
          std::memcpy(header.bmin, layer.bmin, sizeof header.bmin);
          std::memcpy(header.bmax, layer.bmax, sizeof header.bmax);
          header.width = static_cast<unsigned char>(layer.width);
          header.height = static_cast<unsigned char>(layer.height);
          header.minx = static_cast<unsigned char>(layer.minx);
          header.maxx = static_cast<unsigned char>(layer.maxx);
          header.miny = static_cast<unsigned char>(layer.miny);
          header.maxy = static_cast<unsigned char>(layer.maxy);
          header.hmin = static_cast<unsigned short>(layer.hmin);
          header.hmax = static_cast<unsigned short>(layer.hmax);
          unsigned char* data = nullptr;
          int size = 0;
          // The builder allocates `data`, which passes to the cache with
          // DT_COMPRESSEDTILE_FREE_DATA; when addTile fails it still has to be freed here.
          if (dtStatusFailed(dtBuildTileCacheLayer(&w.compressor, &header, layer.heights,
                                                   layer.areas, layer.cons, &data, &size)))
            continue;
          if (dtStatusFailed(w.cache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
            dtFree(data);
        }
      rcFreeHeightfieldLayerSet(layers);
      w.cache->buildNavMeshTilesAt(tx, ty, w.mesh);
    }

  // An obstacle carves only the tiles it knew when added: add those over new tiles again.
  bool any = false;
  for (nav_detail::ObstacleRecord& ob : w.obstacles) {
    if (ob.boundsMax.x < o + tx0 * tileWidth || ob.boundsMin.x > o + (tx1 + 1) * tileWidth ||
        ob.boundsMax.z < o + ty0 * tileWidth || ob.boundsMin.z > o + (ty1 + 1) * tileWidth)
      continue;
    // Detour takes reference 0 as nothing to remove, which covers an obstacle made before the
    // mesh.
    w.cache->removeObstacle(ob.ref);
    ob.ref = 0;
    ob.version = 0;  // carved again below
    any = true;
  }
  if (any) {
    // Removals first, so the new obstacles carve tiles that no longer hold the old ones.
    bool upToDate = false;
    // One update builds at most one mesh tile, so it is called until nothing is waiting, up to 64
    // times.
    for (int i = 0; i < 64 && !upToDate; ++i) w.cache->update(0, w.mesh, &upToDate);
    for (nav_detail::ObstacleRecord& ob : w.obstacles)
      if (ob.ref == 0) CarveObstacle(ob);
    upToDate = false;
    for (int i = 0; i < 64 && !upToDate; ++i) w.cache->update(0, w.mesh, &upToDate);
  }
}


size_t Navigation::tileCount() const {
  const DetourWorld& w = *detour_;
  if (!w.mesh) return 0;
  const dtNavMesh& m = *w.mesh;
  size_t n = 0;
  // Each layer is a tile of its own, so two floors over one place can count as two; tiles without
  // polygons are left out.
  for (int i = 0; i < m.getMaxTiles(); ++i)
    if (const dtMeshTile* t = m.getTile(i); t->header && t->header->polyCount > 0) ++n;
  return n;
}

uint64_t Navigation::TileStamp(const Vector3& position) const {
  const DetourWorld& w = *detour_;
  if (!w.mesh) return 0;
  int tx = 0, ty = 0;
  w.mesh->calcTileLoc(F(position), &tx, &ty);
  const dtMeshTile* tiles[nav_detail::kMaxLayers];
  const int n = w.mesh->getTilesAt(tx, ty, tiles, nav_detail::kMaxLayers);
  // Detour gives a tile a new reference when it is removed and put back, so the stamp changes with
  // a rebuild. The layers at the place are all mixed in, up to 16; 0 stands for no tile or no
  // mesh.
  uint64_t stamp = 0;
  for (int i = 0; i < n; ++i) stamp = stamp * 1000003u + w.mesh->getTileRef(tiles[i]);
  return stamp;
}

// --- Links --------------------------------------------------------------------------------

void Navigation::AddLink(NavMeshLink& l, HandleId& key) {
  DetourWorld& w = *detour_;
  nav_detail::LinkRecord r;
  r.owner = &l.gameObject();
  r.start = l.worldStart();
  r.end = l.worldEnd();
  // With the default settings the least radius is 0.5 + 2 * 0.2 = 0.9 m: a width of 0 joins within
  // 0.9, a width of 3 within 1.5.
  r.radius = std::max(l.width * 0.5f, settings_.agentRadius + 2 * settings_.cellSize);
  r.bidirectional = l.bidirectional;
  r.area = std::clamp(l.area, 0, NavAreas::kCount - 1);
  r.userId = w.nextLinkId++;
  const Vector3 start = r.start;
  key = w.links.Insert(std::move(r));
  // The arrays must hold the link before its tile is built. Only the start's tile is rebuilt, as
  // that is where Detour stores a link; with no mesh yet, the tiles of a later bake find it in the
  // arrays.
  RefreshLinks();
  if (w.mesh) {
    int tx = 0, ty = 0;
    w.mesh->calcTileLoc(F(start), &tx, &ty);
    ++tileBuilds_;
    w.cache->buildNavMeshTilesAt(tx, ty, w.mesh);
  }
}

void Navigation::RemoveLink(HandleId& key) {
  DetourWorld& w = *detour_;
  const nav_detail::LinkRecord* r = w.links.Find(key);
  if (!r) return;
  const Vector3 start = r->start;
  w.links.Erase(key);
  key = {};
  // Comes before the rebuild, or the tile would take the removed link in again.
  RefreshLinks();
  if (w.mesh) {
    int tx = 0, ty = 0;
    w.mesh->calcTileLoc(F(start), &tx, &ty);
    ++tileBuilds_;
    w.cache->buildNavMeshTilesAt(tx, ty, w.mesh);
  }
}

void Navigation::RefreshLinks() {
  DetourWorld& w = *detour_;
  w.conVerts.clear();
  w.conRadius.clear();
  w.conFlags.clear();
  w.conAreas.clear();
  w.conDirs.clear();
  w.conIds.clear();
  for (const nav_detail::LinkRecord& l : w.links) {
    // The six arrays stay in step, one entry a link, with six floats in the vertices. A link of
    // area 2 gets flag 4 and id 3, as mesh polygons do.
    w.conVerts.insert(w.conVerts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
    w.conRadius.push_back(l.radius);
    w.conFlags.push_back(static_cast<unsigned short>(1u << l.area));
    w.conAreas.push_back(static_cast<unsigned char>(l.area + 1));
    w.conDirs.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
    w.conIds.push_back(l.userId);
  }
}

// --- Obstacles ----------------------------------------------------------------------------

void Navigation::CarveObstacle(nav_detail::ObstacleRecord& o) {
  DetourWorld& w = *detour_;
  const NavMeshObstacle& c = *o.component;
  const Transform& t = c.transform();
  const Vector3 scale = glm::abs(t.lossyScale());
  const Vector3 centre = t.TransformPoint(c.center);
  o.version = t.version();
  o.ref = 0;
  // Bounds first: an obstacle made before the mesh carves once a surface bakes under it.
  const bool box = c.shape == NavObstacleShape::Box;
  const Vector3 half = c.size * scale * 0.5f;
  // Detour turns boxes about the vertical only: the yaw of the object.
  const Vector3 fwd = t.forward();
  // A forward of (0, 0, 1) gives 0 and (1, 0, 0) gives a quarter turn; pitch and roll are left
  // out.
  const float yaw = std::atan2(fwd.x, fwd.z);
  // Half the diagonal holds a box at any yaw: 6 by 8 gives 5.
  const float radius = box ? std::sqrt(half.x * half.x + half.z * half.z)
                           : c.size.x * 0.5f * std::max(scale.x, scale.z);
  const float height = c.size.y * scale.y;
  // Detour places a cylinder by its foot but a box by its centre.
  const Vector3 foot = centre - Vector3(0, height * 0.5f, 0);
  o.boundsMin = foot - Vector3(radius, 0, radius);
  o.boundsMax = foot + Vector3(radius, height, radius);
  // Without a mesh only the bounds and version are kept, with reference 0; RebuildTiles carves it
  // when a surface bakes over those bounds.
  if (!w.cache) return;
  if (box)
    w.cache->addBoxObstacle(F(centre), F(half), yaw, &o.ref);
  else
    w.cache->addObstacle(F(foot), radius, height, &o.ref);
  dtCompressedTileRef touched[64];
  int n = 0;
  w.cache->queryTiles(F(o.boundsMin), F(o.boundsMax), touched, &n, 64);
  tileBuilds_ += static_cast<uint64_t>(n);
}

void Navigation::AddObstacle(NavMeshObstacle& o, HandleId& key) {
  DetourWorld& w = *detour_;
  nav_detail::ObstacleRecord r;
  r.component = &o;
  key = w.obstacles.Insert(r);
  // Carves the stored record and not `r`, so the reference and bounds are there for the removal.
  CarveObstacle(*w.obstacles.Find(key));
  FlushObstacles();
}

void Navigation::RemoveObstacle(HandleId& key) {
  DetourWorld& w = *detour_;
  nav_detail::ObstacleRecord* r = w.obstacles.Find(key);
  if (!r) return;
  if (r->ref && w.cache) {
    w.cache->removeObstacle(r->ref);
    dtCompressedTileRef touched[64];
    int n = 0;
    w.cache->queryTiles(F(r->boundsMin), F(r->boundsMax), touched, &n, 64);
    tileBuilds_ += static_cast<uint64_t>(n);
  }
  w.obstacles.Erase(key);
  key = {};
  FlushObstacles();
}

void Navigation::FlushObstacles() {
  DetourWorld& w = *detour_;
  if (!w.cache) return;
  bool upToDate = false;
  for (int i = 0; i < 64 && !upToDate; ++i) w.cache->update(0, w.mesh, &upToDate);
}

// --- Queries ------------------------------------------------------------------------------

bool Navigation::SamplePosition(const Vector3& position, NavHit& hit, float maxDistance,
                                int areaMask) const {
  hit = {};
  const DetourWorld& w = *detour_;
  if (!w.mesh || maxDistance <= 0) return false;
  const dtQueryFilter filter = w.Filter(areaMask);
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  w.query->findNearestPoly(F(position), extents, &filter, &ref, nearest);
  if (!ref) return false;
  const Vector3 p = V(nearest);
  const float d = glm::length(p - position);
  // The search box reaches farther at its corners: with a maxDistance of 1, a point 0.8 off in
  // both x and z is inside it but 1.13 away, so it is refused.
  if (d > maxDistance) return false;
  unsigned char area = 0;
  w.mesh->getPolyArea(ref, &area);
  hit.position = p;
  hit.distance = d;
  hit.area = area > 0 ? area - 1 : 0;
  hit.normal = Vector3(0, 1, 0);
  hit.hit = true;
  return true;
}

NavPathStatus Navigation::CalculatePath(const Vector3& from, const Vector3& to, NavPath& path,
                                        int areaMask) const {
  path.Clear();
  const DetourWorld& w = *detour_;
  if (!w.mesh) return path.status;
  const dtQueryFilter filter = w.Filter(areaMask);
  // Ends must be where an agent could stand: within a radius across and a height up or down.
  const float extents[3] = {settings_.agentRadius * 2, settings_.agentHeight,
                            settings_.agentRadius * 2};
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  // With the default settings the search reaches 1 m to each side and 2 m up and down.
  w.query->findNearestPoly(F(from), extents, &filter, &startRef, start);
  w.query->findNearestPoly(F(to), extents, &filter, &endRef, end);
  if (!startRef || !endRef) return path.status;
  int count = 0;
  const dtStatus status = w.query->findPath(startRef, endRef, start, end, &filter, w.polys.data(),
                                            &count, nav_detail::kMaxPath);
  if (dtStatusFailed(status) || count == 0) return path.status;
  // The corridor ends elsewhere when the target cannot be reached or lies more than 256 polygons
  // away. The end is then moved onto the last polygon, so the corners stay inside the corridor.
  const bool partial = w.polys[static_cast<size_t>(count - 1)] != endRef;
  if (partial)
    w.query->closestPointOnPoly(w.polys[static_cast<size_t>(count - 1)], end, end, nullptr);
  w.Corners(start, end, w.polys.data(), count, path.corners);
  path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  return path.status;
}

// Returns true when the way is blocked, and polygons outside the area mask block it like walls.
// Without a mesh it returns false with `hit` cleared.
bool Navigation::Raycast(const Vector3& from, const Vector3& to, NavHit& hit, int areaMask) const {
  hit = {};
  const DetourWorld& w = *detour_;
  if (!w.mesh) return false;
  const dtQueryFilter filter = w.Filter(areaMask);
  const float extents[3] = {settings_.agentRadius * 2, settings_.agentHeight,
                            settings_.agentRadius * 2};
  dtPolyRef startRef = 0;
  float start[3];
  w.query->findNearestPoly(F(from), extents, &filter, &startRef, start);
  if (!startRef) {
    // Off the mesh: stopped where it began.
    hit.position = from;
    hit.hit = true;
    return true;
  }
  float t = 0, normal[3] = {0, 0, 0};
  int count = 0;
  w.query->raycast(startRef, start, F(to), &filter, &t, normal, w.polys.data(), &count,
                   nav_detail::kMaxPath);
  const Vector3 s = V(start);
  // Here t is the share of the way covered; Detour gives a huge value when the end is reached, so
  // 1 or more means a clear way.
  if (t >= 1.0f) {
    hit.position = to;
    hit.distance = glm::length(to - s);
    return false;
  }
  // From x 0 to x 10, a t of 0.3 stops at x 3. Its y lies on the straight line, so it is moved to
  // the last polygon's height below; the distance is taken before that.
  hit.position = s + (to - s) * t;
  hit.distance = glm::length(hit.position - s);
  hit.normal = V(normal);
  hit.hit = true;
  if (count > 0) {
    float h = hit.position.y;
    if (dtStatusSucceed(w.query->getPolyHeight(w.polys[static_cast<size_t>(count - 1)],
                                               F(hit.position), &h)))
      hit.position.y = h;
  }
  return true;
}

void Navigation::DebugTriangles(std::vector<Vector3>& out) const {
  out.clear();
  const DetourWorld& w = *detour_;
  if (!w.mesh) return;
  const dtNavMesh& m = *w.mesh;
  for (int i = 0; i < m.getMaxTiles(); ++i) {
    const dtMeshTile* t = m.getTile(i);
    if (!t->header) continue;
    for (int p = 0; p < t->header->polyCount; ++p) {
      const dtPoly& poly = t->polys[p];
      if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
      // A fan around vertex 0: five vertices give (0, 1, 2), (0, 2, 3) and (0, 3, 4), so nine
      // points.
      for (int v = 2; v < poly.vertCount; ++v)
        for (int k : {0, v - 1, v}) out.push_back(V(&t->verts[poly.verts[k] * 3]));
    }
  }
}

// Gives two points a link, start then end, as they were when the link was added.
void Navigation::DebugLinks(std::vector<Vector3>& out) const {
  out.clear();
  for (const nav_detail::LinkRecord& l : detour_->links) {
    out.push_back(l.start);
    out.push_back(l.end);
  }
}

}  // namespace engine
