#pragma once
// A particle effect simulated on game time in the component itself, so it runs the same headless
// and in a window. Particles live in an array reserved once for maxParticles: simulating never
// allocates. Drawn as camera-facing quads, soft round dots unless a texture is given.
//
// Emitter shapes point along the object's +z: a cone opens around +z, a hemisphere is its +z half,
// a box emits along +z, a sphere in every direction.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/reflector.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/render_scene.h"

namespace engine {

enum class ParticleShape { Sphere, Hemisphere, Cone, Box };
enum class SimulationSpace { Local, World };

// `count` particles at `time` seconds into each cycle of the effect, repeated `cycles` times
// `interval` seconds apart.
struct ParticleBurst {
  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.01f;
  static void Reflect(Reflector<ParticleBurst>& r) {
    r.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
    r.Field("cycles", &ParticleBurst::cycles).Field("interval", &ParticleBurst::interval);
  }
};

struct Particle {
  Vector3 position{0, 0, 0};  // in the simulation space
  Vector3 velocity{0, 0, 0};
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color = Color::White();
};

class ParticleSystem : public Component {
 public:
  float duration = 5;  // seconds of one cycle
  bool loop = true;
  bool playOnAwake = true;
  float startDelay = 0;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor = Color::White();
  float gravityModifier = 0;  // times the world's gravity, 9.81 down
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 1000;

  float rateOverTime = 10;  // particles a second while emitting
  std::vector<ParticleBurst> bursts;

  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 1;
  float shapeAngle = 25;  // cone, degrees from +z at the rim
  Vector3 shapeBoxSize{1, 1, 1};

  // Over each particle's life, start to end: multiplies its colour and its size.
  Color lifetimeColorStart = Color::White();
  Color lifetimeColorEnd = Color::White();
  float lifetimeSizeStart = 1;
  float lifetimeSizeEnd = 1;

  std::string texture;  // content path of a PNG; empty gives soft round dots
  bool additive = false;

  // Starts from the beginning of a cycle unless already playing. `withChildren` also plays the
  // effects on child objects.
  void Play(bool withChildren = true);
  // Stops emitting; live particles run out their lives.
  void Stop(bool withChildren = true);
  // Removes every live particle.
  void Clear(bool withChildren = true);
  // Emits `count` particles now, playing or not.
  void Emit(int count);
  // Advances by `dt` seconds of game time (the Update hook does this every frame).
  void Simulate(float dt);

  // From Play until Stop, or until a non-looping effect's cycle ended and its particles died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && !ended_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return static_cast<float>(time_); }

  const std::vector<Particle>& particles() const { return particles_; }
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;

  void Awake() override;
  void OnEnable() override { RenderScene::Register(this, renderSlot_); }
  void OnDisable() override { RenderScene::Unregister(this, renderSlot_); }
  void Update() override;

  static void Reflect(Reflector<ParticleSystem>& r);

 private:
  template <class F>
  void ForEach(bool withChildren, F&& f);
  void Restart();
  void EmitOne();
  void EmitUpTo(int count);

  std::vector<Particle> particles_;
  std::vector<int> burstCycles_;  // cycles fired so far of each burst, this cycle
  double time_ = 0;
  double delayLeft_ = 0;
  int rateEmitted_ = 0;  // by the rate, this cycle
  bool playing_ = false;
  bool ended_ = false;
  RenderSlot renderSlot_;
};

}  // namespace engine
