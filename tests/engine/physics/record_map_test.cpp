/*
 * Checks that a key finds its own record or nothing, through erasing, moving and slot reuse.
 */
#include "engine/physics/record_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace engine::physics_detail {
namespace {

TEST(RecordMapTest, KeysOutliveTheirRecordsWithoutFindingOthers) {
  RecordMap<std::string> map;
  const HandleId a = map.Insert("a"), b = map.Insert("b"), c = map.Insert("c");
  // Erasing "a" must leave the keys of "b" and "c" working, although a record changes place.
  map.Erase(a);  // the last record moves into the gap
  EXPECT_EQ(map.Find(a), nullptr);
  ASSERT_NE(map.Find(c), nullptr);
  EXPECT_EQ(*map.Find(c), "c");
  EXPECT_EQ(*map.Find(b), "b");

  const HandleId d = map.Insert("d");
  EXPECT_EQ(d.index, a.index) << "the freed slot is reused";
  // Keys a and d share an index, so only the generation keeps the old key from reaching the new
  // record.
  EXPECT_EQ(map.Find(a), nullptr) << "under a new generation";
  EXPECT_EQ(*map.Find(d), "d");
  map.Erase(a);  // stale: erases nothing
  EXPECT_EQ(map.size(), 3u);

  std::string all;
  for (const std::string& s : map) all += s;
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, "bcd");
  for (HandleId k : {b, c, d}) map.Erase(k);
  EXPECT_EQ(map.size(), 0u);
  EXPECT_EQ(map.Find(HandleId{}), nullptr) << "the empty key never finds anything";
}

}  // namespace
}  // namespace engine::physics_detail
