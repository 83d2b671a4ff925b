/*
 * Checks the list helpers on small lists: what they give for empty input, how they clamp, pop,
 * remove and shuffle, and how they convert to queues, key sets and reversed views. The random
 * cases draw from one shared source, which the fixture reseeds for each test. Their checks are on
 * properties of the result, such as being a permutation of the source, or on what many rounds add
 * up to, so they do not depend on a particular draw. The last test measures the odds of the random
 * Bool helper.
 */
#include "kit/list_extension.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

#include <algorithm>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "kit/queue_extension.h"
#include "kit/random_extension.h"

namespace KeltoExtension {
namespace {

namespace L = ListExtension;
using Ints = std::vector<int>;

class ListExtensionTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the engine already exists when the shared source
  // is seeded. A new fixture is made for each test, so the order of the tests does not change the
  // draws.
  ListExtensionTest() { engine::Random::Shared().Seed(11); }
  engine::Engine engine_;  // the random source is an engine's
};

// Takes both lists by value to sort copies. Equal sorted copies mean the same values the same
// number of times, so a repeated or lost element shows.
bool IsPermutationOf(Ints got, Ints of) {
  std::ranges::sort(got);
  std::ranges::sort(of);
  return got == of;
}

TEST_F(ListExtensionTest, EmptyListGivesTheEmptyValue) {
  Ints ints;
  EXPECT_EQ(L::RandomElement(ints), 0);
  EXPECT_EQ(L::GetElementClamp(ints, 3), 0);
  EXPECT_EQ(L::FirstElement(ints), 0);
  EXPECT_EQ(L::LastElement(ints), 0);
  EXPECT_EQ(L::PopFirstElement(ints), 0);
  EXPECT_EQ(L::PopLastElement(ints), 0);
  EXPECT_EQ(L::PopRandomElement(ints), 0);
  EXPECT_EQ(L::Remove(ints, [](int) { return true; }), 0);
  EXPECT_EQ(L::LastIndex(ints), -1);
  // Index 0 is not valid in an empty list, so the result alone does not show that there is nothing
  // to index; LastIndex does, with -1.
  EXPECT_EQ(L::RandomIndex(ints), 0);

  std::vector<engine::Vector3> points;
  EXPECT_EQ(L::FirstElement(points), engine::Vector3(0));
  EXPECT_EQ(L::PopRandomElement(points), engine::Vector3(0));
  std::vector<std::string*> pointers;
  EXPECT_EQ(L::LastElement(pointers), nullptr);
}

TEST_F(ListExtensionTest, ElementGettersAndPops) {
  const Ints list{10, 20, 30};
  const struct { int index, value; } clamps[] = {{-5, 10}, {0, 10}, {1, 20}, {2, 30}, {99, 30}};
  for (const auto& c : clamps) EXPECT_EQ(L::GetElementClamp(list, c.index), c.value) << c.index;
  EXPECT_EQ(L::FirstElement(list), 10);
  EXPECT_EQ(L::LastElement(list), 30);
  EXPECT_EQ(L::LastIndex(list), 2);

  Ints popped = list;
  EXPECT_EQ(L::PopFirstElement(popped), 10);
  EXPECT_EQ(L::PopLastElement(popped), 30);
  EXPECT_EQ(popped, Ints{20});

  // A random pop removes exactly the returned element and keeps the others in order.
  std::set<int> seen;
  for (int round = 0; round < 30; ++round) {
    Ints l{1, 2, 3, 4};
    const int v = L::PopRandomElement(l);
    seen.insert(v);
    Ints expected{1, 2, 3, 4};
    // The four values differ, so erasing by value takes out just the popped one. Comparing
    // unsorted also checks the order of the rest.
    std::erase(expected, v);
    ASSERT_EQ(l, expected);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(ListExtensionTest, RemoveTakesOnlyTheFirstMatch) {
  Ints list{1, 4, 6, 4};
  EXPECT_EQ(L::Remove(list, [](int v) { return v % 2 == 0; }), 4);
  EXPECT_EQ(list, (Ints{1, 6, 4}));
  EXPECT_TRUE(L::Contain(list, [](int v) { return v == 6; }));
  EXPECT_FALSE(L::Contain(list, [](int v) { return v > 6; }));
  EXPECT_EQ(L::Remove(list, [](int v) { return v > 6; }), 0);
  EXPECT_EQ(list.size(), 3u);
}

TEST_F(ListExtensionTest, RandomElementsDrawWithoutRepeatsPerRound) {
  const Ints list{1, 2, 3};
  for (int trial = 0; trial < 10; ++trial) {
    // Seven draws from three elements are two whole rounds of three and one extra draw. Without
    // repeats the count stops at the list's size.
    const Ints repeat = L::RandomElements(list, 7, true);
    ASSERT_EQ(repeat.size(), 7u);
    EXPECT_TRUE(IsPermutationOf({repeat.begin(), repeat.begin() + 3}, list));
    EXPECT_TRUE(IsPermutationOf({repeat.begin() + 3, repeat.begin() + 6}, list));

    const Ints once = L::RandomElements(list, 7, false);
    EXPECT_TRUE(IsPermutationOf(once, list));
    EXPECT_EQ(L::RandomElements(list, 2, false).size(), 2u);
  }
  EXPECT_TRUE(L::RandomElements(Ints{}, 4, true).empty());
  EXPECT_EQ(list, (Ints{1, 2, 3})) << "the source is left alone";
}

TEST_F(ListExtensionTest, MixIsAPermutationThatChangesOrder) {
  const Ints list{1, 2, 3, 4, 5, 6};
  bool reordered = false;
  for (int i = 0; i < 10; ++i) {
    const Ints mixed = L::Mix(list);
    ASSERT_TRUE(IsPermutationOf(mixed, list));
    reordered |= mixed != list;
  }
  EXPECT_TRUE(reordered);
}

TEST_F(ListExtensionTest, Conversions) {
  Ints list{1, 2, 3};
  L::Swap(list, 0, 2);
  EXPECT_EQ(list, (Ints{3, 2, 1}));
  L::Add(list, Ints{7, 8});
  EXPECT_EQ(list, (Ints{3, 2, 1, 7, 8}));
  EXPECT_EQ(L::ReverseList(list), (Ints{8, 7, 1, 2, 3}));
  const auto lazy = L::ReverseEnumerable(list);
  list[0] = 30;  // the view reads the list as it is when walked
  EXPECT_EQ(Ints(lazy.begin(), lazy.end()), (Ints{8, 7, 1, 2, 30}));

  std::queue<int> q = L::ToQueue(Ints{4, 5});
  QueueExtension::AddRange(q, Ints{6, 7});
  EXPECT_EQ(L::ValueList(q), (Ints{4, 5, 6, 7}));
  // Reading the values must not drain the queue, so all four are still there.
  EXPECT_EQ(q.size(), 4u);

  const std::map<std::string, int> dict{{"a", 1}, {"b", 2}};
  EXPECT_EQ(L::ValueList(dict), (Ints{1, 2}));
  EXPECT_EQ(L::KeyHashset(dict), (std::unordered_set<std::string>{"a", "b"}));
  EXPECT_EQ(L::Clone(list), list);
}

TEST_F(ListExtensionTest, ChanceRuleClampsTheRatio) {
  const struct {
    float ratio, lo, hi;
  } cases[] = {{0, 0, 0.002f}, {-1, 0, 0.002f}, {0.3f, 0.27f, 0.33f}, {1, 1, 1}, {5, 1, 1}};
  for (const auto& c : cases) {
    int hits = 0;
    const int n = 10000;
    for (int i = 0; i < n; ++i) hits += RandomExtension::Bool(c.ratio) ? 1 : 0;
    // At 0.3 the share of 10000 draws strays by about 0.005, so a band of 0.03 either way leaves
    // ample room.
    const float share = static_cast<float>(hits) / n;
    EXPECT_GE(share, c.lo) << c.ratio;
    EXPECT_LE(share, c.hi) << c.ratio;
  }
}

}  // namespace
}  // namespace KeltoExtension
