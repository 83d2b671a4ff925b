// Navigation on the game's own scenes: the bake of each world, path queries across a world,
// and one crowd step with 8 and with 64 agents running between random points.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/render_settings.h"
#include "engine/store/store.h"
#include "game/register_types.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::Vector3;

// Shared setup for the navigation benchmarks: an engine with one scene loaded, its surface baked,
// and a pool of points to use as path ends and agent positions. The store comes before the engine
// because members are destroyed in reverse order and the engine keeps a plain pointer to it.
struct World {
  std::unique_ptr<engine::Store> store = engine::MakeMemoryStore();
  engine::Engine engine;
  engine::NavMeshSurface* surface = nullptr;
  std::vector<Vector3> points;  // on the mesh

  explicit World(const std::string& scene) {
    engine.SetStore(store.get());
    engine.Get<engine::SceneRenderSettings>();
    RegisterAllTypes();
    engine::Content& content = engine.Get<engine::Content>();
    content.SetRoot(NAV_CONTENT);
    engine.scenes().LoadScene(scene);
    // A world brings its own surface over its static rooms; other scenes get one over every
    // solid collider that no body moves.
    surface = engine.world().FindObjectOfType<engine::NavMeshSurface>();
    // The static flags are set before the surface is added and before the step that bakes, so the
    // bake sees them. Triggers, objects with a rigidbody and character controllers are left
    // unmarked.
    if (!surface) {
      std::vector<engine::Collider*> colliders;
      engine.world().FindObjectsOfType(colliders);
      for (engine::Collider* c : colliders)
        if (!c->isTrigger() && !c->GetComponent<engine::Rigidbody>() && !c->isController())
          c->gameObject().SetStatic(true);
      engine::GameObject* go = engine::GameObject::Create("Surface");
      surface = go->AddComponent<engine::NavMeshSurface>();
    }
    engine.Step(1.0 / 60);  // the surface bakes on its first frame
    engine::NavGeometry g;
    // Collected here only for its bounds, which limit where the random samples below are drawn.
    surface->Collect(g);
    engine::Random& random = engine.random();
    engine::Navigation& nav = engine.Get<engine::Navigation>();
    // Stops at 256 points or after 4000 tries, whichever comes first. Tries that miss the mesh add
    // nothing, so the pool can be smaller than 256 and its users wrap their indices by
    // points.size().
    for (int i = 0; i < 4000 && points.size() < 256; ++i) {
      const Vector3 p(random.Range(g.boundsMin.x, g.boundsMax.x),
                      random.Range(g.boundsMin.y, g.boundsMax.y),
                      random.Range(g.boundsMin.z, g.boundsMax.z));
      engine::NavHit hit;
      // Keeps the position of the hit rather than p, since p is drawn from the whole bounding box
      // and may lie off the mesh.
      if (nav.SamplePosition(p, hit, 3)) points.push_back(hit.position);
    }
  }
};

// Times complete rebakes of one scene. Loading and the first bake happen in World's constructor,
// before the timed loop.
void BM_Bake(benchmark::State& state, const char* scene) {
  World w(scene);
  // Declared after w, so the scope ends before the engine it refers to is destroyed.
  engine::Engine::CurrentScope current(w.engine);
  engine::Navigation& nav = w.engine.Get<engine::Navigation>();
  for (auto _ : state) w.surface->Rebake();
  engine::NavGeometry g;
  w.surface->Collect(g);
  state.counters["triangles"] = static_cast<double>(g.triangleCount());
  state.counters["tiles"] = static_cast<double>(nav.tileCount());
}
BENCHMARK_CAPTURE(BM_Bake, TestCourse, "TestCourse")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Bake, World1, "World 1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Bake, World2, "World 2")->Unit(benchmark::kMillisecond);

void BM_PathQuery(benchmark::State& state) {
  World w("World 1");
  engine::Engine::CurrentScope current(w.engine);
  engine::Navigation& nav = w.engine.Get<engine::Navigation>();
  engine::NavPath path;
  // Room for 256 corners is reserved before the allocation count starts, so growth of this vector
  // up to that size does not show in the result.
  path.corners.reserve(256);
  size_t i = 0, complete = 0, queries = 0;
  const long before = parkour::testing::AllocationCount();
  for (auto _ : state) {
    // The two strides pair up points spread over the pool: i = 1 gives points 1 and 10, and with
    // 256 points i = 100 gives 100 and 191. The indices differ by 6i + 3, which is odd, so in a
    // full pool of 256 a query never starts and ends at the same entry.
    const Vector3& a = w.points[i % w.points.size()];
    const Vector3& b = w.points[(i * 7 + 3) % w.points.size()];
    complete += nav.CalculatePath(a, b, path) == engine::NavPathStatus::Complete;
    ++queries;
    ++i;
  }
  // A fraction from 0 to 1 of the queries that found a complete path; the allocation counter below
  // is a total for the run, not a value per query.
  state.counters["complete"] = static_cast<double>(complete) / static_cast<double>(queries);
  state.counters["allocs"] = static_cast<double>(parkour::testing::AllocationCount() - before);
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

// One crowd step: every agent steers, avoids the others and moves its object.
void BM_CrowdStep(benchmark::State& state) {
  World w("World 1");
  engine::Engine::CurrentScope current(w.engine);
  engine::Navigation& nav = w.engine.Get<engine::Navigation>();
  const int n = static_cast<int>(state.range(0));
  std::vector<engine::NavMeshAgent*> agents;
  for (int i = 0; i < n; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Agent");
    // Placed before the agent component is added, so the agent is created where it should start.
    go->transform().SetPosition(w.points[static_cast<size_t>(i) % w.points.size()]);
    agents.push_back(go->AddComponent<engine::NavMeshAgent>());
  }
  w.engine.Step(1.0 / 60);
  size_t next = 0;
  // Gives a new destination to agents that have no path or are within 0.5 of its end. The counter
  // next lives outside the lambda and moves on only when a destination is handed out, so the
  // choices run through points 0, 13, 26 and so on across calls.
  auto retarget = [&] {
    for (engine::NavMeshAgent* a : agents)
      if (!a->hasPath() || a->remainingDistance() < 0.5f)
        a->SetDestination(w.points[(next++ * 13) % w.points.size()]);
  };
  // Two simulated seconds of movement, so that timing starts with a crowd already under way.
  for (int i = 0; i < 120; ++i) {
    retarget();
    w.engine.Step(1.0 / 60);
  }
  const long before = parkour::testing::AllocationCount();
  int64_t steps = 0;
  for (auto _ : state) {
    // Choosing destinations is kept out of the time, but the allocation count runs on through it,
    // so allocs_per_step includes what retarget allocates.
    state.PauseTiming();
    retarget();
    state.ResumeTiming();
    // Calls the navigation pass directly instead of stepping the engine, which leaves the other
    // systems out of the measurement.
    nav.AfterTasks();
    ++steps;
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(parkour::testing::AllocationCount() - before) /
      static_cast<double>(steps ? steps : 1);
}
BENCHMARK(BM_CrowdStep)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
