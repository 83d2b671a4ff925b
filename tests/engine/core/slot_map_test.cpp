/*
 * Checks the id rules of SlotMap: an id holds an index, a generation and an owner, and all three
 * must match for it to name a live slot. Slots are reused, so the generation is what keeps an old
 * id from reaching a new occupant.
 */
#include "engine/core/slot_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Declared but never defined; it serves only as a type argument.
struct TestTag;
using Map = SlotMap<std::string, TestTag>;
using Id = Map::Id;

TEST(SlotMapTest, AReleasedIdNeverNamesTheSlotsNextOccupant) {
  Map map;
  const Id first = map.Acquire();
  *map.Find(first) = "first";
  ASSERT_TRUE(map.Release(first));
  EXPECT_FALSE(map.Live(first));
  EXPECT_EQ(map.Find(first), nullptr);
  EXPECT_FALSE(map.Release(first)) << "a second release of the same id does nothing";

  const Id second = map.Acquire();
  EXPECT_EQ(second.index, first.index) << "the freed slot is reused before the map grows";
  EXPECT_NE(second.generation, first.generation);
  EXPECT_EQ(map.Find(first), nullptr);
  EXPECT_EQ(*map.Find(second), "first") << "a reused slot keeps its value for the owner to reset";
  EXPECT_EQ(map.liveCount(), 1u);
}

TEST(SlotMapTest, IdsOfAnotherMapOrNoneNameNothing) {
  Map a, b;
  const Id inA = a.Acquire();
  const Id inB = b.Acquire();
  ASSERT_EQ(inA.index, inB.index);
  ASSERT_EQ(inA.generation, inB.generation) << "every map starts its generations alike";
  EXPECT_FALSE(b.Live(inA));
  EXPECT_FALSE(b.Release(inA));
  EXPECT_TRUE(b.Live(inB));
  // In turn: the empty id, a correct index and generation with no owner, and an index past the
  // slots in use.
  for (const Id& id : {Id{}, Id{inA.index, inA.generation, 0}, Id{99, 1, inA.owner}})
    EXPECT_FALSE(a.Live(id)) << id.index << " " << id.generation << " " << id.owner;
  EXPECT_FALSE(Id{}) << "the empty id tests false";
}

// Retire kills the id at once but holds the slot back, and only Recycle makes the index available
// again.
TEST(SlotMapTest, ARetiredSlotIsDeadButNotReusedUntilRecycled) {
  Map map;
  const Id id = map.Acquire();
  ASSERT_TRUE(map.Retire(id));
  EXPECT_FALSE(map.Live(id));
  EXPECT_FALSE(map.LiveAt(id.index));
  // The retired slot is the only one so far, so this Acquire has to open a new one.
  EXPECT_NE(map.Acquire().index, id.index) << "still in use by whoever retired it";
  map.Recycle(id.index);
  EXPECT_EQ(map.Acquire().index, id.index);
}

// A pointer from Find must stay good across 100 further acquires; storage that moved its elements
// when growing would fail here.
TEST(SlotMapTest, ChunkedSlotsStayPutWhileTheMapGrows) {
  SlotMap<int, TestTag, 2> map;
  const Id first = map.Acquire();
  int* const address = map.Find(first);
  std::vector<Id> more;
  for (int i = 0; i < 100; ++i) more.push_back(map.Acquire());
  EXPECT_EQ(map.Find(first), address);
  EXPECT_EQ(map.size(), 101u);
  for (uint32_t i = 0; i < map.size(); ++i) EXPECT_TRUE(map.LiveAt(i));
  // IdAt rebuilds the whole id from an index, generation and owner included.
  EXPECT_EQ(map.IdAt(more.back().index), more.back());
}

}  // namespace
}  // namespace engine
