// Lifts and ships driven directly: the fixed-step ride, resets mid-ride, the ship's trigger and
// the revive that brings it back.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "game/level/transporter_z.h"
#include "game/player/player_z.h"
#include "tests/game/level/mover_fixture.h"

namespace level_test {
namespace {

class TransporterTest : public MoverTest {
 protected:
  engine::GameObject* guide = engine::GameObject::Create("guide");
};

TEST_F(TransporterTest, LiftRidesOnlyInPhysicsStepsAndAResetReturnsItAtOnce) {
  auto* lift = engine::GameObject::Create("lift")->AddComponent<LiftZ>();
  auto stops = Points({{0, 0, 0}, {0, 4, 0}});
  lift->startPos = stops[0];
  lift->destination = stops[1];
  lift->timeMove = 2;
  lift->guide = guide;
  lift->transform().SetPosition({7, 7, 7});
  Frames(1);
  ExpectNear(lift->transform().position(), {0, 0, 0});
  EXPECT_TRUE(guide->activeSelf());
  lift->Go();
  EXPECT_TRUE(lift->isMoved);
  EXPECT_FALSE(guide->activeSelf());
  // Frames of half the 0.02 s physics step: it moves on every other frame, a step's worth.
  int moves = 0;
  for (int i = 0; i < 20; ++i) {
    const float before = lift->transform().position().y;
    engine.Step(0.01);
    const float moved = lift->transform().position().y - before;
    if (moved == 0) continue;
    ++moves;
    EXPECT_NEAR(moved, 4 * 0.02f / 2, 1e-4f);
  }
  EXPECT_GE(moves, 9);
  EXPECT_LE(moves, 10);
  Run(0.7);
  const float mid = lift->transform().position().y;
  EXPECT_GT(mid, 1.5f);
  EXPECT_LT(mid, 2.5f);
  lift->ResetPosition();
  EXPECT_FALSE(lift->isMoved);
  EXPECT_TRUE(guide->activeSelf());
  ExpectNear(lift->transform().position(), {0, 0, 0});
  Run(1.5);
  ExpectNear(lift->transform().position(), {0, 0, 0});
  // Untouched, a ride ends at the destination and stays.
  lift->Go();
  Run(2.5);
  ExpectNear(lift->transform().position(), {0, 4, 0});
}

TEST_F(TransporterTest, ShipSailsWithItsTriggerOffAndEveryReviveBringsItBack) {
  engine::GameObject* boat = engine::GameObject::Create("boat");
  auto* trigger = boat->AddComponent<engine::BoxCollider>();
  trigger->SetIsTrigger(true);
  auto* ship = boat->AddComponent<ShipZ>();
  ship->movePoints = Points({{0, 0, 0}, {0, 0, 6}, {6, 0, 6}});
  ship->movePoints[0]->SetRotation(engine::math::Euler({0, 30, 0}));
  ship->speed = 6;
  ship->rotationSpeed = 1000;
  ship->guide = guide;
  Frames(1);
  EXPECT_EQ(ship->_collider.Get(), trigger);
  EXPECT_NEAR(Yaw(ship->transform()), 30, 0.5f);  // at rest it turns to the first point's heading
  ship->Go();
  EXPECT_FALSE(trigger->enabled());
  Run(0.5);
  EXPECT_NEAR(ship->transform().position().z, 3, 0.2f);
  Run(1);  // past the corner: heading for the last point
  EXPECT_NEAR(Yaw(ship->transform()), 90, 1);
  Run(1);
  ExpectNear(ship->transform().position(), {6, 0, 6});
  EXPECT_TRUE(ship->isMoved);

  PlayerZ::OnRevive();
  EXPECT_FALSE(ship->isMoved);
  EXPECT_TRUE(trigger->enabled());
  EXPECT_TRUE(guide->activeSelf());
  ExpectNear(ship->transform().position(), {0, 0, 0});
  Frames(2);
  EXPECT_NEAR(Yaw(ship->transform()), 30, 0.5f);

  // Gone, it no longer hears revives.
  engine::GameObject::Destroy(boat);
  Frames(1);
  PlayerZ::OnRevive();
}

}  // namespace
}  // namespace level_test
