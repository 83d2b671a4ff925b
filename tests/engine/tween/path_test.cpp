#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/tween/tween_path.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

constexpr double kQuarter = 0.25;

TEST(TweenPathTest, LinearPathIsWalkedByDistance) {
  const TweenPath p({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, PathType::Linear, false, 10);
  EXPECT_FLOAT_EQ(p.length(), 7.0f);
  EXPECT_FLOAT_EQ(p.waypointDistance(1), 3.0f);
  ExpectNear(p.PointAt(5), {3, 2, 0});
  ExpectNear(p.PointAt(-1), {0, 0, 0});
  ExpectNear(p.PointAt(100), {3, 4, 0});
  // A waypoint belongs to the segment it starts: standing on it, you face the next point.
  ExpectNear(p.DirectionAt(3), {0, 1, 0});
  ExpectNear(p.DirectionAt(1), {1, 0, 0});
  ExpectNear(p.DirectionAt(7), {0, 1, 0});

  const TweenPath square({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, PathType::Linear, true, 10);
  EXPECT_EQ(square.waypointCount(), 5u);
  EXPECT_FLOAT_EQ(square.length(), 4.0f);
  ExpectNear(square.PointAt(3.5f), {0, 0, 0.5f});

  const TweenPath single({{2, 2, 2}}, PathType::CatmullRom, true, 10);
  EXPECT_EQ(single.length(), 0);
  ExpectNear(single.PointAt(1), {2, 2, 2});
  ExpectNear(single.DirectionAt(0), {0, 0, 0});
}

TEST(TweenPathTest, CurveRunsThroughEveryWaypointAtAnEvenPace) {
  const std::vector<Vector3> points = {{0, 0, 0}, {2, 0, 1}, {3, 1, 4}, {6, 0, 4}};
  for (bool closed : {false, true}) {
    const TweenPath p(points, PathType::CatmullRom, closed, 20);
    const TweenPath straight(points, PathType::Linear, closed, 1);
    EXPECT_GE(p.length(), straight.length() - 1e-4f);
    for (size_t i = 0; i < p.waypointCount(); ++i)
      ExpectNear(p.PointAt(p.waypointDistance(i)), p.waypoint(i), 1e-3f);
    // The tangent follows the curve: it points from a sample towards the next one.
    const float d = p.length() * 0.4f;
    const Vector3 ahead = glm::normalize(p.PointAt(d + 0.01f) - p.PointAt(d));
    EXPECT_GT(glm::dot(p.DirectionAt(d), ahead), 0.999f);
  }
  // Equal steps of distance give nearly equal chords on a gentle curve whose segments differ a
  // lot in length: the arc-length table evens out the curve parameter.
  const TweenPath wave({{0, 0, 0}, {1, 0, 0.5f}, {6, 0, 0}, {7, 0, 0.5f}}, PathType::CatmullRom,
                       false, 10);
  float shortest = 1e9f, longest = 0;
  const int steps = 200;
  for (int k = 0; k < steps; ++k) {
    const float d0 = wave.length() * static_cast<float>(k) / steps;
    const float d1 = wave.length() * static_cast<float>(k + 1) / steps;
    const float chord = glm::distance(wave.PointAt(d0), wave.PointAt(d1));
    shortest = std::min(shortest, chord);
    longest = std::max(longest, chord);
  }
  EXPECT_LT(longest / shortest, 1.02f);
}

class PathTweenTest : public TweenTest {
 protected:
  // Segments of 1, 2 and 1: at 4 units per second and quarter-second frames every waypoint is
  // reached exactly on a frame.
  const std::vector<Vector3> points = {{0, 0, 0}, {1, 0, 0}, {1, 0, 2}, {1, 1, 2}};
};

TEST_F(PathTweenTest, LinearPathVisitsItsPointsInOrderReportingEachOnce) {
  std::vector<int> reached;
  std::vector<Vector3> where;
  Tween t = tweens.Path(tr, points, 4.0f)
                .SetSpeedBased()
                .SetEase(Ease::Linear)
                .OnWaypointChange([&](int i) {
                  reached.push_back(i);
                  where.push_back(tr.position());
                });
  Frames(1, kQuarter);
  EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
  Frames(3, kQuarter);
  // The first point is reported on the first frame, with the mover already on its way.
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
  for (size_t i = 1; i < where.size(); ++i) ExpectNear(where[i], points[i]);
  EXPECT_EQ(tr.position(), points.back());
  EXPECT_FALSE(t.IsActive());
}

struct WaypointCase {
  LoopType type;
  int loops;
  std::vector<int> expected;
};

class PathLoopTest : public PathTweenTest, public ::testing::WithParamInterface<WaypointCase> {};

TEST_P(PathLoopTest, LoopsReportEachArrival) {
  std::vector<int> reached;
  tweens.Path(tr, points, 1.0f)
      .SetEase(Ease::Linear)
      .SetLoops(GetParam().loops, GetParam().type)
      .OnWaypointChange([&](int i) { reached.push_back(i); });
  Frames(20, kQuarter);
  EXPECT_EQ(reached, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, PathLoopTest,
    ::testing::Values(WaypointCase{LoopType::Restart, 2, {0, 1, 2, 3, 0, 1, 2, 3}},
                      WaypointCase{LoopType::Yoyo, 3, {0, 1, 2, 3, 2, 1, 0, 1, 2, 3}}));

TEST_F(PathTweenTest, OrientationFacesTheNextPointOrTurnsOnlyAboutUp) {
  GameObject* flat = GameObject::Create("flat");
  PathOptions look;
  look.orientation = PathOrientation::Forward;
  PathOptions yaw;
  yaw.orientation = PathOrientation::Yaw;
  // Out along +x, then +z, then up and over: 1, 2, then a climb of (0, 1, 1), 4.41 units in all
  // at one unit per second.
  const std::vector<Vector3> climb = {{0, 0, 0}, {1, 0, 0}, {1, 0, 2}, {1, 1, 3}};
  tweens.Path(tr, climb, 1.0f, look)
      .SetSpeedBased()
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo);
  tweens.Path(flat->transform(), climb, 1.0f, yaw).SetSpeedBased().SetEase(Ease::Linear);
  Frames(2, kQuarter);  // 0.5 s
  ExpectNear(tr.forward(), {1, 0, 0});
  ExpectNear(flat->transform().forward(), {1, 0, 0});
  Frames(6, kQuarter);  // 2 s
  ExpectNear(tr.forward(), {0, 0, 1});
  Frames(6, kQuarter);  // 3.5 s
  ExpectNear(tr.forward(), glm::normalize(Vector3(0, 1, 1)));
  ExpectNear(flat->transform().forward(), {0, 0, 1});  // level while climbing
  // On the way back it faces where it is going: at 6.5 s it is back on the middle segment.
  Frames(12, kQuarter);
  ExpectNear(tr.forward(), {0, 0, -1});
}

TEST_F(PathTweenTest, LocalClosedCurvedPathEndsWhereItBegan) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetPosition({10, 0, 0});
  GameObject* hand = GameObject::Create("hand", &parent->transform());
  PathOptions o;
  o.type = PathType::CatmullRom;
  o.closed = true;
  std::vector<int> reached;
  std::vector<Vector3> where;
  tweens.LocalPath(hand->transform(), {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}}, 1.0f, o)
      .SetEase(Ease::Linear)
      .OnWaypointChange([&](int i) {
        reached.push_back(i);
        where.push_back(hand->transform().localPosition());
      });
  Frames(2, kQuarter);
  ExpectNear(hand->transform().position() - hand->transform().localPosition(), {10, 0, 0});
  Frames(2, kQuarter);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));  // 3: back at the first point
  ExpectNear(hand->transform().localPosition(), {0, 0, 0});
}

}  // namespace
}  // namespace engine
