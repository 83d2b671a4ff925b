/*
 * Checks the table of layer names, which belongs to the current engine although the functions are
 * static.
 */
#include "engine/core/layers.h"

#include "engine/core/engine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LayersTest, NamesAndMasks) {
  Engine engine;
  EXPECT_EQ(Layers::NameToLayer("Water"), 4);
  EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
  EXPECT_TRUE(Layers::SetName(9, "Climbable"));
  EXPECT_FALSE(Layers::SetName(10, "Climbable")) << "one layer per name";
  // Layers are bits of a 32-bit mask, so 31 is the last index.
  EXPECT_FALSE(Layers::SetName(32, "Out"));
  EXPECT_EQ(Layers::LayerToName(9), "Climbable");
  // An unknown name adds no bit: 1 for layer 0 plus 512 for layer 9 gives 513.
  EXPECT_EQ(Layers::GetMask({"Default", "Climbable", "Nope"}), (1u << 0) | (1u << 9));
}

TEST(LayersTest, EachEngineNamesItsOwnLayers) {
  Engine first;
  ASSERT_TRUE(Layers::SetName(9, "Climbable"));
  {
    Engine second;
    EXPECT_EQ(Layers::NameToLayer("Climbable"), -1) << "a fresh engine has the built-in names only";
    EXPECT_EQ(Layers::NameToLayer("Water"), 4);
    EXPECT_TRUE(Layers::SetName(10, "Climbable"));
  }
  EXPECT_EQ(Layers::NameToLayer("Climbable"), 9);
}

}  // namespace
}  // namespace engine
