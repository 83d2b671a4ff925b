/*
 * Pins down which meshes count as closed: solid primitives do, while flat ones and boxes damaged
 * in one way each do not.
 */
#include "engine/render/gl_mesh_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(IsClosedTest, TellsWatertightPrimitivesFromOpenOnes) {
  const struct {
    std::string name;
    Mesh mesh;
    bool closed;
  } cases[] = {
      {"box", primitives::Box(), true},
      {"sphere", primitives::Sphere(), true},
      {"coarse sphere", primitives::Sphere(5, 3), true},
      {"capsule", primitives::Capsule(), true},
      {"cylinder", primitives::Cylinder(), true},
      {"ramp", primitives::Ramp(), true},
      {"plane", primitives::Plane(), false},
      {"quad", primitives::Quad(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsClosed(c.mesh), c.closed) << c.name;
}

TEST(IsClosedTest, AHoleOrAFlippedFaceOpensIt) {
  Mesh holed = primitives::Box();
  // Three indices make one triangle; without it, its edges border a single face.
  holed.indices.resize(holed.indices.size() - 3);
  EXPECT_FALSE(IsClosed(holed));

  Mesh flipped = primitives::Box();
  // Swapping two corners reverses the triangle, so it runs along its edges in the same direction
  // as its neighbours do.
  std::swap(flipped.indices[0], flipped.indices[1]);
  EXPECT_FALSE(IsClosed(flipped)) << "a face wound against its neighbours";

  Mesh doubled = primitives::Box();
  // Copied first, because a vector's insert may not take a range from the vector itself.
  const std::vector<uint32_t> again = doubled.indices;
  doubled.indices.insert(doubled.indices.end(), again.begin(), again.end());
  EXPECT_FALSE(IsClosed(doubled)) << "two shells on the same edges";

  Mesh bad = primitives::Box();
  // Valid indices end at size - 1, so this is the first one out of range.
  bad.indices[0] = static_cast<uint32_t>(bad.positions.size());
  EXPECT_FALSE(IsClosed(bad)) << "an index past the vertices";
  EXPECT_FALSE(IsClosed(Mesh{}));
}

}  // namespace
}  // namespace engine
