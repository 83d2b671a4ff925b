#include <cmath>

#include "engine/physics/character_controller.h"
#include "tests/engine/camera/camera_fixture.h"

namespace engine::test {
namespace {

// One pose: the follow distance and the target's rotation as Euler angles in degrees.
struct FramingCase {
  float distance;
  Vector3 targetEuler;
};

class FramingTest : public CameraTest, public ::testing::WithParamInterface<FramingCase> {};

// The camera sits `distance` behind the target along the target's forward and looks the way
// the target does, whichever way the pivot is turned.
TEST_P(FramingTest, SitsBehindTargetAtFollowDistance) {
  const FramingCase c = GetParam();
  target->transform().SetPositionAndRotation({1, 2, 3}, math::Euler(c.targetEuler));
  VirtualCamera* cam = Virtual("Cam", c.distance);
  const CameraState s = cam->UpdateState(0.02f);
  // Distance alone would accept any point on a sphere round the target; the next check fixes the
  // direction.
  EXPECT_NEAR(glm::length(s.position - Vector3(1, 2, 3)), c.distance, 1e-4f);
  EXPECT_TRUE(
      Near(s.position, Vector3(1, 2, 3) - target->transform().forward() * c.distance, 1e-4f));
  EXPECT_LT(AngleBetween(s.rotation, target->transform().rotation()), 0.1f);
}

// With distance 0 the camera sits exactly on its target, so the direction between them is a zero
// vector and the rotation cannot be derived from it. The expected rotation is still the target's
// own.
INSTANTIATE_TEST_SUITE_P(Poses, FramingTest,
                         ::testing::Values(FramingCase{5, {18, 0, 0}}, FramingCase{3, {-40, 90, 0}},
                                           FramingCase{8, {60, -135, 0}},
                                           FramingCase{0, {10, 30, 0}}));

TEST_F(CameraTest, LooksAtASeparateLookAtTarget) {
  target->transform().SetPosition({0, 0, 0});
  GameObject* other = GameObject::Create("Other");
  other->transform().SetPosition({10, 0, -5});
  VirtualCamera* cam = Virtual("Cam", 5);
  cam->lookAt = &other->transform();
  const CameraState s = cam->UpdateState(0.02f);
  // The expected direction starts from the position actually returned, so this checks aiming
  // separately from follow placement.
  const Vector3 forward = s.rotation * Vector3(0, 0, 1);
  EXPECT_TRUE(Near(forward, glm::normalize(Vector3(10, 0, -5) - s.position), 1e-4f));
}

TEST_F(CameraTest, WithoutFollowTargetStaysOnItsObject) {
  VirtualCamera* cam = Virtual("Cam", 5, 42);
  // Only follow is cleared; lookAt still names the target, and the rotation is left unchecked.
  cam->follow.Reset();
  cam->transform().SetPositionAndRotation({4, 5, 6}, math::Euler({0, 90, 0}));
  const CameraState s = cam->UpdateState(0.02f);
  EXPECT_TRUE(Near(s.position, {4, 5, 6}, 1e-5f));
  EXPECT_FLOAT_EQ(s.fieldOfView, 42);
}

TEST_F(CameraTest, HighestPriorityThenNewestIsShown) {
  VirtualCamera* a = Virtual("A");
  VirtualCamera* b = Virtual("B");
  EXPECT_EQ(VirtualCamera::Highest(), b);  // equal priority: the newer one
  a->priority = 20;
  EXPECT_EQ(VirtualCamera::Highest(), a);
  a->SetEnabled(false);
  EXPECT_EQ(VirtualCamera::Highest(), b);
  b->SetEnabled(false);
  EXPECT_EQ(VirtualCamera::Highest(), nullptr);
  b->SetEnabled(true);
  a->priority = 10;
  EXPECT_EQ(VirtualCamera::Highest(), b) << "the newer of equals, after removals";
  a->SetEnabled(true);
  EXPECT_EQ(VirtualCamera::Highest(), a) << "enabled again, it is the newest";
}

TEST_F(CameraTest, AnotherEnginesCamerasAreNeverShown) {
  VirtualCamera* mine = Virtual("Mine");
  CameraBrain* brain = Brain(0);
  {
    Engine other;  // current while it lives
    auto* theirs = GameObject::Create("Theirs")->AddComponent<VirtualCamera>();
    theirs->priority = 99;
    EXPECT_EQ(VirtualCamera::Highest(), theirs);
    EXPECT_EQ(VirtualCamera::Highest(engine.Get<RenderScene>()), mine);
    // The brain runs as its own engine, as in that engine's frame.
    Engine::CurrentScope in(engine);
    brain->Step(0.02f);
    EXPECT_EQ(brain->activeCamera(), mine);
  }
  EXPECT_EQ(VirtualCamera::Highest(), mine);
}

// Target at the origin looking along +z, camera framed 6 behind it at z = -6.
class CollisionTest : public CameraTest {
 public:
  static constexpr int kWallLayer = 8;
  VirtualCamera* cam = nullptr;
  CameraCollider* collider = nullptr;
  // The wall is centred at z = -3 and 0.5 thick, so it spans -3.25 to -2.75, between the target at
  // 0 and the camera at -6. One frame runs before a test asks for a state.
  void SetUp() override {
    target->transform().SetPosition({0, 1, 0});
    cam = Virtual("Cam", 6);
    collider = cam->gameObject().AddComponent<CameraCollider>();
    collider->radius = 0.25f;
    Wall({0, 1, -3}, {4, 4, 0.5f}, kWallLayer);  // front face at z = -2.75
    Frames(1);
  }
};

TEST_F(CollisionTest, PullsCameraInFrontOfObstacle) {
  const CameraState s = cam->UpdateState(0.02f);
  EXPECT_TRUE(collider->lastHit());
  // The sphere stops touching the wall's front face: its centre a radius short of it.
  EXPECT_NEAR(s.position.z, -2.75f + 0.25f, 0.05f);
  EXPECT_NEAR(s.position.x, 0, 1e-4f);
  EXPECT_NEAR(s.position.y, 1, 1e-4f);
}

TEST_F(CollisionTest, IgnoresLayersOutsideMaskAndWhenDisabled) {
  // Clears only bit 8, the wall's layer. Below, -1 sets every bit again, so there only the
  // disabled collider can explain the camera staying at -6.
  collider->layerMask = ~(1 << kWallLayer);
  EXPECT_NEAR(cam->UpdateState(0.02f).position.z, -6, 1e-4f);
  collider->layerMask = -1;
  collider->SetEnabled(false);
  EXPECT_NEAR(cam->UpdateState(0.02f).position.z, -6, 1e-4f);
}

TEST_F(CollisionTest, NeverCloserThanMinimumDistance) {
  // Removed before the new wall is made, because both carry the name "Wall" and Find goes by name.
  GameObject::Destroy(GameObject::Find("Wall"));
  Wall({0, 1, -0.4f}, {4, 4, 0.2f}, kWallLayer);
  Frames(1);
  collider->minimumDistance = 0.5f;
  // The new wall's front face is at z = -0.3, so a radius of 0.25 alone would put the camera at
  // -0.05. The minimum distance wins and holds it at -0.5.
  EXPECT_NEAR(cam->UpdateState(0.02f).position.z, -0.5f, 1e-4f);
}

// The camera follows a pivot on a character whose capsule and carried box are on a layer the
// mask sees: the cast starts inside them, and they must neither pull the camera in nor hide the
// wall behind the character.
TEST_F(CollisionTest, PassesOverItsTargetsOwnCollidersWhateverTheMask) {
  constexpr int kPlayerLayer = 9;
  GameObject* character = GameObject::Create("Character");
  character->SetLayer(kPlayerLayer);
  character->transform().SetPosition({0, 1, 0});
  character->AddComponent<CharacterController>();
  GameObject* carried = Wall({0, 1, -0.6f}, {0.5f, 0.5f, 0.5f}, kPlayerLayer);
  carried->SetName("Carried");
  carried->transform().SetParent(&character->transform(), true);
  target->transform().SetParent(&character->transform(), true);
  collider->layerMask = (1 << kPlayerLayer) | (1 << kWallLayer);
  Frames(1);

  CameraState s = cam->UpdateState(0.02f);
  EXPECT_TRUE(collider->lastHit());
  EXPECT_NEAR(s.position.z, -2.75f + 0.25f, 0.05f) << "the wall still pulls it in";

  GameObject::Destroy(GameObject::Find("Wall"));
  Frames(1);
  s = cam->UpdateState(0.02f);
  EXPECT_FALSE(collider->lastHit());
  EXPECT_NEAR(s.position.z, -6, 1e-4f) << "it keeps its distance";

  // A platform the character rides is not the character: it still counts.
  GameObject* platform = Wall({0, 1, -4}, {4, 4, 0.5f}, kWallLayer);
  character->transform().SetParent(&platform->transform(), true);
  Frames(1);
  EXPECT_NEAR(cam->UpdateState(0.02f).position.z, -3.75f + 0.25f, 0.05f);
}

}  // namespace
}  // namespace engine::test
