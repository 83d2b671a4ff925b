/*
 * Reduces the collected per-frame samples to one text line, with percentiles taken by nearest rank
 * and peak memory read from the operating system.
 */
#include "engine/host/frame_stats.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>

namespace engine {

double FrameStats::Percentile(const std::vector<double>& samples, double p) {
  if (samples.empty()) return 0;
  std::vector<double> sorted = samples;
  std::sort(sorted.begin(), sorted.end());
  // Five samples with p = 50 give 2.5, rounded up to rank 3, so index 2. The clamp below lifts the
  // rank 0 of p = 0 to 1, so the subtraction cannot wrap.
  const double rank = std::ceil(p / 100.0 * static_cast<double>(sorted.size()));
  const size_t i =
      static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(sorted.size()))) - 1;
  return sorted[i];
}

double FrameStats::PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

std::string FrameStats::Line() const {
  std::string line =
      fmt::format("stats: frames={} frame_ms_median={:.3f} frame_ms_p99={:.3f} peak_rss_mb={:.1f}",
                  frames(), Percentile(50), Percentile(99), PeakRssMb());
  if (!renderMs_.empty())
    line += fmt::format(" render_ms_median={:.3f} draw_calls={:.0f}", Percentile(renderMs_, 50),
                        Percentile(drawCalls_, 50));
  return line;
}

}  // namespace engine
