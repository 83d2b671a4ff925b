/*
 * Checks the kit's small helpers for text, colours, numbers, vectors, rotations, JSON and
 * identifiers, mainly by comparing results with values worked out by hand. Vectors that come from
 * floating-point work go through ExpectNear, while exact results are compared directly. The
 * helpers keep no state between calls except where random numbers or identifiers are drawn; those
 * tests create an Engine first, since both come from it.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "kit/color_extension.h"
#include "kit/identificator.h"
#include "kit/json_helper.h"
#include "kit/my_api_extention.h"
#include "kit/number_extension.h"
#include "kit/quaternion_extension.h"
#include "kit/string_extension.h"
#include "kit/vector2_extension.h"
#include "kit/vector3_extension.h"

namespace KeltoExtension {
namespace {

using engine::Color;
using engine::Vector3;

// Allows 1e-5 on each axis. A failure is reported at these lines rather than at the caller's, so
// what has to name the case.
void ExpectNear(const Vector3& got, const Vector3& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-5) << what;
  EXPECT_NEAR(got.y, want.y, 1e-5) << what;
  EXPECT_NEAR(got.z, want.z, 1e-5) << what;
}

TEST(StringExtensionTest, LoopAndFill) {
  using namespace StringExtension;
  // The fill helpers add one whole copy of the filler per missing character. "5" is 2 short of 3,
  // so "ab" goes in twice and the result is 5 long; only a one-character filler lands exactly on
  // the asked length. Text already long enough comes back unchanged.
  const struct {
    std::string got, want;
  } cases[] = {
      {Loop("ab", 3), "ababab"},
      {Loop("x", 0), ""},
      {Loop("x", -2), ""},
      {FillBefore("7", "0", 3), "007"},
      {FillBefore("1234", "0", 3), "1234"},
      {FillBefore("5", "ab", 3), "abab5"},
      {FillAfter("ab", "-", 4), "ab--"},
      {FillAfter("", "*", 2), "**"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(ColorExtensionTest, HexCodesRoundToBytes) {
  using namespace ColorExtension;
  EXPECT_EQ(ToHexaCode(Color(1, 0, 0, 1)), "#FF0000FF");
  // 0.5 × 255 = 127.5 rounds to 128, hex 80, and 0.25 × 255 = 63.75 rounds to 64, hex 40. The last
  // two channels lie outside 0 to 1 and end at FF and 00.
  EXPECT_EQ(ToHexaCode(Color(0.5f, 0.25f, 1.5f, -1)), "#8040FF00") << "rounded and clamped";
  EXPECT_EQ(ToHexaCodeRGB(Color(0, 1, 0, 0.5f)), "00FF00");
  const Color c = ToColor("#12AB9C80", Color::Black());
  EXPECT_EQ(ToHexaCode(c), "#12AB9C80");
  // Colours are equal if their bytes are: 0.999 × 255 = 254.7 still rounds to 255, but an alpha of
  // 0.99 gives 252 and so differs.
  EXPECT_TRUE(SameHexaCode(Color(1, 0, 0, 1), Color(0.999f, 0.001f, 0, 1)));
  EXPECT_FALSE(SameHexaCode(Color(1, 0, 0, 1), Color(1, 0, 0, 0.99f)));
}

TEST(NumberExtensionTest, RangesSizesAndAngles) {
  using namespace NumberExtension;
  // Both ends belong to the range.
  EXPECT_TRUE(InRange(5, 5, 7));
  EXPECT_TRUE(InRange(7.0f, 5.0f, 7.0f));
  EXPECT_FALSE(InRange(7.01f, 5.0f, 7.0f));

  const struct {
    int64_t bytes;
    // Sizes round up to whole units of 1048576 bytes, so a single byte counts as 1 and one byte
    // over a unit counts as 2.
    int mb;
  } sizes[] = {{0, 0}, {1, 1}, {1048576, 1}, {1048577, 2}, {10 * 1048576, 10}};
  for (const auto& s : sizes) EXPECT_EQ(GetMbSize(s.bytes), s.mb) << s.bytes;

  const struct {
    float a, b;
    // The sign of the shorter turn from a to b, after full circles are dropped: 350 to 10 is +20,
    // and 0 to 181 is -179. An exact half turn counts as positive whichever way it is written.
    int sign;
  } angles[] = {{10, 20, 1}, {20, 10, -1}, {350, 10, 1}, {10, 350, -1}, {30, 30, 0},
                {0, 360, 0}, {0, 180, 1},  {0, -180, 1}, {0, 181, -1},  {-720, 1, 1}};
  for (const auto& a : angles) EXPECT_EQ(CompareAngle(a.a, a.b), a.sign) << a.a << " -> " << a.b;
}

TEST(Vector3ExtensionTest, RoundsHalfToEven) {
  ExpectNear(Vector3Extension::Round({2.5f, 3.5f, -2.5f}, 0), {2, 4, -2}, "0 places");
  // 1.25 becomes 12.5 tenths, a tie that goes to the even 12. The tied inputs in this test are
  // exact in binary, so they really are ties and not values slightly to one side.
  ExpectNear(Vector3Extension::Round({1.25f, 0.375f, 1.2345f}, 1), {1.2f, 0.4f, 1.2f}, "1 place");
  ExpectNear(Vector3Extension::Round({0.125f, 0.375f, 7}, 2), {0.12f, 0.38f, 7}, "2 places");
}

TEST(Vector3ExtensionTest, LinesAndSegments) {
  using namespace Vector3Extension;
  const Vector3 a(0, 0, 0), b(10, 0, 0);
  ExpectNear(ClosestPointOnLineSegment({-5, 3, 0}, a, b), a, "before the start");
  ExpectNear(ClosestPointOnLineSegment({4, 3, 0}, a, b), {4, 0, 0}, "inside");
  ExpectNear(ClosestPointOnLineSegment({15, -3, 0}, a, b), b, "past the end");
  ExpectNear(GetProjectionPoint({15, -3, 2}, a, b), {15, 0, 0}, "a line is not clamped");
  // Both ends coincide, so there is no direction to project on; the start point comes back instead
  // of a division by zero.
  ExpectNear(GetProjectionPoint({1, 1, 1}, a, a), a, "degenerate line");
  ExpectNear(GetMiddlePoint(a, b), {5, 0, 0}, "middle");

  // Four pieces need five points, as both ends are included; the step is 10 / 4 = 2.5.
  const std::vector<Vector3> split = Split(a, b, 4);
  ASSERT_EQ(split.size(), 5u);
  ExpectNear(split[1], {2.5f, 0, 0}, "split");
  const Vector3 path[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
  const std::vector<Vector3> pieces = Split(path, 2);
  // Each of the two segments yields 3 points, and the corner (2, 0, 0) belongs to both: 3 + 3 - 1
  // = 5. Index 3 is therefore the middle of the second segment.
  ASSERT_EQ(pieces.size(), 5u) << "the shared corner once";
  ExpectNear(pieces[3], {2, 1, 0}, "second segment");
  EXPECT_FLOAT_EQ(TotalDistance(path), 4);
  EXPECT_FLOAT_EQ(TotalDistance(std::span(path, 1)), 0);
}

TEST(Vector3ExtensionTest, AnglesAreasAndRandomPoints) {
  engine::Engine engine;  // the random source and identifiers are an engine\'s
  using namespace Vector3Extension;
  // The two edges at -90 and +90 degrees come first, then the spaced directions. These start at
  // -90 and step by 180 / 2 = 90, giving -90 and 0, so the first edge appears twice. With a count
  // of 0 only the edges remain.
  const std::vector<Vector3> cone = GetConeDirections({0, 0, 1}, 90, 2);
  ASSERT_EQ(cone.size(), 4u);
  ExpectNear(cone[0], {-1, 0, 0}, "-angle");
  ExpectNear(cone[1], {1, 0, 0}, "+angle");
  ExpectNear(cone[2], {-1, 0, 0}, "first spaced");
  ExpectNear(cone[3], {0, 0, 1}, "second spaced");
  EXPECT_EQ(GetConeDirections({0, 0, 1}, 30, 0).size(), 2u);

  EXPECT_FLOAT_EQ(GetRightZAngle({0, 2, 0}), 90);
  // The angle is measured from +x in the xy plane, so the z of 5 plays no part.
  EXPECT_FLOAT_EQ(GetRightZAngle({-1, 0, 5}), 180);
  // The distance is exactly 5, and a point on the limit is still in range, unlike the rectangle's
  // border below.
  EXPECT_TRUE(IsInRange({0, 0, 0}, {3, 4, 0}, 5));
  EXPECT_FALSE(IsInRange({0, 0, 0}, {3, 4, 0}, 4.99f));
  // The last argument is the full size, so a size of 2 reaches 1 to either side of the centre.
  EXPECT_TRUE(IsInRect({0.9f, -0.9f, 0}, {0, 0, 0}, {2, 2, 2}));
  EXPECT_FALSE(IsInRect({1, 0, 0}, {0, 0, 0}, {2, 2, 2})) << "the border is outside";

  // A fixed seed makes the 200 draws repeatable. The second argument is the largest offset either
  // way on each axis, so a 0 there must leave y exactly as given.
  engine::Random::Shared().Seed(5);
  for (int i = 0; i < 200; ++i) {
    const Vector3 p = GetRandomInRange({10, 0, -10}, {1, 0, 2});
    ASSERT_LE(std::abs(p.x - 10), 1);
    ASSERT_EQ(p.y, 0);
    ASSERT_LE(std::abs(p.z + 10), 2);
  }

  const engine::Vector2 flat[] = {{1, 2}, {3, 4}};
  const std::vector<Vector3> eager = ToPoints(flat);
  const auto lazy = Vector2Extension::IEnumerableVector3(flat);
  EXPECT_EQ(eager, (std::vector<Vector3>{{1, 2, 0}, {3, 4, 0}}));
  EXPECT_EQ(std::vector<Vector3>(lazy.begin(), lazy.end()), eager);
}

TEST(QuaternionExtensionTest, LerpTakesTheShortArcAndClamps) {
  // The real part comes first, so this is the rotation that turns nothing.
  const engine::Quaternion from(1, 0, 0, 0);
  const engine::Quaternion quarter = engine::math::Euler({0, 90, 0});
  // -q is the same turn; a plain blend toward it would pass through a 180 degree flip.
  const engine::Quaternion half = QuaternionExtension::Lerp(from, -quarter, 0.5f);
  // Compares what the rotations do to a vector rather than their components, as q and -q differ in
  // every sign yet turn alike.
  ExpectNear(half * Vector3(0, 0, 1), engine::math::Euler({0, 45, 0}) * Vector3(0, 0, 1),
             "halfway");
  ExpectNear(QuaternionExtension::Lerp(from, quarter, 2) * Vector3(0, 0, 1), {1, 0, 0},
             "t clamped to 1");
  ExpectNear(QuaternionExtension::Lerp(from, quarter, -1) * Vector3(0, 0, 1), {0, 0, 1},
             "t clamped to 0");
}

TEST(SmallHelpersTest, CarriageReturnsJsonArraysAndIdentifiers) {
  engine::Engine engine;  // the random source and identifiers are an engine\'s
  EXPECT_EQ(MyAPIExtention::CheckCorrect("a\r\nb\r\n"), "a\nb\n");
  EXPECT_EQ(MyAPIExtention::CheckCorrect({}), "");

  EXPECT_EQ(JsonHelper::getJsonArray<int>("[1, 2, 3]"), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(JsonHelper::getJsonArray<std::string>("[]").empty());
  // Input cut off before the closing bracket throws; the numbers read so far are not handed back
  // as a shorter list.
  EXPECT_THROW(JsonHelper::getJsonArray<int>("[1, 2"), nlohmann::json::exception);

  Identificator id;
  // A new object has no identifier until ResetID is called.
  EXPECT_TRUE(id.UniqueID.empty());
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    id.ResetID();
    ASSERT_EQ(id.UniqueID.size(), 32u);
    ASSERT_EQ(id.UniqueID.find_first_not_of("0123456789abcdef"), std::string::npos) << id.UniqueID;
    seen.insert(id.UniqueID);
  }
  // The set drops repeats, so 100 entries mean that no two resets gave the same identifier.
  EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
}  // namespace KeltoExtension
