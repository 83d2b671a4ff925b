/*
 * Checks the helpers that search, move, lay out and switch scene objects, using one small tree
 * that the fixture builds afresh for each test. Two objects share the root's name and one branch
 * is hidden, so that wrong matches show. Searches return transforms, which are turned into their
 * objects before comparing, so order matters as well as content. Later tests attach components and
 * step the engine by hand where time is involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "kit/component_extension.h"
#include "kit/objects_sort.h"
#include "kit/scene_object_extension.h"
#include "kit/sort_extension.h"
#include "kit/transform_extension.h"

namespace KeltoExtension {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
namespace TE = TransformExtension;

// Empty on purpose: the component list helpers need only a type with an identity and an owner.
struct Marker : engine::Component {};

// The tolerance is wider than exact comparison allows because several results pass through
// rotations.
void ExpectNear(const Vector3& got, const Vector3& want) {
  EXPECT_NEAR(got.x, want.x, 1e-4);
  EXPECT_NEAR(got.y, want.y, 1e-4);
  EXPECT_NEAR(got.z, want.z, 1e-4);
}

// root "Door"
//   a "Door"
//   b "Door Frame" (hidden, tag Trap)
//     c "Door" (tag Trap)
//   d "Lamp"
class SceneHelpersTest : public ::testing::Test {
 protected:
  // Only b is switched off. c keeps its own active flag but is hidden through its parent, which is
  // the case the searches must handle.
  SceneHelpersTest() {
    b->SetActive(false);
    b->SetTag("Trap");
    c->SetTag("Trap");
  }
  // Member order matters: members are initialised from top to bottom, so the engine must exist
  // before the first object, and each parent before its children.
  engine::Engine engine;
  GameObject* root = GameObject::Create("Door");
  GameObject* a = GameObject::Create("Door", &root->transform());
  GameObject* b = GameObject::Create("Door Frame", &root->transform());
  GameObject* c = GameObject::Create("Door", &b->transform());
  GameObject* d = GameObject::Create("Lamp", &root->transform());
  Transform& r = root->transform();
};

// Keeps the order and expects no null entries, since each transform is dereferenced.
std::vector<GameObject*> Objects(const std::vector<Transform*>& ts) {
  std::vector<GameObject*> out;
  for (Transform* t : ts) out.push_back(&t->gameObject());
  return out;
}

TEST_F(SceneHelpersTest, SearchesWalkDescendantsOnly) {
  EXPECT_EQ(Objects(TE::FindObjectsByName(r, "Door")), (std::vector<GameObject*>{a, c}))
      << "root excluded";
  EXPECT_EQ(Objects(TE::FindObjectsByName(r, "Door", false)), (std::vector<GameObject*>{a}))
      << "a hidden branch is skipped when asked";
  EXPECT_EQ(&TE::FindObjectByName(r, "Door")->gameObject(), a);
  EXPECT_EQ(TE::FindObjectByName(r, "Nope"), nullptr);

  const std::vector<std::string> names{"Lamp", "Door Frame"};
  // Results follow the order of the tree, not of the names asked for: "Lamp" is listed first, yet
  // b comes before d. The single search returns b for the same reason.
  EXPECT_EQ(Objects(TE::FindObjectsByName(r, names)), (std::vector<GameObject*>{b, d}));
  EXPECT_EQ(&TE::FindObjectByName(r, names)->gameObject(), b);
  EXPECT_EQ(&TE::FindObjectByNameContain(r, "Frame")->gameObject(), b);
  EXPECT_EQ(Objects(TE::FindObjectsByNameContain(r, "oo")), (std::vector<GameObject*>{a, b, c}));
  // Skipping hidden branches drops b and with it c, which leaves a.
  EXPECT_TRUE(TE::FindObjectsByNameContain(r, "oo", false).size() == 1);

  // Tag searches take no notice of the hidden state here; both hits are in the hidden branch.
  EXPECT_EQ(TE::FindObjectWithTag(r, "Trap"), b);
  EXPECT_EQ(TE::FindObjectsWithTag(r, "Trap"), (std::vector<GameObject*>{b, c}));
  EXPECT_EQ(TE::FindTransformsWithTag(r, "Player").size(), 0u);
}

TEST_F(SceneHelpersTest, ChildListsAndDistances) {
  EXPECT_EQ(Objects(TE::ChildsList(r)), (std::vector<GameObject*>{a, b, d}));
  // Only direct children are listed, so c is in neither result, and b drops out because it is
  // switched off.
  EXPECT_EQ(Objects(TE::ActiveChilds(r)), (std::vector<GameObject*>{a, d}));
  EXPECT_EQ(TE::ChildsQueue(r).front(), &a->transform());

  a->transform().SetPosition({1, 0, 0});
  b->transform().SetPosition({5, 0, 0});
  d->transform().SetPosition({-3, 0, 0});
  std::vector<Transform*> all{&a->transform(), &b->transform(), &d->transform()};
  // Seen from x = 4 the distances are 3 for a, 1 for b and 7 for d.
  EXPECT_EQ(TE::Nearest(all, {4, 0, 0}), &b->transform());
  EXPECT_EQ(TE::Furthest(all, {4, 0, 0}), &d->transform());
  EXPECT_EQ(TE::Nearest({}, {0, 0, 0}), nullptr);
  // d lies exactly 3 away and counts as in range, so the two results split the list with no
  // overlap and no gap.
  EXPECT_EQ(Objects(TE::InRange(all, {0, 0, 0}, 3)), (std::vector<GameObject*>{a, d}));
  EXPECT_EQ(Objects(TE::OutRange(all, {0, 0, 0}, 3)), (std::vector<GameObject*>{b}));
  EXPECT_TRUE(TE::IsInRange(a->transform(), d->transform(), 4));
  EXPECT_EQ(TE::ToVectors(all)[2], Vector3(-3, 0, 0));
  GameObject* objs[] = {a, d};
  EXPECT_EQ(TE::ToTransforms(objs)[1], &d->transform());
}

TEST_F(SceneHelpersTest, SingleComponentSettersKeepTheRest) {
  // The raised parent makes local and world height differ; otherwise a setter that mixed them up
  // would pass. World y = 0 then means local y = -10.
  root->transform().SetPosition({0, 10, 0});
  Transform& t = a->transform();
  t.SetLocalPosition({1, 2, 3});
  TE::SetLocalPositionY(t, 7);
  ExpectNear(t.localPosition(), {1, 7, 3});
  TE::SetPositionY(t, 0);
  ExpectNear(t.position(), {1, 0, 3});
  ExpectNear(t.localPosition(), {1, -10, 3});
  TE::SetLocalScaleZ(t, 4);
  ExpectNear(t.localScale(), {1, 1, 4});
  TE::SetEulerAngleY(t, 90);
  ExpectNear(t.forward(), {1, 0, 0});
  // Pitch is added to the yaw set before: forward now points straight down, so it can no longer
  // show the yaw, and the right vector is checked for it instead.
  TE::SetLocalEulerAngleX(t, 90);
  ExpectNear(t.forward(), {0, -1, 0});
  ExpectNear(t.right(), {0, 0, -1});  // the yaw stayed
}

TEST_F(SceneHelpersTest, CharacterLookTurnsAboutTheVerticalOnly) {
  Transform& t = a->transform();
  t.SetPosition({0, 0, 0});
  // The target's height of 10 is ignored, leaving the flat direction (3, 0, 3), so the character
  // turns without tilting.
  TE::CharacterLook(t, {3, 10, 3});
  ExpectNear(t.forward(), glm::normalize(Vector3(1, 0, 1)));
  ExpectNear(t.up(), {0, 1, 0});

  const engine::Quaternion before = t.rotation();
  TE::CharacterLook(t, {0, 5, 0});  // straight above: no yaw to take
  // Compared exactly, because with no direction to take the rotation must be left as it was.
  EXPECT_EQ(t.rotation(), before);
  ExpectNear(TE::GetCharacterLookRotation({1, 0, 1}, {1, 0, -4}) * Vector3(0, 0, 1), {0, 0, -1});
}

TEST_F(SceneHelpersTest, SortLaysChildrenOutFromTheAnchor) {
  // Three children at a spacing of 2 span 4 units. First starts at 0, Middle shifts the row back
  // by half the span to -2, and Last by all of it to -4. The hidden child keeps its slot.
  const struct {
    SortAnchor anchor;
    float first, last;
  } cases[] = {{SortAnchor::First, 0, 4}, {SortAnchor::Middle, -2, 2}, {SortAnchor::Last, -4, 0}};
  for (const auto& k : cases) {
    // Starts from a position away from the row, so the untouched y of 9 proves that only the
    // chosen axis is written.
    a->transform().SetLocalPosition({9, 9, 9});
    SortExtension::SortChildren(r, SortAxis::X, 2, k.anchor);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, k.first);
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, k.first + 2);
    EXPECT_FLOAT_EQ(d->transform().localPosition().x, k.last);
    EXPECT_EQ(a->transform().localPosition().y, 9) << "other axes stay";
  }
  auto* sorter = root->AddComponent<ObjectsSort>();
  sorter->axis = SortAxis::Z;
  sorter->spacing = 0.5f;
  sorter->anchor = SortAnchor::Middle;
  sorter->Sort();
  EXPECT_FLOAT_EQ(d->transform().localPosition().z, 0.5f);
}

TEST_F(SceneHelpersTest, ComponentListsAreSearchedByHandle) {
  namespace CE = ComponentExtension;
  Marker* ma = a->AddComponent<Marker>();
  Marker* md = d->AddComponent<Marker>();
  Marker* mc = c->AddComponent<Marker>();
  a->transform().SetPosition({1, 0, 0});
  d->transform().SetPosition({-6, 0, 0});
  // The null entry sits between the real ones, so each helper has to step over it to reach the
  // second.
  std::vector<Marker*> list{ma, nullptr, md};

  EXPECT_TRUE(CE::SameID(ma, ma));
  EXPECT_FALSE(CE::SameID(ma, md));
  EXPECT_FALSE(CE::SameID(ma, nullptr));
  EXPECT_EQ(CE::FindComponent(list, md->handleId()), md);
  EXPECT_TRUE(CE::ContainComponent(list, ma));
  EXPECT_FALSE(CE::ContainComponent(list, mc));
  EXPECT_EQ(CE::GetNearest(list, {0, 0, 0}), ma) << "null members skipped";
  EXPECT_EQ(CE::GetFurthest(list, {0, 0, 0}), md);

  EXPECT_FALSE(CE::AddUniqueComponent(list, ma));
  // The null entry is counted in the size: three entries plus the new one make 4.
  EXPECT_TRUE(CE::AddUniqueComponent(list, mc));
  EXPECT_EQ(list.size(), 4u);
  EXPECT_EQ(CE::PopComponent(list, md->handleId()), md);
  EXPECT_TRUE(CE::RemoveComponent(list, ma));
  EXPECT_FALSE(CE::RemoveComponent(list, ma));
  // Removal takes out the matching entry alone; the null stays and the rest keep their order.
  EXPECT_EQ(list, (std::vector<Marker*>{nullptr, mc}));
  EXPECT_EQ(CE::ToTransforms(std::vector<Marker*>{mc})[0], &c->transform());
}

TEST_F(SceneHelpersTest, ShowOrHideListsNowOrLater) {
  namespace SE = SceneObjectExtension;
  Marker* ma = SE::AddUniqueComponent<Marker>(*a);
  // A second request returns the component already there instead of adding another.
  EXPECT_EQ(SE::AddUniqueComponent<Marker>(*a), ma);

  SE::SetActive(std::vector<Marker*>{ma}, false);
  EXPECT_FALSE(a->activeSelf());
  SE::SetActive(std::vector<GameObject*>{a, b}, true);
  EXPECT_TRUE(a->activeSelf() && b->activeSelf());

  auto* owner = root->AddComponent<Marker>();
  // The task runs on a component of the root, which stays active while a is switched off. One
  // object is destroyed during the wait, so the list must be checked when the wait ends, not when
  // it starts.
  owner->StartTask(SE::IEActive({a, d}, 1, false));
  GameObject::Destroy(d);
  // Three steps make 0.75 s, just short of the delay; the fourth reaches 1 s.
  for (int i = 0; i < 3; ++i) engine.Step(0.25);
  EXPECT_TRUE(a->activeSelf());
  engine.Step(0.25);
  EXPECT_FALSE(a->activeSelf())
      << "hidden after one second of game time; the destroyed one skipped";
}

}  // namespace
}  // namespace KeltoExtension
