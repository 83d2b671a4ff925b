/*
 * Checks the transform hierarchy and the Euler conversions: world values composed through parents,
 * reparenting, path lookup and facing. The fixture gives each test a fresh engine with child under
 * parent. Vectors are compared within a tolerance, since rotated floats rarely come out exact.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

class TransformTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", &parent->transform());
};

TEST_F(TransformTest, WorldValuesComposeThroughParent) {
  Transform& p = parent->transform();
  p.SetPosition({10, 0, 0});
  p.SetEulerAngles({0, 90, 0});
  p.SetLocalScale({2, 2, 2});
  Transform& c = child->transform();
  c.SetLocalPosition({0, 0, 1});
  // Parent's +Z turned by yaw 90 is +X, scaled by 2.
  ExpectNear(c.position(), {12, 0, 0});
  ExpectNear(c.forward(), {1, 0, 0});
  ExpectNear(c.lossyScale(), {2, 2, 2});
  c.SetPosition({10, 5, 0});
  // The way back: the world offset (0, 5, 0) is not changed by a turn about Y and is halved by the
  // scale of 2.
  ExpectNear(c.localPosition(), {0, 2.5f, 0});
  ExpectNear(p.InverseTransformPoint(c.position()), c.localPosition());
}

TEST_F(TransformTest, ReparentKeepsOrSetsWorldValues) {
  parent->transform().SetPosition({5, 0, 0});
  GameObject* other = GameObject::Create("other");
  other->transform().SetPosition({1, 1, 1});
  other->transform().SetParent(&parent->transform(), true);
  ExpectNear(other->transform().position(), {1, 1, 1});
  // Keeping the world position means the local x becomes 1 - 5 = -4.
  ExpectNear(other->transform().localPosition(), {-4, 1, 1});
  GameObject* third = GameObject::Create("third");
  third->transform().SetPosition({1, 1, 1});
  third->transform().SetParent(&parent->transform(), false);
  ExpectNear(third->transform().localPosition(), {1, 1, 1});
  // With false the local values are kept instead, so the world x becomes 5 + 1 = 6.
  ExpectNear(third->transform().position(), {6, 1, 1});
  // Moving the parent moves the children and bumps their versions.
  const uint32_t v = third->transform().version();
  parent->transform().SetPosition({0, 0, 0});
  EXPECT_NE(third->transform().version(), v);
  ExpectNear(third->transform().position(), {1, 1, 1});
}

TEST_F(TransformTest, RefusesCyclesAndFindsByPath) {
  GameObject* grand = GameObject::Create("grand", &child->transform());
  // grand lies below parent, so this would close a loop; the call leaves parent a root.
  parent->transform().SetParent(&grand->transform());
  EXPECT_EQ(parent->transform().parent(), nullptr);
  EXPECT_EQ(parent->transform().Find("child/grand"), &grand->transform());
  EXPECT_EQ(parent->transform().Find("child/nope"), nullptr);
}

TEST(MathTest, EulerRoundTrip) {
  for (Vector3 e :
       {Vector3{0, 0, 0}, Vector3{30, 45, 60}, Vector3{10, 270, 5}, Vector3{350, 180, 90}}) {
    const Vector3 back = math::EulerAngles(math::Euler(e));
    const Quaternion a = math::Euler(e), b = math::Euler(back);
    // Different angles can describe one rotation, so the quaternions are compared, not the angles.
    // A quaternion and its negative are also the same rotation, hence the absolute value of the
    // dot product.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5) << e.x << "," << e.y << "," << e.z;
  }
  ExpectNear(math::Euler({0, 90, 0}) * Vector3(0, 0, 1), {1, 0, 0});
  ExpectNear(math::Euler({90, 0, 0}) * Vector3(0, 0, 1), {0, -1, 0});
}

TEST_F(TransformTest, LookAtFacesTheTarget) {
  Transform& t = parent->transform();
  t.SetPosition({1, 0, 1});
  t.LookAt({1, 0, 5});
  ExpectNear(t.forward(), {0, 0, 1});
  // The target is 4 units along -X from the position (1, 0, 1), and the up vector must stay +Y.
  t.LookAt({-3, 0, 1});
  ExpectNear(t.forward(), {-1, 0, 0});
  ExpectNear(t.up(), {0, 1, 0});
}

}  // namespace
}  // namespace engine
