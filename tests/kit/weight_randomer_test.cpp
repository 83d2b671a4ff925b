/*
 * Checks two random pickers by counting what they hand out. Weighted draws are turned into
 * observed shares and compared with the expected ones, while the pop list is emptied cycle by
 * cycle and compared with its source regardless of order. Each test builds an engine and then
 * seeds the shared random source before it draws, so the draws repeat from run to run.
 */
#include "kit/weight_randomer.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "kit/unique_pop_list.h"

namespace KeltoExtension {
namespace {

// Items double as indexes here, so the picker may hold only the ints 0 to entries - 1. Each draw
// adds 1/draws, which makes the shares sum to about 1.
std::vector<double> Shares(const WeightRandomer<int>& picker, size_t entries, int draws) {
  std::vector<double> shares(entries, 0);
  for (int i = 0; i < draws; ++i)
    shares[static_cast<size_t>(picker.GetRandomItem())] += 1.0 / draws;
  return shares;
}

TEST(WeightRandomerTest, PicksInProportionToPositiveWeights) {
  engine::Engine engine;  // the random source and identifiers are an engine\'s
  const struct {
    std::vector<int> weights;
    std::vector<double> shares;
  } cases[] = {
      {{1, 1}, {0.5, 0.5}},
      {{3, 0, 1}, {0.75, 0, 0.25}},
      {{0, 0, 0}, {1 / 3.0, 1 / 3.0, 1 / 3.0}},  // nothing positive: uniform over all
      {{-2, 1, 1}, {0, 0.5, 0.5}},
      {{0, -1}, {0.5, 0.5}},
      {{1000000000, 1000000000, 2000000000}, {0.25, 0.25, 0.5}},  // sums past 32 bits
  };
  engine::Random::Shared().Seed(42);
  for (const auto& c : cases) {
    WeightRandomer<int> picker;
    for (size_t i = 0; i < c.weights.size(); ++i) picker.AddItem(static_cast<int>(i), c.weights[i]);
    const std::vector<double> got = Shares(picker, c.weights.size(), 20000);
    for (size_t i = 0; i < got.size(); ++i) {
      // A share of zero is compared exactly: a single stray pick in 20000 adds 0.00005, which the
      // 0.02 tolerance would let through.
      if (c.shares[i] == 0)
        EXPECT_EQ(got[i], 0) << "entry " << i << " must never be picked";
      else
        EXPECT_NEAR(got[i], c.shares[i], 0.02) << "entry " << i;
    }
  }
}

TEST(WeightRandomerTest, SameDataTwiceIsTwoEntries) {
  engine::Engine engine;  // the random source and identifiers are an engine\'s
  engine::Random::Shared().Seed(3);
  WeightRandomer<std::string> picker;
  picker.AddItem("a", 1);
  picker.AddItem("a", 1);
  picker.AddItem("b", 2);
  ASSERT_EQ(picker.items().size(), 3u);
  int a = 0;
  for (int i = 0; i < 10000; ++i) a += picker.GetRandomItem() == "a" ? 1 : 0;
  EXPECT_NEAR(a / 10000.0, 0.5, 0.02);
}

bool IsPermutation(std::vector<int> got, std::vector<int> of) {
  std::ranges::sort(got);
  std::ranges::sort(of);
  return got == of;
}

TEST(UniquePopListTest, EachCycleHandsOutEveryElementOnce) {
  engine::Engine engine;  // the random source and identifiers are an engine\'s
  engine::Random::Shared().Seed(9);
  const std::vector<int> source{1, 2, 3};
  UniquePopList<int> bag(source);
  std::map<std::vector<int>, int> orders;
  for (int cycle = 0; cycle < 60; ++cycle) {
    // A braced list evaluates left to right, so run keeps the order of the pops.
    std::vector<int> run{bag.Pop(), bag.Pop(), bag.Pop()};
    ASSERT_TRUE(IsPermutation(run, source)) << "cycle " << cycle;
    ++orders[run];
  }
  EXPECT_EQ(orders.size(), 6u) << "every order turns up";
}

TEST(UniquePopListTest, SourceChangesShowFromTheNextCycle) {
  engine::Engine engine;  // the random source and identifiers are an engine\'s
  engine::Random::Shared().Seed(9);
  std::vector<int> source{1, 2, 3};
  UniquePopList<int> bag(source);
  std::vector<int> run{bag.Pop()};
  // The cycle began with the pop above, so the 4 waits until 1, 2 and 3 are used up.
  source.push_back(4);
  run.push_back(bag.Pop());
  run.push_back(bag.Pop());
  EXPECT_TRUE(IsPermutation(run, {1, 2, 3}));
  run = {bag.Pop(), bag.Pop(), bag.Pop(), bag.Pop()};
  EXPECT_TRUE(IsPermutation(run, {1, 2, 3, 4}));

  const std::vector<int> other{7, 8};
  // Opens a cycle over four elements and leaves three unpopped, which SetSource must drop.
  bag.Pop();
  bag.SetSource(other);
  run = {bag.Pop(), bag.Pop()};
  EXPECT_TRUE(IsPermutation(run, other)) << "a new source starts a new cycle at once";
}

}  // namespace
}  // namespace KeltoExtension
