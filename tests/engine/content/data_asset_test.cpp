/*
 * Tests the identity and typing of loaded data records. Records named by path are compared by
 * pointer to show that each reference yields one shared object, and the loads counter in Item
 * shows how often OnLoaded ran. Records written inline are checked for their concrete type and for
 * sharing between copies of a template.
 */
#include <gtest/gtest.h>

#include "tests/engine/content/test_types.h"

namespace engine::test {
namespace {

using DataAssetTest = ContentTest;

TEST_F(DataAssetTest, LoadedOncePerPathAndSharedByEveryReference) {
  Shop* shop = content.Load<Shop>("Datas/Shop");
  EXPECT_EQ(content.Load<Shop>("Datas/Shop"), shop);
  EXPECT_EQ(shop->path(), "Datas/Shop");
  EXPECT_EQ(shop->typeName(), "Shop");

  Item* sword = content.Load<Item>("Datas/Sword");
  ASSERT_EQ(shop->items.size(), 3u);
  EXPECT_EQ(shop->items[0], sword) << "a path in a list goes through the cache";
  EXPECT_EQ(shop->featured, sword);
  EXPECT_EQ(sword->loads, 1) << "OnLoaded runs once, however many fields name the file";
  // Asking through the base type finds the same object, not a second one.
  EXPECT_EQ(content.Load<DataAsset>("Datas/Sword"), sword);
}

TEST_F(DataAssetTest, InlineRecordsTakeTheSubclassTheirTypeNames) {
  Shop* shop = content.Load<Shop>("Datas/Shop");
  ASSERT_EQ(shop->items.size(), 3u);
  // The list holds Item pointers, so the casts are what reveal the concrete type.
  auto* skin = dynamic_cast<Skin*>(shop->items[1]);
  auto* hat = dynamic_cast<Hat*>(shop->items[2]);
  ASSERT_NE(skin, nullptr);
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(skin->id, "red");
  EXPECT_EQ(skin->tint, Color(1, 0, 0, 1));
  EXPECT_EQ(hat->price, 5);
  EXPECT_FLOAT_EQ(hat->height, 0.5f);
  EXPECT_EQ(hat->loads, 1);
  // An inline record has no file of its own: its path is the owner's path, "#", then the JSON
  // pointer to it.
  EXPECT_EQ(skin->path(), "Datas/Shop#/items/1");
  EXPECT_EQ(shop->prefab.path, "Prefabs/Flag");
  EXPECT_EQ(shop->bestSkin, nullptr);
}

TEST_F(DataAssetTest, InlineRecordInATemplateIsSharedByItsCopies) {
  Kinds* a = content.Instantiate<Kinds>("Prefabs/Kinds");
  Kinds* b = content.Instantiate<Kinds>("Prefabs/Kinds");
  ASSERT_TRUE(a && b);
  ASSERT_NE(a->inlineItem, nullptr);
  // Each component is a separate copy, but the record it points at is not copied with it.
  EXPECT_EQ(a->inlineItem, b->inlineItem);
  EXPECT_EQ(a->inlineItem->loads, 1);
  EXPECT_EQ(a->item, content.Load<Item>("Datas/Sword"));
}

}  // namespace
}  // namespace engine::test
