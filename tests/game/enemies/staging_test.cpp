// The staging around guards through the real player: the face view that readies a guard, the
// chase view, and the getaway car.
#include <gtest/gtest.h>

#include "game/enemies/car_end_game_z.h"
#include "game/enemies/change_view_bot.h"
#include "game/flow/gameplay_manager_z.h"
#include "game/player/camera/camera_view_point_z.h"
#include "game/player/camera/virtual_camera_controller_z.h"
#include "gui/anim/spinning_anim.h"
#include "gui/anim/yoyo_animation.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace enemies_test {
namespace {

class StagingTest : public EnemyTest {
 protected:
  template <class T>
  T& Lone(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    return *go->GetComponent<T>();
  }
};

// Not ready until its face has been shown: it patrols past a player in its area, then chases
// once the view is over; after a replay it needs the view again.
TEST_F(StagingTest, AFaceViewReadiesTheGuardOncePerReplay) {
  PoliceBotZ& guard = Guard("Face Guard");
  EXPECT_FALSE(guard.isReady);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Place("Face Guard Start");
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return !p().IsActivated; }, 2)) << "the view takes control";
    Stick(0, 0);
    EXPECT_FALSE(guard.isReady);
    ASSERT_TRUE(RunUntil([&] { return guard.isReady; }, 5));
    EXPECT_TRUE(p().IsActivated);
    // Walk in and stand: framed by the chase view, caught once the grace time is over.
    Walk(0.6);
    const engine::Transform& chaseShot = Lone<ChangeViewBot>("Chase View").viewPoint->transform();
    EXPECT_TRUE(RunUntil([&] { return VirtualCameraControllerZ::Ins()->IsFollowing(&chaseShot); }, 1))
        << "the chase view frames the guard";
    ASSERT_TRUE(RunUntil([&] { return !p().IsAlive; }, 10));
    ASSERT_TRUE(DeclineAndReplay());
    EXPECT_FALSE(guard.isReady) << "not ready again";
    EXPECT_FALSE(Lone<ChangeViewBot>("Chase View").HasView());
  }
  EXPECT_EQ(Events("player_die"), 2u);
}

TEST_F(StagingTest, WithoutItsFaceViewAGuardPatrolsPastThePlayer) {
  PoliceBotZ& guard = Guard("Face Guard");
  Place("Face Guard Start");
  // Round the trigger, into the area.
  p().SetPosition(Vector3(17.5f, 0, 6) - p().FeetOffset(), engine::Quaternion(1, 0, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return guard.ChasePlayer() != nullptr; }, 1));
  Run(guard.TimeToCatch + 2);
  EXPECT_TRUE(In<GuardStateZ>(guard));
  EXPECT_TRUE(p().IsAlive);
}

TEST_F(StagingTest, TheEndCarSeatsThePlayerAndDrivesOnceItsViewIsReached) {
  CarEndGameZ& car = Lone<CarEndGameZ>("End Car");
  auto* wheel = car.WheelRotation.front().Get();
  Place("Car Start");
  Stick(0, 1);
  ASSERT_TRUE(RunUntil([&] { return !p().IsActivated; }, 3));
  Stick(0, 0);
  EXPECT_FALSE(car._yoYoAnimation->playingTween.IsPlaying());
  Run(2.1);
  EXPECT_EQ(p().transform().parent(), car.Point.Get()) << "seated";
  EXPECT_LT(glm::distance(p().transform().position(), car.Point->position()), 0.05f);
  ASSERT_TRUE(RunUntil([&] { return wheel->playingTween.IsPlaying(); }, 3));
  EXPECT_TRUE(car._yoYoAnimation->playingTween.IsPlaying());
  const engine::Quaternion before = wheel->transform().localRotation();
  Run(1);
  const float turned =
      glm::degrees(glm::angle(before * glm::inverse(wheel->transform().localRotation())));
  EXPECT_NEAR(turned, 30, 3) << "30 degrees a second";
}

}  // namespace
}  // namespace enemies_test
