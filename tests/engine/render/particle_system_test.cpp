/*
 * Steps particle systems by hand in fixed time slices and checks how many particles live, where
 * they are and how they look. Most tests take an effect from Quiet(), set its fields, trigger it
 * with Emit() or with Stop() and Play(), and advance it with Run(). The scene test goes through
 * engine.Step() instead, so there game time drives the effect. Two tests also compare an
 * allocation count before and after a stretch of work.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "tests/engine/render/render_test.h"
#include "tests/support/allocation_counter.h"

namespace engine::test {
namespace {

class ParticleSystemTest : public RenderTest {
 protected:
  // An effect that only emits what the test asks for, with particles that outlive the test.
  ParticleSystem* Quiet() {
    // The object stays inactive until the fields are set, so activation already finds a silent
    // effect. It is playing when returned: tests that only set a rate and call Run() rely on that.
    GameObject* go = GameObject::Create("Fx");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->startLifetime = 100;
    // A one-second cycle lets rates and burst times be read directly as counts per cycle.
    ps->duration = 1;
    go->SetActive(true);
    return ps;
  }
  static void Run(ParticleSystem* ps, float seconds, float dt = 1 / 60.0f) {
    // The half step absorbs rounding in the summed t, so the loop makes the nearest whole number
    // of steps. With 0.2 s and dt 0.1 it runs at t = 0 and 0.1, then stops because 0.25 is not
    // below 0.2.
    for (float t = 0; t + dt * 0.5f < seconds; t += dt) ps->Simulate(dt);
  }
};

TEST_F(ParticleSystemTest, RateAndBurstsEmitTheirCountsEachCycle) {
  struct Case {
    const char* name;
    float rate;
    // The values are start time, particle count, repeats and interval: {0.2f, 3, 3, 0.1f} emits 3
    // at 0.2, 0.3 and 0.4, making 9.
    std::vector<ParticleBurst> bursts;
    float seconds;
    float dt;
    // Nothing dies during a case, so this is everything emitted. A burst of 4 at time 0 run for
    // 3.5 s fires at 0, 1, 2 and 3, which gives 16.
    int expected;
  } cases[] = {
      {"rate, small steps", 10, {}, 1, 1 / 60.0f, 10},
      {"rate, one long step", 10, {}, 1, 1, 10},
      {"rate over two and a half cycles", 10, {}, 2.5f, 1 / 30.0f, 25},
      {"burst at the start", 0, {{0, 5, 1, 0}}, 0.1f, 1 / 60.0f, 5},
      {"burst not yet due", 0, {{0.5f, 5, 1, 0}}, 0.4f, 1 / 60.0f, 0},
      {"repeated burst", 0, {{0.2f, 3, 3, 0.1f}}, 0.9f, 1 / 60.0f, 9},
      {"bursts every cycle", 0, {{0, 4, 1, 0}}, 3.5f, 0.1f, 16},
      {"rate and burst", 20, {{0.5f, 7, 1, 0}}, 1, 1 / 50.0f, 27},
  };
  for (const Case& c : cases) {
    ParticleSystem* ps = Quiet();
    ps->rateOverTime = c.rate;
    ps->bursts = c.bursts;
    // Quiet() has already started the effect, so it is restarted to count the cycle from zero with
    // the new rate and bursts.
    ps->Stop();
    ps->Play();
    Run(ps, c.seconds, c.dt);
    EXPECT_EQ(ps->particleCount(), c.expected) << c.name;
  }
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSystem* ps = Quiet();
  ps->startLifetime = 1;
  ps->Emit(10);
  Run(ps, 0.9f, 0.1f);
  EXPECT_EQ(ps->particleCount(), 10);
  // Nine steps left the particles at 0.9 s; two more take them past their lifetime of 1 s.
  Run(ps, 0.2f, 0.1f);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopEndsEmissionButLetsParticlesLiveOn) {
  ParticleSystem* ps = Quiet();
  ps->rateOverTime = 10;
  ps->startLifetime = 1;
  Run(ps, 0.5f, 0.05f);
  const int alive = ps->particleCount();
  EXPECT_EQ(alive, 5);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  // The oldest particle can be at most 0.5 + 0.3 = 0.8 s old here, so all five must remain.
  Run(ps, 0.3f, 0.05f);
  EXPECT_EQ(ps->particleCount(), alive);
  Run(ps, 1, 0.05f);
  EXPECT_EQ(ps->particleCount(), 0);

  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  Run(ps, 0.2f, 0.05f);
  EXPECT_EQ(ps->particleCount(), 2) << "played again from the start";
  // Clear() removes the particles but, unlike Stop(), leaves the effect playing.
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, AOneShotEffectStopsPlayingOnceItsParticlesDie) {
  ParticleSystem* ps = Quiet();
  ps->loop = false;
  ps->startLifetime = 0.5f;
  ps->bursts = {{0.8f, 3, 1, 0}};
  ps->Stop();
  ps->Play();
  // At 1.2 s the one-second cycle is over, but the burst from 0.8 s lives until about 1.3 s.
  // Emitting and playing therefore differ at this point.
  Run(ps, 1.2f, 0.1f);
  EXPECT_TRUE(ps->isPlaying()) << "the last particles still live";
  EXPECT_FALSE(ps->isEmitting());
  Run(ps, 0.5f, 0.1f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  Run(ps, 0.9f, 0.1f);
  EXPECT_EQ(ps->particleCount(), 3) << "played again";
}

TEST_F(ParticleSystemTest, PlayAndStopReachEffectsOnChildObjects) {
  ParticleSystem* parent = Quiet();
  ParticleSystem* child = Quiet();
  child->transform().SetParent(&parent->transform());
  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
  parent->Play(false);
  EXPECT_FALSE(child->isPlaying()) << "only itself";
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  // Stop() and Play() have already run over both objects, so this measures a repeated pair rather
  // than first use.
  const long before = parkour::testing::AllocationCount();
  parent->Stop();
  parent->Play();
  EXPECT_EQ(parkour::testing::AllocationCount(), before) << "cheap enough to call every frame";
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanMaxParticles) {
  GameObject* go = GameObject::Create("Fx");
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  // Set before activation, which is why Quiet() is not used. The rate asks for about 500 particles
  // in half a second, and neither it nor Emit() may pass the limit.
  ps->maxParticles = 20;
  ps->rateOverTime = 1000;
  go->SetActive(true);
  Run(ps, 0.5f);
  EXPECT_EQ(ps->particleCount(), 20);
  ps->Emit(5);
  EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimParticles) {
  struct Case {
    ParticleShape shape;
    bool (*ok)(const Particle&);
  } cases[] = {
      {ParticleShape::Sphere,
       [](const Particle& p) {
         return glm::length(p.position) <= 2.001f && std::abs(glm::length(p.velocity) - 3) < 1e-3f;
       }},
      {ParticleShape::Hemisphere,
       [](const Particle& p) { return p.position.z >= 0 && p.velocity.z >= 0; }},
      {ParticleShape::Cone,
       [](const Particle& p) {
         // Within 30 degrees of +z, starting on the disc.
         return p.position.z == 0 && glm::length(p.position) <= 2.001f &&
                p.velocity.z >= 3 * std::cos(30 * math::kDeg2Rad) - 1e-3f;
       }},
      {ParticleShape::Box,
       [](const Particle& p) {
         return std::abs(p.position.x) <= 0.5f && std::abs(p.position.y) <= 1 &&
                std::abs(p.position.z) <= 1.5f && p.velocity == Vector3(0, 0, 3);
       }},
  };
  for (const Case& c : cases) {
    ParticleSystem* ps = Quiet();
    ps->shape = c.shape;
    ps->shapeRadius = 2;
    // At speed 3 a direction within 30 degrees of the axis has a z velocity of at least 3 *
    // cos(30), about 2.598.
    ps->shapeAngle = 30;
    // These are full edge lengths, so positions reach half of each: 0.5, 1 and 1.5.
    ps->shapeBoxSize = {1, 2, 3};
    ps->startSpeed = 3;
    ps->Emit(200);
    int bad = 0;
    for (const Particle& p : ps->particles()) bad += c.ok(p) ? 0 : 1;
    EXPECT_EQ(bad, 0) << "shape " << static_cast<int>(c.shape);
  }
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
  ParticleSystem* local = Quiet();
  ParticleSystem* world = Quiet();
  world->simulationSpace = SimulationSpace::World;
  for (ParticleSystem* ps : {local, world}) {
    // Without speed or radius the particle starts exactly at the emitter, so positions can be
    // compared without a tolerance.
    ps->startSpeed = 0;
    ps->shapeRadius = 0;
    ps->transform().SetPosition({5, 0, 0});
    ps->Emit(1);
    ps->transform().SetPosition({0, 7, 0});
  }
  EXPECT_EQ(local->particles()[0].position, Vector3(0)) << "kept relative to the emitter";
  EXPECT_EQ(world->particles()[0].position, Vector3(5, 0, 0));
}

TEST_F(ParticleSystemTest, GravityColourAndSizeOverLifetime) {
  ParticleSystem* ps = Quiet();
  ps->startSpeed = 0;
  ps->shapeRadius = 0;
  ps->gravityModifier = 1;
  ps->startLifetime = 2;
  ps->startColor = {1, 0.5f, 1, 1};
  ps->lifetimeColorEnd = {1, 1, 1, 0};
  ps->startSize = 2;
  ps->lifetimeSizeEnd = 0;
  ps->transform().SetEulerAngles({90, 0, 0});  // gravity still pulls down in the world
  ps->Emit(1);
  Run(ps, 1, 0.01f);
  // The particle is halfway through its 2 s life. The end colour multiplies the start colour:
  // green stays 0.5 * 1 = 0.5, where blending towards the end colour would give 0.75. Alpha falls
  // to 0.5 and size from 2 to 1.
  const Particle& p = ps->particles()[0];
  // Velocity is stored in the turned emitter's space, so it must be rotated back before comparing
  // it with world gravity.
  const Vector3 worldVelocity = ps->transform().TransformDirection(p.velocity);
  EXPECT_NEAR(worldVelocity.y, -9.81f, 1e-2f);
  EXPECT_NEAR(worldVelocity.x, 0, 1e-4f);
  EXPECT_NEAR(ps->ColorOf(p).a, 0.5f, 1e-2f);
  EXPECT_NEAR(ps->ColorOf(p).g, 0.5f, 1e-6f);
  EXPECT_NEAR(ps->SizeOf(p), 1, 1e-2f);
}

TEST_F(ParticleSystemTest, RunsOnGameTimeThroughTheFrame) {
  engine.scenes().LoadScene("Props");
  auto* ps = GameObject::Find("Sparks")->GetComponent<ParticleSystem>();
  ASSERT_TRUE(ps->isPlaying()) << "plays on awake";
  engine.Step(0.02);
  EXPECT_EQ(ps->particleCount(), 4);

  ps->Stop();
  Time::SetTimeScale(0);
  // Stop() kept the four live particles; with no game time passing, Play() may neither add to them
  // nor age them.
  ps->Play();
  engine.Step(0.02);
  EXPECT_EQ(ps->particleCount(), 4) << "nothing happens while game time stands still";
  Time::SetTimeScale(1);
}

TEST_F(ParticleSystemTest, SimulatingAllocatesNothing) {
  ParticleSystem* ps = Quiet();
  ps->rateOverTime = 500;
  ps->startLifetime = 0.5f;
  ps->bursts = {{0.1f, 50, 3, 0.2f}};
  ps->Stop();
  ps->Play();
  // Warms up over two full cycles, so storage that grows with the particle count has grown before
  // counting starts.
  Run(ps, 2);
  const long before = parkour::testing::AllocationCount();
  Run(ps, 3);
  EXPECT_EQ(parkour::testing::AllocationCount(), before);
  // Shows that the measured run was busy: 500 a second living 0.5 s aims at about 250 alive.
  EXPECT_GT(ps->particleCount(), 100);
}

}  // namespace
}  // namespace engine::test
