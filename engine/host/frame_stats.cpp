/*
 * Sorts frame times, render times and draw calls into histograms and reads percentiles back from
 * them for one line of text. Times go in as whole microseconds and come out as milliseconds.
 */
#include "engine/host/frame_stats.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

void UnitHistogram::Add(uint64_t units) {
  units = std::min(units, (uint64_t{1} << kMaxBits) - 1);
  // The shift leaves at most nine significant bits: 1000 has ten, so shift is 1 and the bin is 256
  // + 500 = 756. 1001 lands there too.
  const int shift = std::max(0, static_cast<int>(std::bit_width(units)) - 1 - kSubBits);
  ++bins_[(static_cast<size_t>(shift) << kSubBits) + (units >> shift)];
  ++count_;
}

uint64_t UnitHistogram::Percentile(double p) const {
  if (count_ == 0) return 0;
  // Five values at p = 50 give 2.5, so the third smallest. The minimum of 1 below makes p = 0 the
  // smallest value.
  const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(count_));
  const uint64_t want = std::max<uint64_t>(1, static_cast<uint64_t>(rank));
  uint64_t seen = 0;
  for (size_t i = 0; i < bins_.size(); ++i) {
    seen += bins_[i];
    if (seen < want) continue;
    // Bin i of octave `shift` holds [mantissa << shift, (mantissa + 1) << shift).
    const size_t shift = i < (size_t{2} << kSubBits) ? 0 : (i >> kSubBits) - 1;
    // Undoes Add: bin 756 has shift 1, and 500 << 1 gives 1000.
    return static_cast<uint64_t>(i - (shift << kSubBits)) << shift;
  }
  return (uint64_t{1} << kMaxBits) - 1;  // not reached: the bins hold count_ values
}

uint64_t FrameStats::Micros(double ms) {
  // NaN and negative times (a clock stepping back) count as 0.
  return ms > 0 ? static_cast<uint64_t>(std::llround(std::min(ms * 1000, 1e18))) : 0;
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
  if (renderUs_.count() > 0)
    line += fmt::format(" render_ms_median={:.3f} draw_calls={}",
                        static_cast<double>(renderUs_.Percentile(50)) / 1000,
                        drawCalls_.Percentile(50));
  return line;
}

}  // namespace engine
