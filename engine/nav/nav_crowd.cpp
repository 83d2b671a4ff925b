// The crowd side of Navigation: agents, their links and their steps.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/nav/detour_world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/navigation.h"

namespace engine {

using nav_detail::AgentRecord;
using nav_detail::DetourWorld;

namespace {

// Detour takes a point as three consecutive floats, so this relies on x, y and z lying side by
// side. The pointer is good only while `v` lives.
const float* F(const Vector3& v) { return &v.x; }
Vector3 V(const float* p) { return {p[0], p[1], p[2]}; }

const NavLinkState kNoLink{};

// How far the agent runs on once told to stop.
float BrakingDistance(const dtCrowdAgent& ag) {
  // Horizontal speed only. The distance is v² / 2a: at speed 3.5 and acceleration 8 it is 12.25 /
  // 16, about 0.77. With no acceleration it counts as 0, which also avoids the division.
  const float v = std::sqrt(ag.vel[0] * ag.vel[0] + ag.vel[2] * ag.vel[2]);
  return ag.params.maxAcceleration > 0 ? v * v / (2 * ag.params.maxAcceleration) : 0;
}

// Builds the crowd's settings from the component's, with floors under radius and height so that
// neither reaches zero. The ranges scale with the radius: 0.5 looks for neighbours within 3 and
// optimises the path within 15. Separation runs from 0.5 at priority 0 to 2.5 at 99; the default
// 50 gives about 1.51.
dtCrowdAgentParams ParamsOf(const NavMeshAgent& a, int filter) {
  dtCrowdAgentParams p{};
  p.radius = std::max(a.radius, 0.05f);
  p.height = std::max(a.height, 0.1f);
  p.maxAcceleration = std::max(a.acceleration, 0.0f);
  p.maxSpeed = std::max(a.speed, 0.0f);
  p.collisionQueryRange = p.radius * 6;
  p.pathOptimizationRange = p.radius * 30;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                  DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  p.obstacleAvoidanceType = 0;  // the medium settings Navigation gives slot 0
  // The crowd avoids every neighbour alike; a less important agent keeps further from others.
  p.separationWeight = 0.5f + 2.0f * static_cast<float>(std::clamp(a.avoidancePriority, 0, 99)) / 99;
  p.queryFilterType = static_cast<unsigned char>(filter);
  return p;
}

}  // namespace

// Does nothing without a crowd or when already in it. If the crowd has no free slot, addAgent
// returns -1 and AfterTasks tries again next frame. The destination lives in the record, not in
// the crowd, so it is requested anew here, except for an agent that already stopped near it.
void Navigation::JoinCrowd(AgentRecord& r, const Vector3& position) {
  DetourWorld& w = *detour_;
  if (!w.crowd || r.crowdIndex >= 0) return;
  const dtCrowdAgentParams p = ParamsOf(*r.component, w.CrowdFilter(r.component->areaMask));
  r.crowdIndex = w.crowd->addAgent(F(position), &p);
  r.lastPosition = position;
  r.linkAhead = 0;
  r.inPack = false;
  if (r.crowdIndex >= 0 && r.hasTarget && !r.stopped) RequestTarget(r);
}

void Navigation::LeaveCrowd(AgentRecord& r) {
  if (r.crowdIndex >= 0 && detour_->crowd) {
    // Cleared while the index is still known; otherwise the next agent given this slot would be
    // carried along the old crossing.
    nav_detail::AnimOf(*detour_->crowd, r.crowdIndex).active = false;
    detour_->crowd->removeAgent(r.crowdIndex);
  }
  r.crowdIndex = -1;
}

// The agent must be in the crowd. The mesh is searched up to 2 units sideways and 4 up or down
// from the destination; if nothing is found there, no request is made, though hasTarget stays set.
void Navigation::RequestTarget(AgentRecord& r) {
  DetourWorld& w = *detour_;
  const dtQueryFilter* filter = w.crowd->getFilter(w.CrowdFilter(r.component->areaMask));
  const float extents[3] = {2, 4, 2};
  dtPolyRef ref = 0;
  float nearest[3];
  w.query->findNearestPoly(F(r.destination), extents, filter, &ref, nearest);
  if (ref) w.crowd->requestMoveTarget(r.crowdIndex, ref, nearest);
}

void Navigation::AddAgent(NavMeshAgent& a, HandleId& key) {
  DetourWorld& w = *detour_;
  AgentRecord r;
  r.component = &a;
  r.destination = a.transform().position();
  key = w.agents.Insert(r);
  AgentRecord& stored = *w.agents.Find(key);
  // The crowd index has to land in the stored record, not in the local `r`, hence the lookup by
  // key.
  JoinCrowd(stored, a.transform().position());
  // Without this, the next AfterTasks would take the object's initial placement for a move by code
  // and make the agent join again.
  stored.writtenVersion = a.transform().version();
}

void Navigation::RemoveAgent(HandleId& key) {
  DetourWorld& w = *detour_;
  AgentRecord* r = w.agents.Find(key);
  if (!r) return;
  LeaveCrowd(*r);
  w.agents.Erase(key);
  key = {};
}

void Navigation::UpdateAgentParams(HandleId key) {
  DetourWorld& w = *detour_;
  AgentRecord* r = w.agents.Find(key);
  if (!r || r->crowdIndex < 0) return;
  // ParamsOf switches obstacle avoidance back on. For a packed agent that isn't held on a link,
  // Pack switches it off again before the next step.
  const dtCrowdAgentParams p = ParamsOf(*r->component, w.CrowdFilter(r->component->areaMask));
  w.crowd->updateAgentParameters(r->crowdIndex, &p);
}

bool Navigation::SetAgentDestination(HandleId key, const Vector3& target) {
  DetourWorld& w = *detour_;
  AgentRecord* r = w.agents.Find(key);
  if (!r || !w.mesh) return false;
  const dtQueryFilter filter = w.Filter(r->component->areaMask);
  const float extents[3] = {2, 4, 2};
  dtPolyRef ref = 0;
  float nearest[3];
  w.query->findNearestPoly(F(target), extents, &filter, &ref, nearest);
  // Returns before the record is touched, so a refused target leaves the old destination in force.
  // An accepted one is kept even while the agent is outside the crowd; JoinCrowd requests it
  // later.
  if (!ref) return false;
  r->destination = V(nearest);
  r->hasTarget = true;
  r->stopped = false;
  if (r->crowdIndex >= 0) w.crowd->requestMoveTarget(r->crowdIndex, ref, nearest);
  return true;
}

void Navigation::ResetAgentPath(HandleId key) {
  AgentRecord* r = detour_->agents.Find(key);
  if (!r) return;
  r->hasTarget = false;
  r->stopped = false;
  if (r->crowdIndex >= 0) detour_->crowd->resetMoveTarget(r->crowdIndex);
}

Vector3 Navigation::AgentDestination(HandleId key) const {
  const AgentRecord* r = detour_->agents.Find(key);
  if (!r) return {0, 0, 0};
  return r->hasTarget ? r->destination : r->component->transform().position();
}

bool Navigation::AgentHasPath(HandleId key) const {
  const AgentRecord* r = detour_->agents.Find(key);
  return r && r->hasTarget;
}

// Infinity without a destination, and the straight line while outside the crowd. Otherwise it adds
// up the legs through the known corners: from (0,0,0) by (3,0,0) to (3,0,4) is 3 + 4 = 7. If that
// last corner isn't the path's end and the destination is (3,0,10), 6 more makes 13.
float Navigation::AgentRemainingDistance(HandleId key) const {
  const AgentRecord* r = detour_->agents.Find(key);
  if (!r || !r->hasTarget) return std::numeric_limits<float>::infinity();
  if (r->crowdIndex < 0) return glm::length(r->destination - r->component->transform().position());
  const dtCrowdAgent* ag = detour_->crowd->getAgent(r->crowdIndex);
  float sum = 0;
  Vector3 from = V(ag->npos);
  for (int i = 0; i < ag->ncorners; ++i) {
    const Vector3 c = V(&ag->cornerVerts[i * 3]);
    sum += glm::length(c - from);
    from = c;
  }
  // The crowd keeps a few corners ahead; past them, straight on to the end.
  if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
    sum += glm::length(r->destination - from);
  return sum;
}

bool Navigation::WarpAgent(HandleId key, const Vector3& position) {
  DetourWorld& w = *detour_;
  AgentRecord* r = w.agents.Find(key);
  if (!r) return false;
  if (w.mesh) {
    // The hit only tells whether the mesh is near enough; the agent is placed at `position` as
    // given. A failed test returns before anything changes.
    NavHit hit;
    if (!SamplePosition(position, hit, std::max(settings_.agentHeight, 1.0f),
                        r->component->areaMask))
      return false;
  }
  // Leaving and joining again drops the old corridor, velocity and crossing. The destination
  // survives, so the agent heads for it from the new place.
  LeaveCrowd(*r);
  r->held = false;
  r->link = {};
  JoinCrowd(*r, position);
  Transform& t = r->component->transform();
  if (r->component->updatePosition) t.SetPosition(position);
  r->writtenVersion = t.version();
  return true;
}

Vector3 Navigation::AgentVelocity(HandleId key) const {
  const AgentRecord* r = detour_->agents.Find(key);
  if (!r || r->crowdIndex < 0) return {0, 0, 0};
  return V(detour_->crowd->getAgent(r->crowdIndex)->vel);
}

void Navigation::SetAgentVelocity(HandleId key, const Vector3& v) {
  AgentRecord* r = detour_->agents.Find(key);
  if (!r || r->crowdIndex < 0) return;
  dtCrowdAgent* ag = detour_->crowd->getEditableAgent(r->crowdIndex);
  // All three are set so that current, chosen and desired velocity agree. The next step steers a
  // walking agent away from this again, by no more than its acceleration allows.
  for (int i = 0; i < 3; ++i) ag->vel[i] = ag->nvel[i] = ag->dvel[i] = v[i];
}

const NavLinkState& Navigation::AgentLink(HandleId key) const {
  const AgentRecord* r = detour_->agents.Find(key);
  return r ? r->link : kNoLink;
}

void Navigation::CompleteAgentLink(HandleId key) {
  DetourWorld& w = *detour_;
  AgentRecord* r = w.agents.Find(key);
  if (!r || !r->link.onLink) return;
  // Copied first, because resetting the link below wipes it.
  const Vector3 end = r->link.end;
  r->held = false;
  r->link = {};
  if (r->crowdIndex >= 0) {
    // The crowd already moved its path past the link: stand at the end and walk on.
    nav_detail::AnimOf(*w.crowd, r->crowdIndex).active = false;
    dtCrowdAgent* ag = w.crowd->getEditableAgent(r->crowdIndex);
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    for (int i = 0; i < 3; ++i) {
      ag->npos[i] = end[i];
      // Velocity from before the link must not carry the agent on past its end.
      ag->vel[i] = ag->nvel[i] = ag->dvel[i] = 0;
    }
  }
  Transform& t = r->component->transform();
  if (r->component->updatePosition) t.SetPosition(end);
  r->writtenVersion = t.version();
}

void Navigation::AgentCorners(HandleId key, std::vector<Vector3>& out) const {
  out.clear();
  const DetourWorld& w = *detour_;
  const AgentRecord* r = w.agents.Find(key);
  if (!r || r->crowdIndex < 0 || !r->hasTarget) return;
  const dtCrowdAgent* ag = w.crowd->getAgent(r->crowdIndex);
  // On a link or off the mesh there is no walk to describe from the agent's position, so `out`
  // stays empty.
  if (ag->state != DT_CROWDAGENT_STATE_WALKING) return;
  w.Corners(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
            ag->corridor.getPathCount(), out);
}

bool Navigation::AgentOnMesh(HandleId key) const {
  const AgentRecord* r = detour_->agents.Find(key);
  if (!r) return false;
  // A held agent counts as on the mesh, and so does one crossing by itself: only the invalid state
  // is off it.
  if (r->held) return true;
  return r->crowdIndex >= 0 &&
         detour_->crowd->getAgent(r->crowdIndex)->state != DT_CROWDAGENT_STATE_INVALID;
}

void Navigation::WritePlace(AgentRecord& r, float dt) {
  const dtCrowdAgent* ag = detour_->crowd->getAgent(r.crowdIndex);
  NavMeshAgent& a = *r.component;
  Transform& t = a.transform();
  if (a.updatePosition) t.SetPosition(V(ag->npos));
  // Height is left out, so climbing or falling neither turns the object nor counts as speed.
  const Vector3 v(ag->vel[0], 0, ag->vel[2]);
  // Turn only while really under way: the last creeping steps of an arrival wander.
  const float slow = 0.2f * ag->params.maxSpeed + 0.05f;
  // With a top speed of 3.5 the threshold is 0.2 * 3.5 + 0.05 = 0.75; both sides are squared to
  // save a root.
  if (a.updateRotation && glm::dot(v, v) > slow * slow) {
    const float want = std::atan2(v.x, v.z) * 57.2957795f;
    const Vector3 f = t.forward();
    const float have = std::atan2(f.x, f.z) * 57.2957795f;
    // Takes the shorter way round: from -170 to 170 degrees the plain difference is 340, which
    // becomes -20. At 120 degrees per second and a 1/60 s frame the clamp then allows 2, giving
    // -172.
    float delta = std::remainder(want - have, 360.0f);
    const float step = a.angularSpeed * dt;
    delta = std::clamp(delta, -step, step);
    // Rebuilt from the heading alone, so pitch and roll are not kept.
    t.SetRotation(math::Euler(Vector3(0, have + delta, 0)));
  }
  // Read after both writes, so that AfterTasks sees a difference only when something else changes
  // the transform later.
  r.writtenVersion = t.version();
}

// Sampling velocities costs most per agent where others stand closest, and in a pack it rarely
// finds a free way: agents stall against each other there. In a pack an agent steers by
// separation and the crowd's pushing alone until it thins out, so a bunched crowd keeps moving
// and its step costs about what a spread one does.
void Navigation::Pack(AgentRecord& r) {
  dtCrowdAgent* ag = detour_->crowd->getEditableAgent(r.crowdIndex);
  // The gap between the two limits stops flickering: with 2 neighbours an agent stays as it was,
  // in a pack or not. The count comes from the crowd's last update.
  if (ag->nneis >= nav_detail::kPackEnter) r.inPack = true;
  else if (ag->nneis <= nav_detail::kPackLeave) r.inPack = false;
  if (r.inPack) ag->params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
  else ag->params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

// Works in a fixed order: carve moved obstacles, bring crowd slots in line with the transforms,
// note what the step will overwrite, step the crowd once, then handle links and stopping and write
// the results to the objects.
void Navigation::AfterTasks() {
  DetourWorld& w = *detour_;
  if (!w.mesh) return;
  const float dt = static_cast<float>(engine_.clocks().deltaTime);

  // Obstacles that moved carve again where they went.
  bool moved = false;
  for (nav_detail::ObstacleRecord& o : w.obstacles)
    if (o.component->transform().version() != o.version) {
      // The old carving goes first, while `ref` still names it.
      if (o.ref) w.cache->removeObstacle(o.ref);
      CarveObstacle(o);
      moved = true;
    }
  // One flush serves all the moved obstacles, and comes before the agents are checked and stepped.
  if (moved) FlushObstacles();

  for (AgentRecord& r : w.agents) {
    Transform& t = r.component->transform();
    // The owner moves a held object across the link, which must not be taken for the move by code
    // handled below.
    if (r.held) continue;
    if (r.crowdIndex < 0) {
      JoinCrowd(r, t.position());  // made before there was a mesh
      r.writtenVersion = t.version();
    } else if (t.version() != r.writtenVersion) {
      // Moved by code: the agent follows.
      LeaveCrowd(r);
      r.link = {};
      JoinCrowd(r, t.position());
      r.writtenVersion = t.version();
    }
    if (r.crowdIndex < 0) continue;
    const dtCrowdAgent* ag = w.crowd->getAgent(r.crowdIndex);
    // The build count limits this to one attempt per mesh change instead of one every frame.
    if (ag->state == DT_CROWDAGENT_STATE_INVALID && r.triedBuilds != tileBuilds_) {
      // The crowd never places a lost agent again: once the mesh changes, it tries anew.
      r.triedBuilds = tileBuilds_;
      LeaveCrowd(r);
      JoinCrowd(r, t.position());
      if (r.crowdIndex < 0) continue;
      ag = w.crowd->getAgent(r.crowdIndex);
    }
    Pack(r);
    // This and linkAhead must be taken before the step: once the crowd starts a crossing, the link
    // is no longer among the corners, and the second loop needs both to tell which link was
    // entered and from where.
    r.lastPosition = V(ag->npos);
    // Looking at the last corner is enough, since Detour cuts the corner list off after an
    // off-mesh connection.
    r.linkAhead = ag->ncorners > 0 &&
                          (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)
                      ? ag->cornerPolys[ag->ncorners - 1]
                      : 0;
  }
  // With time standing still, agents have joined or followed their objects, but nothing is stepped
  // or written.
  if (dt <= 0) return;

  w.crowd->update(dt, nullptr);

  for (AgentRecord& r : w.agents) {
    if (r.crowdIndex < 0) continue;
    NavMeshAgent& a = *r.component;
    const dtCrowdAgent* ag = w.crowd->getAgent(r.crowdIndex);
    // True only on the first frame of a crossing. Start and end get rough values first, which
    // remain if the connection can't be found.
    if (ag->state == DT_CROWDAGENT_STATE_OFFMESH && !r.link.onLink) {
      r.link.onLink = true;
      r.link.owner = nullptr;
      r.link.start = r.lastPosition;
      r.link.end = r.destination;
      if (const dtOffMeshConnection* con = w.mesh->getOffMeshConnectionByRef(r.linkAhead)) {
        const Vector3 a0 = V(&con->pos[0]), a1 = V(&con->pos[3]);
        // A link may be walked either way, so the end nearer to the agent's last position is its
        // start: 1 unit from a0 and 5 from a1 means forward.
        const bool forward = glm::length(a0 - r.lastPosition) <= glm::length(a1 - r.lastPosition);
        r.link.start = forward ? a0 : a1;
        r.link.end = forward ? a1 : a0;
        if (const nav_detail::LinkRecord* l = w.LinkById(con->userId)) r.link.owner = l->owner;
      }
      // Without auto traversal the owner carries it across.
      r.held = !a.autoTraverseOffMeshLink;
    }
    if (r.held) {
      // The crossing never runs out: the agent waits on the link for its owner.
      nav_detail::AnimOf(*w.crowd, r.crowdIndex).t = 0;
      // Skipping WritePlace leaves the object where its owner puts it.
      continue;
    }
    if (ag->state != DT_CROWDAGENT_STATE_OFFMESH && r.link.onLink) {
      r.link = {};
    }
    // The last corner must be the path's end, so the distance is measured along real corners.
    // Braking is added because the agent runs on after the stop: with a stopping distance of 1,
    // speed 3.5 and acceleration 8, it stops at about 1.77 left.
    if (r.hasTarget && !r.stopped && a.stoppingDistance > 0 &&
        ag->state == DT_CROWDAGENT_STATE_WALKING && ag->ncorners > 0 &&
        (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) &&
        AgentRemainingDistance(a.navKey()) <=
            a.stoppingDistance + BrakingDistance(*ag)) {
      w.crowd->resetMoveTarget(r.crowdIndex);
      // hasTarget stays set, so the agent still reports a path; this flag keeps JoinCrowd from
      // requesting the target again until a new destination clears it.
      r.stopped = true;
    }
    WritePlace(r, dt);
  }
}

}  // namespace engine
