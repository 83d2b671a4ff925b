// Two engines in one process, each with the same scene loaded, stepped in turn: neither ever sees
// the other's objects, casts, screens, managers, tasks or tweens.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_types.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"
#include "kit/auto_instantiate_singleton_kelto.h"
#include "kit/singleton.h"

namespace engine::test {
namespace {

// The two differ in how they come to exist: a Manager is added to an object by the test, while a
// Helper appears on the first call to Ins().
struct Manager : KeltoExtension::Singleton<Manager> {};
struct Helper : KeltoExtension::AutoInstantiateSingletonKelto<Helper> {};

// Counts the frames its task saw and remembers the engine current during its Update.
struct FrameCounter : Component {
  int taskFrames = 0;
  Engine* seenInUpdate = nullptr;
  TaskHandle task;
  void Start() override { task = StartTask(Count()); }
  void Update() override { seenInUpdate = &Engine::Current(); }
  Task Count() {
    while (true) {
      // Counted before the first wait, so the frame in which the task starts is included and three
      // steps give three.
      ++taskFrames;
      co_await NextFrame();
    }
  }
};

// One engine of the pair with the yard scene loaded, and what the tests hold on to in it. To
// check another subsystem apart, add what it needs here and a case below.
struct Side {
  // The order matters: the types must be registered and the content root set before the scene
  // loads, and the button is looked up only after that. The static GameObject calls work on the
  // current engine, which is this one because it is the newest.
  explicit Side(const std::string& marker) {
    RegisterPhysicsTypes();
    ui::RegisterUiTypes();
    engine.Get<Content>().SetRoot(CORE_FIXTURES);
    engine.Get<ui::UiSystem>().SetScreenSize({800, 600});
    engine.scenes().LoadScene("Yard");
    own = GameObject::Create(marker);
    counter = own->AddComponent<FrameCounter>();
    // The listener captures this, so a Side must not be moved once built; the tests hold it by
    // unique_ptr.
    clickSubscription = GameObject::Find("Press")->GetComponent<ui::Button>()->onClick.Subscribe(
        [this] { ++clicks; });
  }
  Engine engine;
  GameObject* own = nullptr;
  FrameCounter* counter = nullptr;
  int clicks = 0;
  // Declared after engine, so it is destroyed first and unsubscribes while the button's engine
  // still exists.
  Subscription clickSubscription;
};

class TwoEnginesTest : public ::testing::Test {
 protected:
  // Steps both, the first side first, as a host running two games would.
  void Alternate(int frames) {
    for (int i = 0; i < frames; ++i)
      for (auto& s : sides) s->engine.Step(1.0 / 60);
  }
  // Calls f once for each side with that side's engine current, passing the side itself and then
  // the other one (1 - i swaps 0 and 1). An ASSERT inside f leaves only that call, so the other
  // side is still checked.
  template <class F>
  void InEach(F&& f) {
    for (size_t i = 0; i < sides.size(); ++i) {
      Engine::CurrentScope in(sides[i]->engine);
      f(*sides[i], *sides[1 - i]);
    }
  }

