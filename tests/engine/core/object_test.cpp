/*
 * Drives objects and components through Engine::Step and checks which hooks run, in what order and
 * in which frame. Probe components append their hooks to the fixture's log through the global
 * journal pointer, and a test compares the whole log, clearing it where a new phase begins. Hooks
 * run either at once, inside AddComponent, SetActive and SetParent, or during the next step.
 * Destruction waits for the end of a step, which is why tests step once more before they look for
 * OnDestroy or empty handles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

// Records every hook it receives into a shared journal.
std::vector<std::string>* journal = nullptr;

// An entry is the id, a dot and the hook name, as in "a.Awake". While journal is null the hooks
// record nothing.
struct Probe : Component {
  std::string id;
  explicit Probe(std::string i = "p") : id(std::move(i)) {}
  void Note(const char* what) {
    if (journal) journal->push_back(id + "." + what);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

class ObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &log; }
  // Runs before the fixture's members are destroyed, so hooks fired while engine shuts down find a
  // null journal and leave log alone.
  void TearDown() override { journal = nullptr; }
  std::vector<std::string> log;
  Engine engine;
};

TEST_F(ObjectTest, LifecycleOrderOverFrames) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Probe>("a");
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  // Awake and OnEnable have already run inside AddComponent; Start waits for this step and comes
  // before the first Update.
  engine.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                           "a.LateUpdate"}));
  log.clear();
  GameObject::Destroy(go);
  EXPECT_TRUE(log.empty()) << "destroy is deferred to the end of the frame";
  // The doomed object still gets this step's Update and LateUpdate, and its OnDisable and
  // OnDestroy come after them.
  engine.Step(kFrame);
  EXPECT_EQ(log,
            (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(ObjectTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    bool done = false;
    void Update() override {
      // Without this guard the second step would add another Probe, and its Awake and OnEnable
      // would join the expected log.
      if (done) return;
      done = true;
      gameObject().AddComponent<Probe>("late");
    }
  };
  GameObject::Create("s")->AddComponent<Spawner>();
  engine.Step(kFrame);
  // No Update before Start: the late component neither updates nor late-updates this frame.
  EXPECT_EQ(log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  log.clear();
  engine.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(ObjectTest, InactiveObjectDefersAwakeUntilActivated) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", &parent->transform());
  child->AddComponent<Probe>("c");
  EXPECT_TRUE(log.empty());
  // The child's own flag stays true; the parent's false flag alone makes it inactive in the
  // hierarchy and holds back its Awake.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  log.clear();
  parent->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(ObjectTest, DisabledComponentIsAwokenButNotEnabledOrStarted) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  Probe* p = go->AddComponent<Probe>("a");
  // Disabled while the object is still inactive, so activation awakes the component but leaves
  // OnEnable and Start until it is enabled.
  p->SetEnabled(false);
  go->SetActive(true);
  engine.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake"}));
  p->SetEnabled(true);
  engine.Step(kFrame);
  // The log was not cleared, so the single Awake from the activation still heads the list.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                           "a.LateUpdate"}));
}

TEST_F(ObjectTest, WeakHandlesGoEmptyAfterDestroyAndNeverMatchReusedSlots) {
  GameObject* go = GameObject::Create("a");
  Probe* p = go->AddComponent<Probe>();
  Ref<GameObject> obj = go;
  Ref<Probe> comp = p;
  Ref<Transform> tr = &go->transform();
  // A handle to a derived component converts to one of its base type and must go empty together
  // with it.
  Ref<Component> base = comp;
  GameObject::Destroy(go);
  EXPECT_EQ(obj.Get(), go) << "still alive until the end of the frame";
  engine.Step(kFrame);
  EXPECT_FALSE(obj);
  EXPECT_FALSE(comp);
  EXPECT_FALSE(tr);
  EXPECT_FALSE(base);
  // New objects may reuse the slots; the old handles must stay empty.
  for (int i = 0; i < 4; ++i) GameObject::Create("b")->AddComponent<Probe>();
  EXPECT_EQ(obj.Get(), nullptr);
  EXPECT_EQ(comp.Get(), nullptr);
}

TEST_F(ObjectTest, DestroyTakesChildrenAndSingleComponentsAlone) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", &root->transform());
  child->AddComponent<Probe>("child");
  Probe* own = root->AddComponent<Probe>("root");
  Probe* other = root->AddComponent<Probe>("root2");
  engine.Step(kFrame);
  log.clear();
  // Destroying a component leaves its object alive, so GetComponent then finds the second Probe.
  GameObject::Destroy(own);
  engine.Step(kFrame);
  EXPECT_EQ(root->GetComponent<Probe>(), other);
  EXPECT_EQ(std::count(log.begin(), log.end(), "root.OnDestroy"), 1);
  Ref<GameObject> c = child;
  // Destroying the root takes the child with it, which brings the object count to 0.
  GameObject::Destroy(root);
  engine.Step(kFrame);
  EXPECT_FALSE(c);
  EXPECT_EQ(engine.world().objectCount(), 0u);
}

TEST_F(ObjectTest, ActivationFollowsTheHierarchy) {
  struct Case {
    bool parentActive, childActive, expected;
  };
  for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                        Case{false, false, false}}) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    parent->SetActive(c.parentActive);
    child->SetActive(c.childActive);
    // The two flags are streamed as digits: a failure that prints 10 had an active parent and an
    // inactive child.
    EXPECT_EQ(child->activeInHierarchy(), c.expected) << c.parentActive << c.childActive;
  }
}

TEST_F(ObjectTest, ReparentingUnderInactiveParentDisables) {
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  GameObject* go = GameObject::Create("go");
  go->AddComponent<Probe>("go");
  log.clear();
  // The object's own active flag is not touched here; OnDisable comes from the new parent being
  // inactive.
  go->transform().SetParent(&hidden->transform());
  EXPECT_EQ(log, (std::vector<std::string>{"go.OnDisable"}));
  EXPECT_EQ(go->scene(), hidden->scene());
}

TEST_F(ObjectTest, SubscriptionDropsWithItsOwner) {
  // A local struct may use only static variables of the enclosing function, so the event must be
  // static for Listener to name it. It also outlives the engine.
  static Event<int> onHit;
  struct Listener : Component {
    int* seen;
    explicit Listener(int* s) : seen(s) {}
    void Awake() override {
      // The lambda holds this, so the subscription must end with the component. If it stayed, the
      // second Invoke would call into a destroyed Listener.
      Listen(onHit, [this](int v) { *seen += v; });
    }
  };
  int seen = 0;
  GameObject* go = GameObject::Create("l");
  go->AddComponent<Listener>(&seen);
  onHit.Invoke(2);
  EXPECT_EQ(seen, 2);
  GameObject::Destroy(go);
  engine.Step(kFrame);
  onHit.Invoke(5);
  EXPECT_EQ(seen, 2);
  EXPECT_FALSE(onHit.HasListeners());
}

TEST_F(ObjectTest, ExceptionInUpdateIsLoggedAndOthersStillRun) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  GameObject::Create("t")->AddComponent<Thrower>();
  GameObject::Create("a")->AddComponent<Probe>("a");
  engine.Step(kFrame);
  // Log is the engine's message log, whereas the fixture's log holds the hook entries.
  EXPECT_TRUE(Log::Get().Contains("boom"));
  EXPECT_NE(std::find(log.begin(), log.end(), "a.Update"), log.end());
}

TEST_F(ObjectTest, FindByNameAndTagSkipsInactive) {
  GameObject* a = GameObject::Create("Player");
  // Name and tag are the same word but are set separately: Find goes by the first, FindWithTag by
  // the second.
  a->SetTag("Player");
  EXPECT_EQ(GameObject::Find("Player"), a);
  EXPECT_EQ(GameObject::FindWithTag("Player"), a);
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("Player"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
}

}  // namespace
}  // namespace engine
