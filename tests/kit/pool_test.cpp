/*
 * Drives two kinds of object pool on an engine stepped by hand. PoolObjects keeps a queue of
 * parked objects per pool name: a spawn takes the oldest one or makes a copy of the template, and
 * recycling, by call or after a delay, parks the object again. Pooling keeps one list and treats
 * inactive objects as free. Component types and the content root are set before the first spawn,
 * since templates are loaded from fixtures by path.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/content/type_registry.h"
#include "kit/kit_types.h"
#include "kit/pool_objects.h"
#include "tests/kit/kit_test_support.h"

namespace KeltoExtension {
namespace {

// Counts its hooks so that tests can tell a fresh copy from a reused one: a new object has one
// spawn, a reused one more. The override hides the base OnSpawn, so it has to call it.
struct PooledSpark : RecyclableObject {
  int power = 1;
  int spawns = 0, recycles = 0;
  void OnSpawn() override {
    RecyclableObject::OnSpawn();
    ++spawns;
  }
  void OnRecycled() override { ++recycles; }
  static void Reflect(engine::Reflector<PooledSpark>& r) {
    r.Base<RecyclableObject>().Field("power", &PooledSpark::power);
  }
};

// Stands for a component type that the Spark template does not carry, to ask for a mismatch.
struct Other : RecyclableObject {};

class PoolTest : public kit_test::KitTest {
 protected:
  PoolTest() {
    RegisterKitTypes();
    engine::TypeRegistry::RegisterComponent<PooledSpark>("PooledSpark");
    engine.Get<engine::Content>().SetRoot("tests/kit/fixtures");
  }
  // This initialiser runs before the constructor body, but after the base class has built the
  // engine in which the instance lives.
  PoolObjects& pool = *PoolObjects::Ins();
  const engine::TemplateRef spark{"Prefabs/Spark"}, twin{"Prefabs/SparkTwin"},
      debris{"Prefabs/Debris"}, realDebris{"Prefabs/RealDebris"}, plain{"Prefabs/Plain"};
};

TEST_F(PoolTest, RecycledObjectIsReusedOldestFirstAndParkedOnce) {
  PooledSpark* a = pool.Spawn<PooledSpark>(spark);
  PooledSpark* b = pool.Spawn<PooledSpark>(spark);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  a->Recycle();
  // If a second call queued the object again, two later spawns would hand out the same object to
  // two owners.
  a->Recycle();
  b->Recycle();
  EXPECT_EQ(pool.ParkedCount("Spark"), 2u);
  EXPECT_EQ(a->recycles, 1) << "a second recycle of a parked object does nothing";
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_EQ(a->transform().parent(), &pool.transform());
  // The queue is first in, first out: a was parked before b and comes back first.
  EXPECT_EQ(pool.Spawn<PooledSpark>(spark), a);
  EXPECT_EQ(pool.Spawn<PooledSpark>(spark), b);
  EXPECT_TRUE(a->gameObject().activeInHierarchy());
  EXPECT_FALSE(a->IsInPool());
  // OnSpawn runs on reuse as well, so per-use setup belongs there and not in construction.
  EXPECT_EQ(a->spawns, 2);
}

TEST_F(PoolTest, TemplatesWithTheSameNameShareAQueue) {
  PooledSpark* first = pool.Spawn<PooledSpark>(spark);
  first->Recycle();
  // The queue is found by pool name, not by template. Whoever shares a name also gets objects made
  // from the other template, with the values they already had.
  EXPECT_EQ(pool.Spawn<PooledSpark>(twin), first) << "the twin's spawn takes the parked Spark";
  EXPECT_EQ(first->power, 1) << "a reused object keeps its own state";
  EXPECT_EQ(PoolObjects::TemplatePoolName(debris), "rubble");
  EXPECT_EQ(PoolObjects::TemplatePoolName(realDebris), "real") << "a variant's own pool name wins";
}

TEST_F(PoolTest, AutoRecycleOnGameTimeAndRealTime) {
  PooledSpark* d = pool.Spawn<PooledSpark>(debris);
  PooledSpark* r = pool.Spawn<PooledSpark>(realDebris);
  ASSERT_TRUE(d && r);
  // Stopping game time separates the two delays: only the one that counts real time can run out
  // during these frames.
  engine::Time::SetTimeScale(0);
  Frames(9);  // 2.25 s of real time, none of game time
  EXPECT_FALSE(d->IsInPool());
  EXPECT_TRUE(r->IsInPool());
  engine::Time::SetTimeScale(1);
  Frames(7);  // 1.75 s
  EXPECT_FALSE(d->IsInPool());
  // The eighth frame brings game time to 8 x 0.25 = 2 s and ends the wait; at 1.75 s it was still
  // running.
  Frames(1);
  EXPECT_TRUE(d->IsInPool());
  EXPECT_EQ(pool.Spawn<PooledSpark>(debris), d);
  Frames(9);
  EXPECT_TRUE(d->IsInPool()) << "every spawn schedules its own recycle";
}

TEST_F(PoolTest, HiddenEarlyDropsThePendingAutoRecycle) {
  PooledSpark* d = pool.Spawn<PooledSpark>(debris);
  d->Recycle();
  EXPECT_EQ(pool.ParkedCount("rubble"), 1u);
  // Twelve frames are 3 s, well past the 2 s wait of the first spawn.
  Frames(12);
  EXPECT_EQ(pool.ParkedCount("rubble"), 1u) << "the first wait must not park it a second time";
}

TEST_F(PoolTest, SpawnPlacementVariants) {
  engine::GameObject* holder = engine::GameObject::Create("holder");
  // The holder is moved off the origin so that a copy placed at local zero shows up at world x =
  // 5.
  holder->transform().SetPosition({5, 0, 0});
  PooledSpark* s = pool.Spawn<PooledSpark>(spark, &holder->transform());
  EXPECT_EQ(s->transform().parent(), &holder->transform());
  EXPECT_EQ(s->transform().position(), engine::Vector3(5, 0, 0));
  s->Recycle();
  // Leaves a stray pose on the parked object. Reuse must reset both position and rotation, or the
  // next user would inherit them.
  s->transform().SetLocalPosition({3, 3, 3});
  s->transform().SetLocalEulerAngles({0, 90, 0});
  PooledSpark* again = pool.Spawn<PooledSpark>(spark, nullptr);
  ASSERT_EQ(again, s);
  EXPECT_EQ(again->transform().position(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(again->transform().eulerAngles(), engine::Vector3(0, 0, 0));
  again->Recycle();
  PooledSpark* placed = pool.Spawn<PooledSpark>(spark, engine::Vector3(1, 2, 3));
  EXPECT_EQ(placed->transform().position(), engine::Vector3(1, 2, 3));
}

TEST_F(PoolTest, WrongTemplatesYieldNothingAndDestroyedParkedObjectsAreReplaced) {
  EXPECT_EQ(pool.Spawn<PooledSpark>(plain), nullptr);
  // The copy exists before the missing component is noticed, so it is parked instead of being left
  // in the scene. The spawn further down picks up that same copy.
  EXPECT_EQ(pool.Spawn<Other>(spark), nullptr);
  EXPECT_EQ(pool.ParkedCount("Spark"), 1u) << "the unfit copy goes back to its queue";
  PooledSpark* parked = pool.Spawn<PooledSpark>(spark);
  parked->Recycle();
  // The object is destroyed while its queue still counts it as parked. The next spawn must pass
  // over the dead entry, and the spawn count of 1 shows that a new copy was made.
  engine::GameObject::Destroy(&parked->gameObject());
  Frames(1);
  PooledSpark* fresh = pool.Spawn<PooledSpark>(spark);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->spawns, 1);
}

}  // namespace
}  // namespace KeltoExtension

#include "kit/pooling.h"

namespace KeltoExtension::pooling {
namespace {

class ListPoolTest : public kit_test::KitTest {
 protected:
  ListPoolTest() {
    engine::TypeRegistry::RegisterComponent<PoolingObject>("PoolingObject");
    engine.Get<engine::Content>().SetRoot("tests/kit/fixtures");
  }
  const engine::TemplateRef bullet{"Prefabs/Bullet"};
};

TEST_F(ListPoolTest, CollectsFreeObjectsFirstAndGrowsOnlyWhenAllowed) {
  engine::GameObject* holder = engine::GameObject::Create("holder");
  Pooling<PoolingObject> pool;
  int created = 0;
  // Set before Initialize so that the two initial objects are counted too; with the one added
  // later the total is 3.
  pool.onCreated = [&](PoolingObject*) { ++created; };
  pool.Initialize(2, bullet, &holder->transform(), {0, 1, 0}, false);
  ASSERT_EQ(pool.size(), 2u);
  EXPECT_EQ(pool[1]->gameObject().name(), "PoolingObject1");
  EXPECT_EQ(pool.GetAllWithState(false).size(), 2u);
  PoolingObject* a = pool.Collect();
  EXPECT_EQ(a, pool[0]);
  EXPECT_EQ(a->transform().position(), engine::Vector3(0, 1, 0))
      << "the start position when none is given";
  EXPECT_TRUE(a->gameObject().activeSelf());
  PoolingObject* b = pool.Collect(nullptr, engine::Vector3(4, 0, 0), true);
  EXPECT_EQ(b->transform().localPosition(), engine::Vector3(4, 0, 0));
  PoolingObject* more = pool.Collect();
  ASSERT_EQ(pool.size(), 3u) << "all in use: one more is made";
  EXPECT_EQ(more, pool[2]);
  // With growth off and all three in use, callers get null and must be ready for it.
  pool.createMoreIfNeeded = false;
  EXPECT_EQ(pool.Collect(), nullptr);
  // Releasing only has to deactivate the object: the next Collect finds it as the first inactive
  // entry and creates nothing.
  pool.Release(a);
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_EQ(pool.Collect(), a);
  EXPECT_EQ(created, 3);
}

}  // namespace
}  // namespace KeltoExtension::pooling
