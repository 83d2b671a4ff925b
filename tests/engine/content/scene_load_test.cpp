/*
 * Tests what happens to objects when one scene replaces another. An asynchronous load is stepped
 * by hand to see when the swap occurs, which objects go and which survive. A second test shows
 * that objects instantiated during play belong to the active scene and leave with it.
 */
#include <gtest/gtest.h>

#include "tests/engine/content/test_types.h"

namespace engine::test {
namespace {

using SceneLoadTest = ContentTest;

TEST_F(SceneLoadTest, AsyncLoadCompletesLaterReplacesTheSceneAndKeepsSurvivors) {
  engine.scenes().LoadScene("First");
  // A Ref turns false once its object is gone, so it can be tested after the swap, where a raw
  // pointer would dangle.
  Ref<GameObject> managers = &Named("Managers");
  Ref<GameObject> old = &Named("OldThing");
  EXPECT_EQ(Named("Managers").scene(), &engine.scenes().persistentScene())
      << "Keeper moved it in Awake";

  auto op = engine.scenes().LoadSceneAsync("Second");
  engine.Step(0.016);
  // After one step the old scene must still be whole and nothing of the new one visible; the
  // second step completes the swap.
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(GameObject::Find("NewThing"), nullptr);
  EXPECT_TRUE(old);
  engine.Step(0.016);
  ASSERT_TRUE(op->isDone);
  EXPECT_FALSE(old);
  EXPECT_TRUE(managers);
  GameObject& fresh = Named("NewThing");
  EXPECT_EQ(ComponentOf<Mover>(fresh).speed, 2);
  EXPECT_EQ(fresh.scene(), engine.scenes().activeScene());
  EXPECT_EQ(engine.scenes().activeScene()->name(), "Second");
}

TEST_F(SceneLoadTest, InstantiateDuringPlayGoesToTheActiveScene) {
  engine.scenes().LoadScene("Second");
  GameObject* flag = content.Instantiate("Prefabs/Flag");
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(flag->scene(), engine.scenes().activeScene());
  engine.scenes().LoadScene("First");
  EXPECT_EQ(GameObject::Find("Flag"), nullptr);
}

}  // namespace
}  // namespace engine::test
