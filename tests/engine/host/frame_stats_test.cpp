/*
 * Checks the percentile rule of FrameStats and the text line it prints. Fields splits that line
 * into key and value pairs, so the tests can check the order of the keys as well as the values.
 */
#include "engine/host/frame_stats.h"

#include <gtest/gtest.h>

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
  for (double ms : {5.0, 1.0, 4.0, 2.0, 3.0}) stats.Add(ms);
  // With five samples, 20 percent is rank 1, while 21 percent gives 1.05 and rounds up to rank 2.
  const struct {
    double p, value;
  } cases[] = {{0, 1}, {20, 1}, {21, 2}, {50, 3}, {99, 5}, {100, 5}};
  for (const auto& c : cases) EXPECT_EQ(stats.Percentile(c.p), c.value) << c.p;
  EXPECT_EQ(FrameStats().Percentile(50), 0);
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
