/*
 * Simulates particles on the CPU: each Update passes the frame's time to Simulate, which ages and
 * moves the live particles, then works out how many new ones are due and creates them. Play goes
 * through Restart, which resets the clock, the delay and the emission counters that Simulate then
 * advances. Particles that Simulate emits are first moved in the following step. Stopping, or
 * reaching the end of a non-looping cycle, ends emission only; the remaining particles keep moving
 * until their lifetimes run out.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 6.2831853f;

Vector3 RandomDirection(Random& rng) {
  const float z = rng.Range(-1.0f, 1.0f);
  const float phi = rng.Range(0.0f, kTwoPi);
  // An even draw of z, with the circle's radius at that height, spreads directions evenly over the
  // sphere: z = 0.6 gives r = 0.8. The max keeps rounding from handing sqrt a negative number.
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(phi), r * std::sin(phi), z};
}

Color Multiply(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void ParticleSystem::Awake() {
  particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
  if (playOnAwake) Play(false);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

namespace {

// Walks the tree without gathering it into a list: Play and Stop may be called every frame.
template <class F>
void EachInTree(Transform& t, F& f) {
  for (const auto& c : t.gameObject().components())
    if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) f(*ps);
  for (Transform* child : t.children()) EachInTree(*child, f);
}

}  // namespace

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  if (withChildren)
    EachInTree(transform(), f);
  else
    f(*this);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) {
    // A system already playing keeps its clock and counters, so calling Play every frame does not
    // restart it.
    if (!s.playing_) s.Restart();
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) { s.playing_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Restart() {
  // A maxParticles raised after Awake takes effect here, since EmitUpTo stops at the array's
  // capacity.
  if (particles_.capacity() < static_cast<size_t>(std::max(0, maxParticles)))
    particles_.reserve(static_cast<size_t>(maxParticles));
  burstCycles_.assign(bursts.size(), 0);
  time_ = 0;
  delayLeft_ = startDelay;
  rateEmitted_ = 0;
  playing_ = true;
  ended_ = false;
}

void ParticleSystem::Emit(int count) { EmitUpTo(count); }

void ParticleSystem::EmitUpTo(int count) {
  // Never past the reserved array: a full effect drops the extra particles.
  const size_t cap =
      std::min(particles_.capacity(), static_cast<size_t>(std::max(0, maxParticles)));
  for (int i = 0; i < count && particles_.size() < cap; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  Random& rng = Random::Shared();
  Vector3 pos(0), dir(0, 0, 1);
  switch (shape) {
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere: {
      dir = RandomDirection(rng);
      if (shape == ParticleShape::Hemisphere) dir.z = std::abs(dir.z);
      // Volume grows with the cube of the radius, so the cube root keeps the density even: a draw
      // of 0.125 lands at half of shapeRadius.
      pos = dir * (shapeRadius * std::cbrt(rng.Value()));
      break;
    }
    case ParticleShape::Cone: {
      const float along = std::sqrt(rng.Value());  // uniform over the disc
      const float theta = rng.Range(0.0f, kTwoPi);
      const float rho = shapeRadius * along;
      pos = {rho * std::cos(theta), rho * std::sin(theta), 0};
      // Particles leave the rim at the cone's angle and the centre straight ahead; a point
      // cone spreads them over the whole angle.
      const float spread = shapeRadius > 0 ? along : std::sqrt(rng.Value());
      // With shapeAngle 25, a particle halfway out (along = 0.5) tilts by 12.5 degrees.
      const float tilt = shapeAngle * math::kDeg2Rad * spread;
      dir = {std::sin(tilt) * std::cos(theta), std::sin(tilt) * std::sin(theta), std::cos(tilt)};
      break;
    }
    case ParticleShape::Box:
      pos = {(rng.Value() - 0.5f) * shapeBoxSize.x, (rng.Value() - 0.5f) * shapeBoxSize.y,
             (rng.Value() - 0.5f) * shapeBoxSize.z};
      break;
  }
  Particle& p = particles_.emplace_back();
  // World particles are placed once and stay behind when the object moves; local ones are stored
  // relative to it.
  if (simulationSpace == SimulationSpace::World) {
    p.position = transform().TransformPoint(pos);
    p.velocity = transform().TransformDirection(dir) * startSpeed;
  } else {
    p.position = pos;
    p.velocity = dir * startSpeed;
  }
  p.age = 0;
  // The floor keeps ColorOf and SizeOf from dividing by zero.
  p.lifetime = std::max(startLifetime, 1e-4f);
  p.size = startSize;
  p.color = startColor;
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;

  Vector3 gravity(0, -kGravity * gravityModifier, 0);
  // Local velocities use the object's axes, so the world's downward pull has to be turned into
  // them.
  if (simulationSpace == SimulationSpace::Local && gravityModifier != 0)
    gravity = transform().InverseTransformDirection(gravity);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, which avoids shifting the array but changes its order.
      // The index stays put because the particle moved here has not been aged yet.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }

  if (!playing_) return;
  if (ended_) {
    if (particles_.empty()) playing_ = false;
    return;
  }
  double step = dt;
  if (delayLeft_ > 0) {
    delayLeft_ -= step;
    if (delayLeft_ > 0) return;
    // The part of the step beyond the delay goes to emission: 0.1 s of delay and a step of 0.25 s
    // leave 0.15 s.
    step = -delayLeft_;
    delayLeft_ = 0;
  }
  // The public bursts list may change size while playing; added entries start with no cycles
  // fired.
  if (burstCycles_.size() != bursts.size()) burstCycles_.resize(bursts.size(), 0);

  // The minimum length lets each full cycle use up some of the step even when duration is zero.
  // One call runs at most 64 cycles and drops whatever time is left.
  const double length = std::max(duration, 1e-3f);
  // A long step may cross several cycles of a looping effect; each one emits its share.
  for (int guard = 0; step > 0 && guard < 64; ++guard) {
    const double end = std::min(time_ + step, length);
    // Counted from the cycle's start, so many small steps emit exactly what one long one does.
    const int due = static_cast<int>(std::floor(rateOverTime * end + 1e-6));
    // At 10 particles a second, moving from 0.25 s to 0.42 s raises the total due from 2 to 4, so
    // two are emitted.
    if (due > rateEmitted_) {
      EmitUpTo(due - rateEmitted_);
      // Advances even if the cap dropped some, so lost particles are not made up later.
      rateEmitted_ = due;
    }
    for (size_t b = 0; b < bursts.size(); ++b) {
      const ParticleBurst& burst = bursts[b];
      // A burst with time 1, cycles 3 and interval 0.5 fires at 1, 1.5 and 2 s; a long step fires
      // several of these at once.
      while (burstCycles_[b] < burst.cycles &&
             burst.time + static_cast<double>(burstCycles_[b]) * burst.interval <= end + 1e-6) {
        EmitUpTo(burst.count);
        ++burstCycles_[b];
      }
    }
    // Must come before time_ moves, as it subtracts only the time spent in this cycle.
    step -= end - time_;
    time_ = end;
    if (time_ < length) break;
    if (!loop) {
      ended_ = true;
      if (particles_.empty()) playing_ = false;
      break;
    }
    // Leftover time carries into the next cycle: with duration 5, a step of 0.3 s from 4.9 s
    // leaves 0.2 s to emit from fresh counters.
    time_ = 0;
    rateEmitted_ = 0;
    std::fill(burstCycles_.begin(), burstCycles_.end(), 0);
  }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  const float t = math::Clamp01(p.age / p.lifetime);
  return Multiply(p.color, math::Lerp(lifetimeColorStart, lifetimeColorEnd, t));
}

float ParticleSystem::SizeOf(const Particle& p) const {
  const float t = math::Clamp01(p.age / p.lifetime);
  return p.size * math::Lerp(lifetimeSizeStart, lifetimeSizeEnd, t);
}

void ParticleSystem::Reflect(Reflector<ParticleSystem>& r) {
  using P = ParticleSystem;
  r.Field("duration", &P::duration).Field("loop", &P::loop).Field("playOnAwake", &P::playOnAwake);
  r.Field("startDelay", &P::startDelay)
      .Field("startLifetime", &P::startLifetime)
      .Field("startSpeed", &P::startSpeed);
  r.Field("startSize", &P::startSize)
      .Field("startColor", &P::startColor)
      .Field("gravityModifier", &P::gravityModifier);
  r.Field("simulationSpace", &P::simulationSpace).Field("maxParticles", &P::maxParticles);
  r.Field("rateOverTime", &P::rateOverTime).Field("bursts", &P::bursts);
  r.Field("shape", &P::shape).Field("shapeRadius", &P::shapeRadius);
  r.Field("shapeAngle", &P::shapeAngle).Field("shapeBoxSize", &P::shapeBoxSize);
  r.Field("lifetimeColorStart", &P::lifetimeColorStart)
      .Field("lifetimeColorEnd", &P::lifetimeColorEnd);
  r.Field("lifetimeSizeStart", &P::lifetimeSizeStart).Field("lifetimeSizeEnd", &P::lifetimeSizeEnd);
  r.Field("texture", &P::texture).Field("additive", &P::additive);
}

}  // namespace engine
