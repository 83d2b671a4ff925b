/*
 * Checks a line's points, bounds, width and colour by reading values back from the component, with
 * nothing drawn. Each test makes a new line on its own object in the fixture's engine, changes it
 * through fields and setters, and reads the results at once, without stepping the engine. Points
 * count as world positions until world space is switched off.
 */
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include "tests/engine/render/render_test.h"

namespace engine::test {
namespace {

using LineRendererTest = RenderTest;

void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST_F(LineRendererTest, PointsInTheObjectsSpaceMoveWithItAndWorldPointsStay) {
  auto* line = Make<LineRenderer>("Line");
  const Vector3 points[] = {{0, 0, 0}, {2, 0, 0}, {2, 0, 3}};
  line->SetPositions(points);
  line->startWidth = line->endWidth = 0.5f;
  line->transform().SetPosition({10, 1, 0});
  line->transform().SetEulerAngles({0, 90, 0});  // local +x becomes world -z

  ExpectNear(line->WorldPosition(1), {2, 0, 0}, "world space ignores the object");
  line->useWorldSpace = false;
  ExpectNear(line->WorldPosition(0), {10, 1, 0}, "local origin");
  ExpectNear(line->WorldPosition(1), {10, 1, -2}, "local +x");
  // The turn takes local +z to world +x, so (2, 0, 3) becomes (3, 0, -2), and adding the position
  // (10, 1, 0) gives (13, 1, -2).
  ExpectNear(line->WorldPosition(2), {13, 1, -2}, "local +z");
  const Bounds b = line->bounds();
  // The points span x 10 to 13, y 1 and z -2 to 0; half of the 0.5 width is then added on every
  // side, y included.
  ExpectNear(b.min, {10 - 0.25f, 1 - 0.25f, -2.25f}, "bounds with half the width round");
  ExpectNear(b.max, {13.25f, 1.25f, 0.25f}, "bounds");
}

TEST_F(LineRendererTest, CountsAndIndicesOutOfRangeLeaveThePointsAlone) {
  auto* line = Make<LineRenderer>("Line");
  const Bounds empty = line->bounds();
  EXPECT_EQ(empty.size(), Vector3(0)) << "nothing to draw";
  line->SetPositionCount(2);
  line->SetPosition(1, {1, 2, 3});
  // Two points leave 0 and 1 as the valid indices. Had this write been kept, point 2 would read as
  // nines after the count grows to 3.
  line->SetPosition(2, {9, 9, 9});
  line->SetPosition(-1, {9, 9, 9});
  line->SetPositionCount(3);
  ASSERT_EQ(line->positionCount(), 3);
  EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3)) << "growing keeps the first points";
  EXPECT_EQ(line->GetPosition(2), Vector3(0)) << "new points at the origin";
  EXPECT_EQ(line->GetPosition(7), Vector3(0));
  line->SetPositionCount(-4);
  EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(LineRendererTest, WidthAndColourRunFromStartToEnd) {
  auto* line = Make<LineRenderer>("Line");
  line->startWidth = 1;
  line->endWidth = 0.2f;
  line->startColor = {1, 0, 0, 1};
  line->endColor = {0, 0, 1, 0};
  EXPECT_FLOAT_EQ(line->WidthAt(0), 1);
  // Halfway from 1 to 0.2 is 1 - 0.8 * 0.5 = 0.6.
  EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.6f);
  EXPECT_FLOAT_EQ(line->WidthAt(1), 0.2f);
  const Color mid = line->ColorAt(0.25f);
  EXPECT_FLOAT_EQ(mid.r, 0.75f);
  EXPECT_FLOAT_EQ(mid.b, 0.25f);
  EXPECT_FLOAT_EQ(mid.a, 0.75f);
}

}  // namespace
}  // namespace engine::test
