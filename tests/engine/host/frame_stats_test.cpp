#include "engine/host/frame_stats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {
namespace {

// "stats: a=1 b=2" as [(a, 1), (b, 2)], or nothing when it does not start so.
std::vector<std::pair<std::string, std::string>> Fields(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  std::vector<std::pair<std::string, std::string>> out;
  if (!(in >> word) || word != "stats:") return out;
  while (in >> word) {
    const size_t eq = word.find('=');
    // A word without '=' becomes a key with an empty value, as substr(0, npos) takes the whole
    // word.
    out.emplace_back(word.substr(0, eq), eq == std::string::npos ? "" : word.substr(eq + 1));
  }
  return out;
}

std::vector<std::string> Keys(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : fields) keys.push_back(k);
  return keys;
}

TEST(FrameStatsTest, PercentilesAreNearestRank) {
  FrameStats stats;
  for (double ms : {0.5, 0.1, 0.4, 0.2, 0.3}) stats.Add(ms);
  const struct {
    double p, value;
  } cases[] = {{0, 0.1}, {20, 0.1}, {21, 0.2}, {50, 0.3}, {99, 0.5}, {100, 0.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(stats.Percentile(c.p), c.value) << c.p;
  EXPECT_EQ(FrameStats().Percentile(50), 0);
}

// Every octave's edges and middles, up to the top: exact below 512, within one bin above.
TEST(FrameStatsTest, HistogramKeepsEachValueWithinItsBin) {
  std::vector<uint64_t> values;
  for (uint64_t v = 0; v < 600; ++v) values.push_back(v);
  for (int bit = 9; bit < 40; ++bit)
    for (uint64_t v : {(uint64_t{1} << bit) - 1, uint64_t{1} << bit, (uint64_t{1} << bit) + 1,
                       (uint64_t{3} << bit) / 2 + 7})
      values.push_back(v);
  for (const uint64_t v : values) {
    UnitHistogram h;
    h.Add(v);
    const uint64_t got = h.Percentile(50);
    if (v < 512) {
      EXPECT_EQ(got, v);
    } else {
      EXPECT_LE(got, v) << v;
      EXPECT_GE(static_cast<double>(got), static_cast<double>(v) * (1 - 1.0 / 256)) << v;
    }
  }
  UnitHistogram top;
  top.Add(uint64_t{1} << 40);
  top.Add(UINT64_MAX);
  EXPECT_EQ(top.count(), 2u);
  EXPECT_GE(top.Percentile(100), (uint64_t{1} << 40) - (uint64_t{1} << 32));
}

// Most frames fast and a few slow, as a steady run with hitches gives; the ranks of a sorted
// list are what the histogram must answer.
TEST(FrameStatsTest, LongRunsKeepTheirMedianAndTail) {
  FrameStats stats;
  for (int i = 0; i < 100000; ++i) stats.Add(i % 100 < 98 ? 0.051 : i % 100 == 98 ? 16.0 : 30.0);
  EXPECT_EQ(stats.frames(), 100000u);
  EXPECT_DOUBLE_EQ(stats.Percentile(50), 0.051);
  EXPECT_DOUBLE_EQ(stats.Percentile(98), 0.051);
  EXPECT_NEAR(stats.Percentile(99), 16.0, 16.0 / 256);
  EXPECT_NEAR(stats.Percentile(100), 30.0, 30.0 / 256);

  // A clock that stepped back, an unreadable time and an absurd one count, at the ends.
  FrameStats odd;
  for (double ms : {-3.0, std::nan(""), 1e300}) odd.Add(ms);
  EXPECT_EQ(odd.frames(), 3u);
  EXPECT_EQ(odd.Percentile(0), 0);
  EXPECT_GT(odd.Percentile(100), 1e9);
}

TEST(FrameStatsTest, RenderFiguresJoinTheLineOnlyWhenRendering) {
  FrameStats stats;
  stats.Add(2);
  stats.Add(4);
  auto fields = Fields(stats.Line());
  EXPECT_EQ(Keys(fields),
            (std::vector<std::string>{"frames", "frame_ms_median", "frame_ms_p99", "peak_rss_mb"}))
      << stats.Line();
  // Nearest rank takes the lower of two samples, so the median is 2 and not the mean 3.
  EXPECT_EQ(fields[1].second, "2.000");

  stats.AddRender(1.5, 40);
  stats.AddRender(0.5, 12);
  stats.AddRender(9.0, 41);
  fields = Fields(stats.Line());
  ASSERT_EQ(fields.size(), 6u) << stats.Line();
  // The middle of 0.5, 1.5 and 9.0; the draw calls below are likewise the middle of 12, 40 and 41.
  EXPECT_EQ(fields[4], std::make_pair(std::string("render_ms_median"), std::string("1.500")));
  EXPECT_EQ(fields[5], std::make_pair(std::string("draw_calls"), std::string("40")));
}

}  // namespace
}  // namespace engine::test
