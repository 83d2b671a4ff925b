/*
 * Checks scene replacement and engine shutdown. The loader set on scenes() builds objects into the
 * Scene it receives; LoadSceneAsync only asks for the load, and the second Step after it runs the
 * loader. Marker writes Awake and OnDestroy into one shared list, so a single comparison shows the
 * old scene leaving before the new one wakes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

struct Marker : Component {
  // Must point at a list before a Marker awakes, because the hooks use it without a null check.
  static inline std::vector<std::string>* events = nullptr;
  void Awake() override { events->push_back("Awake " + gameObject().name()); }
  void OnDestroy() override { events->push_back("OnDestroy " + gameObject().name()); }
};

TEST(SceneTest, AsyncLoadCompletesLaterReplacesWorldSceneKeepsPersistent) {
  static std::vector<std::string> events;
  Marker::events = &events;
  Engine engine;
  engine.scenes().SetLoader([&](const std::string& name, Scene& scene) {
    // Built dormant: no Awake until the whole scene exists.
    GameObject* root = engine.world().Create(name + "-root", nullptr, &scene, false);
    root->AddComponent<Marker>();
    engine.world()
        .Create(name + "-child", &root->transform(), &scene, false)
        ->AddComponent<Marker>();
  });
  GameObject* keeper = GameObject::Create("keeper");
  keeper->AddComponent<Marker>();
  GameObject::DontDestroyOnLoad(keeper);
  GameObject* local = GameObject::Create("local");
  local->AddComponent<Marker>();
  Ref<GameObject> localRef = local, keeperRef = keeper;
  // Drops the Awake entries of keeper and local, so the list below starts with the load.
  events.clear();

  auto op = engine.scenes().LoadSceneAsync("A");
  engine.Step(0.016);
  EXPECT_FALSE(op->isDone) << "a load never completes on the frame it was asked for";
  engine.Step(0.016);
  EXPECT_TRUE(op->isDone);
  EXPECT_FALSE(localRef);
  EXPECT_TRUE(keeperRef);
  EXPECT_EQ(events, (std::vector<std::string>{"OnDestroy local", "Awake A-root", "Awake A-child"}));
  EXPECT_EQ(engine.scenes().activeScene()->name(), "A");

  events.clear();
  auto op2 = engine.scenes().LoadSceneAsync("B");
  engine.Step(0.016);
  engine.Step(0.016);
  EXPECT_TRUE(op2->isDone);
  // Teardown goes child before root, the reverse of the Awake order.
  EXPECT_EQ(events, (std::vector<std::string>{"OnDestroy A-child", "OnDestroy A-root",
                                              "Awake B-root", "Awake B-child"}));
  EXPECT_TRUE(keeperRef);
}

TEST(SceneTest, LoaderFailureIsFatal) {
  Engine engine;
  engine.scenes().SetLoader(
      [](const std::string& name, Scene&) { throw FatalError("no scene " + name); });
  engine.scenes().LoadSceneAsync("Missing");
  // The first step after the request does not run the loader, so the error must come out of the
  // second.
  engine.Step(0.016);
  EXPECT_THROW(engine.Step(0.016), FatalError);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A component whose OnDestroy creates an object, as a self-creating manager's first use does.
struct MakesOnDestroy : Component {
  void OnDestroy() override { GameObject::Create("late")->AddComponent<MakesOnDestroy>(); }
};

TEST(SceneTest, ShutdownSurvivesObjectsCreatedDuringTeardown) {
  {
    // The inner scope makes the engine's destructor run before the log is checked.
    Engine engine;
    GameObject::Create("a")->AddComponent<MakesOnDestroy>();
  }
  EXPECT_TRUE(Log::Get().Contains("still being created"))
      << "the chain is cut, not followed for ever";
}

}  // namespace
}  // namespace engine
