/*
 * Checks that layer names resolve both ways, that a name belongs to one layer, and that unknown
 * names give -1 or add no mask bit.
 */
#include "engine/core/layers.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LayersTest, NamesAndMasks) {
  EXPECT_EQ(Layers::NameToLayer("Water"), 4);
  EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
  EXPECT_TRUE(Layers::SetName(9, "Climbable"));
  EXPECT_FALSE(Layers::SetName(10, "Climbable")) << "one layer per name";
  EXPECT_FALSE(Layers::SetName(32, "Out"));
  EXPECT_EQ(Layers::LayerToName(9), "Climbable");
  EXPECT_EQ(Layers::GetMask({"Default", "Climbable", "Nope"}), (1u << 0) | (1u << 9));
}

}  // namespace
}  // namespace engine
