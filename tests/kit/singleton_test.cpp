/*
 * Checks two ways to hold one instance per type. The plain kind registers an object when it
 * awakes, and the latest one wins; the automatic kind makes its own named object on the first
 * request and keeps it through scene loads. Instances are reached through a static call while each
 * test builds a new engine, so one left from an earlier engine must not be returned. The name
 * helper behind the object names is tested on its own as well.
 */
#include "kit/singleton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "kit/auto_instantiate_singleton_kelto.h"
#include "kit/dont_destroy_tag.h"
#include "kit/kelto_e_manager.h"
#include "kit/type_name.h"

namespace KeltoExtension {
namespace {

struct Registry : Singleton<Registry> {
  int setUps = 0;
  void SetUp() override { ++setUps; }
};

struct Pool : AutoInstantiateSingletonKelto<Pool> {
  int awakes = 0;
  void Awake() override { ++awakes; }
};

// A template, so that the object name has to cope with type arguments.
template <class T>
struct Holder : AutoInstantiateSingletonKelto<Holder<T>> {};

class SingletonTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  void Frame() { engine.Step(0.02); }
};

TEST_F(SingletonTest, LatestInstanceWinsAndOnlyItsOwnDestroyClearsIt) {
  EXPECT_EQ(Registry::Ins(), nullptr) << "an instance from an earlier engine must read empty";
  auto* first = engine::GameObject::Create("first")->AddComponent<Registry>();
  EXPECT_EQ(Registry::Ins(), first);
  EXPECT_EQ(first->setUps, 1);

  auto* second = engine::GameObject::Create("second")->AddComponent<Registry>();
  EXPECT_EQ(Registry::Ins(), second);
  EXPECT_EQ(second->setUps, 1);

  // The first instance was already replaced, so its end must not clear the entry that now belongs
  // to the second. The frame step lets the destruction finish before the check.
  engine::GameObject::Destroy(&first->gameObject());
  Frame();
  EXPECT_EQ(Registry::Ins(), second);

  engine::GameObject::Destroy(&second->gameObject());
  Frame();
  EXPECT_EQ(Registry::Ins(), nullptr);
}

TEST_F(SingletonTest, RegistersWhenAwokenNotWhenAdded) {
  // Components on an inactive object do not awake until it is activated, so registration waits for
  // that moment.
  engine::GameObject* hidden = engine::GameObject::Create("hidden");
  hidden->SetActive(false);
  auto* r = hidden->AddComponent<Registry>();
  EXPECT_EQ(Registry::Ins(), nullptr);
  hidden->SetActive(true);
  EXPECT_EQ(Registry::Ins(), r);
}

TEST_F(SingletonTest, AutoInstanceIsCreatedOnceNamedAndPersistent) {
  Pool* pool = Pool::Ins();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(Pool::Ins(), pool);
  EXPECT_EQ(pool->awakes, 1);
  EXPECT_EQ(pool->gameObject().name(), "[Kelto Extension] Pool");
  EXPECT_TRUE(pool->gameObject().scene()->persistent());

  // The loader does nothing, so the load needs no scene data and just replaces the current scene.
  engine.scenes().SetLoader([](const std::string&, engine::Scene&) {});
  engine::GameObject* sceneObject = engine::GameObject::Create("level");
  // The reference turns false once its object is gone; a raw pointer could not be tested after the
  // load.
  engine::Ref<engine::GameObject> level = sceneObject;
  engine.scenes().LoadScene("Next");
  EXPECT_FALSE(level) << "the fixture: a scene load clears scene objects";
  EXPECT_EQ(Pool::Ins(), pool);
}

TEST_F(SingletonTest, AutoInstancePlacedInSceneIsNotFoundAndDestroyedOneIsReplaced) {
  auto* placed = engine::GameObject::Create("placed")->AddComponent<Pool>();
  // Unlike the plain kind, a hand-placed component does not register itself, so the first request
  // still creates one and two now exist.
  Pool* created = Pool::Ins();
  EXPECT_NE(created, placed);

  engine::GameObject::Destroy(&placed->gameObject());
  Frame();
  EXPECT_EQ(Pool::Ins(), created) << "destroying a copy leaves the registered one";

  // The id is saved before the destruction, since the pointer may not be used afterwards.
  // Comparing addresses would prove nothing either: new memory may reuse the old one.
  const engine::HandleId createdId = created->handleId();
  engine::GameObject::Destroy(&created->gameObject());
  Frame();
  Pool* again = Pool::Ins();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->handleId() == createdId);
}

TEST_F(SingletonTest, ObjectNameUsesTheUnqualifiedTypeName) {
  EXPECT_EQ(KeltoEManager::Ins()->gameObject().name(), "[Kelto Extension] KeltoEManager");
  EXPECT_EQ(Holder<int>::Ins()->gameObject().name(), "[Kelto Extension] Holder<int>");
}

TEST(TypeNameTest, UnqualifiedNameDropsOnlyTheOuterQualifiers) {
  // The name is cut after the last "::" that lies outside angle brackets. "ns::Box<other::Item,
  // 3>" loses just "ns::", because the other separator belongs to an argument, while an enclosing
  // class such as Outer is dropped like a namespace.
  const struct {
    const char* full;
    const char* expected;
  } cases[] = {
      {"KeltoExtension::KeltoEManager", "KeltoEManager"},
      {"Plain", "Plain"},
      {"(anonymous namespace)::Local", "Local"},
      {"a::b::Outer::Inner", "Inner"},
      {"ns::Box<other::Item, 3>", "Box<other::Item, 3>"},
      {"ns::Fn<void (a::B::*)(int)>", "Fn<void (a::B::*)(int)>"},
  };
  for (const auto& c : cases) EXPECT_EQ(UnqualifiedName(c.full), c.expected) << c.full;
}

TEST_F(SingletonTest, DontDestroyTagKeepsTheWholeHierarchy) {
  engine::GameObject* root = engine::GameObject::Create("root");
  engine::GameObject* child = engine::GameObject::Create("child", &root->transform());
  // The tag sits on the child, yet the root must survive as well: keeping the child alone would
  // lose its parent, which the last check rules out.
  child->AddComponent<DontDestroyTag>();
  engine::Ref<engine::GameObject> rootRef = root, childRef = child;

  engine.scenes().SetLoader([](const std::string&, engine::Scene&) {});
  engine.scenes().LoadScene("Next");
  EXPECT_TRUE(rootRef);
  EXPECT_TRUE(childRef);
  EXPECT_EQ(child->transform().parent(), &root->transform());
}

}  // namespace
}  // namespace KeltoExtension