  // Built from left to right, so the second engine is the newest and is current when a test
  // begins.
  std::array<std::unique_ptr<Side>, 2> sides{std::make_unique<Side>("OnlyInFirst"),
                                             std::make_unique<Side>("OnlyInSecond")};
  // These name the Sides built here. A test that puts new ones into the array has to go through
  // sides instead.
  Side& first = *sides[0];
  Side& second = *sides[1];
};

TEST_F(TwoEnginesTest, EachStepRunsAsItsOwnEngineAndGivesTheCurrentOneBack) {
  Alternate(2);
  EXPECT_EQ(first.counter->seenInUpdate, &first.engine);
  EXPECT_EQ(second.counter->seenInUpdate, &second.engine);
  EXPECT_EQ(&Engine::Current(), &second.engine) << "the newest engine stays current between frames";
}

// Both worlds hold objects of the same names and tags, so finding one is not enough: its world is
// compared too. The marker object, named differently on each side, must be missing from the other.
TEST_F(TwoEnginesTest, FindsAndTagsAnswerOnlyFromTheirOwnEngine) {
  Alternate(1);
  InEach([](Side& self, Side& other) {
    EXPECT_EQ(GameObject::Find(self.own->name()), self.own);
    EXPECT_EQ(GameObject::Find(other.own->name()), nullptr);
    for (const char* name : {"Ground", "Goal", "Crate", "Press"}) {
      GameObject* go = GameObject::Find(name);
      ASSERT_NE(go, nullptr) << name;
      EXPECT_EQ(&go->world(), &self.engine.world()) << name;
    }
    for (const char* tag : {"Finish", "Respawn"}) {
      GameObject* go = GameObject::FindWithTag(tag);
      ASSERT_NE(go, nullptr) << tag;
      EXPECT_EQ(&go->world(), &self.engine.world()) << tag;
    }
  });
}

TEST_F(TwoEnginesTest, CastsHitOnlyTheirOwnEnginesColliders) {
  // A pillar in the first engine only, where the second has nothing but its ground.
  {
    Engine::CurrentScope in(first.engine);
    GameObject* pillar = GameObject::Create("Pillar");
    // Two units tall and centred at y = 1, the box reaches from 0 to 2, so a ray falling from y =
    // 10 at x = -5 meets its top first.
    pillar->transform().SetPosition({-5, 1, 0});
    pillar->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
  }
  Alternate(2);
  InEach([&](Side& self, Side&) {
    RaycastHit hit;
    ASSERT_TRUE(self.engine.Get<Physics>().Raycast({-5, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(&hit.collider->gameObject().world(), &self.engine.world());
    // The same ray runs in both engines, so a collider shared between them would show up as a
    // Pillar on the second side.
    EXPECT_EQ(hit.collider->gameObject().name(), &self == &first ? "Pillar" : "Ground");
  });
}

TEST_F(TwoEnginesTest, AClickReachesOnlyTheScreenOfTheEngineItWasFedTo) {
  Alternate(1);
  // The middle of the 800 by 600 screen set in Side.
  const Vector2 centre{400, 300};
  // Press and release each get a frame of their own. Both engines are stepped every time, so a
  // touch that reached the wrong one would have its chance to count as a click.
  first.engine.input().TouchDown(0, centre);
  Alternate(1);
  first.engine.input().TouchUp(0, centre);
  Alternate(1);
  EXPECT_EQ(first.clicks, 1);
  EXPECT_EQ(second.clicks, 0);

  second.engine.input().TouchDown(0, centre);
  Alternate(1);
  second.engine.input().TouchUp(0, centre);
  Alternate(1);
  EXPECT_EQ(first.clicks, 1);
  EXPECT_EQ(second.clicks, 1);
}

TEST_F(TwoEnginesTest, ARefReadsEmptyWhileAnotherEngineIsCurrent) {
  // Both tables hand out the same index and generation for the same scene.
  Ref<GameObject> firstCrate, secondCrate;
  InEach([&](Side& self, Side&) {
    (&self == &first ? firstCrate : secondCrate) = GameObject::Find("Crate");
  });
  // Without equal index and generation, the empty reads below could come from a plain mismatch and
  // would prove nothing about the owner.
  ASSERT_EQ(firstCrate.id().index, secondCrate.id().index);
  ASSERT_EQ(firstCrate.id().generation, secondCrate.id().generation);
  InEach([&](Side& self, Side&) {
    Ref<GameObject>& mine = &self == &first ? firstCrate : secondCrate;
    Ref<GameObject>& theirs = &self == &first ? secondCrate : firstCrate;
    EXPECT_EQ(mine.Get(), GameObject::Find("Crate"));
    EXPECT_EQ(theirs.Get(), nullptr);
    EXPECT_FALSE(theirs);
  });
}

TEST_F(TwoEnginesTest, EachEngineHasItsOwnManagers) {
  Manager* managers[2] = {};
  Helper* helpers[2] = {};
  InEach([&](Side& self, Side&) {
    const int i = &self == &first ? 0 : 1;
    managers[i] = GameObject::Create("Manager")->AddComponent<Manager>();
    helpers[i] = Helper::Ins();
  });
  Alternate(1);
  // A second pass, after both sides have made their managers: the first side is asked again now
  // that a later Manager exists elsewhere.
  InEach([&](Side& self, Side&) {
    const int i = &self == &first ? 0 : 1;
    EXPECT_EQ(Manager::Ins(), managers[i]) << "a later manager elsewhere takes nothing over";
    EXPECT_EQ(Helper::Ins(), helpers[i]);
    EXPECT_EQ(&Helper::Ins()->gameObject().world(), &self.engine.world());
  });
  EXPECT_NE(helpers[0], helpers[1]);
}

TEST_F(TwoEnginesTest, TasksRunOnlyInTheirOwnEnginesFrames) {
  // Uneven on purpose: a task driven by the other engine's steps would not end at exactly 3 and 1.
  for (int i = 0; i < 3; ++i) first.engine.Step(1.0 / 60);
  second.engine.Step(1.0 / 60);
  EXPECT_EQ(first.counter->taskFrames, 3);
  EXPECT_EQ(second.counter->taskFrames, 1);

  // Alike slots in both schedulers, yet one engine's handle names nothing in the other.
  const TaskHandle a = first.counter->task, b = second.counter->task;
  ASSERT_EQ(a.index, b.index);
  ASSERT_EQ(a.generation, b.generation);
  EXPECT_FALSE(second.engine.tasks().IsRunning(a));
  // A foreign handle must be ignored; acting on its index alone would stop the second engine's own
  // task in the same slot.
  second.engine.tasks().Stop(a);
  EXPECT_TRUE(second.engine.tasks().IsRunning(b));
  EXPECT_TRUE(first.engine.tasks().IsRunning(a));
}

TEST_F(TwoEnginesTest, TweensRunOnlyInTheirOwnEngineAndTheirHandlesNameNothingElsewhere) {
  Tween tweens[2];
  InEach([&](Side& self, Side&) {
    tweens[&self == &first ? 0 : 1] =
        self.engine.Get<TweenSystem>().MoveX(self.own->transform(), 10, 1.0f);
  });
  // Half of the one second tween. The check below only asks for more than 1 of the 10 units, so it
  // does not depend on the easing curve.
  for (int i = 0; i < 30; ++i) first.engine.Step(1.0 / 60);
  EXPECT_GT(first.own->transform().position().x, 1);
  EXPECT_EQ(second.own->transform().position().x, 0);

  ASSERT_EQ(tweens[0].tweenId().index, tweens[1].tweenId().index);
  {
    // The first engine's handle is used while the second is current. Both tweens have the same
    // index, so a Kill that looked only at that would end tweens[1].
    Engine::CurrentScope in(second.engine);
    EXPECT_FALSE(tweens[0].IsActive());
    tweens[0].Kill();
    EXPECT_TRUE(tweens[1].IsActive()) << "killing another engine's tween kills nothing here";
  }
  // Back in its own engine the handle works again, and the tween is still running because the Kill
  // above did not reach it.
  Engine::CurrentScope in(first.engine);
  EXPECT_TRUE(tweens[0].IsActive());
}

TEST_F(TwoEnginesTest, EachEngineDrawsFromItsOwnRandomSource) {
  float draws[2][3];
  // The first side takes all three numbers before the second takes any. From a shared source the
  // second would get the fourth to sixth values and differ.
  InEach([&](Side& self, Side&) {
    for (float& d : draws[&self == &first ? 0 : 1]) d = Random::Shared().Value();
  });
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(draws[0][i], draws[1][i]) << "the same seed, and neither drew from the other";
}

TEST_F(TwoEnginesTest, EitherEngineCanGoFirstAndTheOtherCarriesOn) {
  // With 0 the older engine goes and the newer stays; with 1 it is the other way round, and
  // current has to pass back to the older one.
  for (int gone : {0, 1}) {
    SCOPED_TRACE(gone);
    // Both new Sides are built before the assignment releases the old ones, so new and old engines
    // exist side by side for a moment.
    sides = {std::make_unique<Side>("OnlyInFirst"), std::make_unique<Side>("OnlyInSecond")};
    Ref<GameObject> kept;
    {
      // The ref is taken with the surviving engine current, so that Find searches the world that
      // will remain.
      Engine::CurrentScope in(sides[1 - gone]->engine);
      kept = GameObject::Find("Crate");
    }
    sides[gone].reset();
    Side& left = *sides[1 - gone];
    // No scope is open here: destroying the other engine must by itself leave the survivor
    // current, and the Ref below depends on that to resolve.
    EXPECT_EQ(&Engine::Current(), &left.engine);
    left.engine.Step(1.0 / 60);
    EXPECT_EQ(kept.Get(), GameObject::Find("Crate"));
    EXPECT_NE(kept.Get(), nullptr);
    EXPECT_EQ(left.counter->seenInUpdate, &left.engine);
  }
}

}  // namespace
}  // namespace engine::test
