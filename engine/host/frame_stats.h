#pragma once
// Frame-time figures for --stats: every frame's wall time, summarised at exit.
#include <string>
#include <vector>

namespace engine {

class FrameStats {
 public:
  explicit FrameStats(size_t expectedFrames = 0) {
    samples_.reserve(expectedFrames ? expectedFrames : 4096);
  }
  void Add(double ms) { samples_.push_back(ms); }
  size_t frames() const { return samples_.size(); }
  double Percentile(double p) const;  // nearest-rank, p in [0, 100]
  // "stats: frames=N frame_ms_median=X frame_ms_p99=Y peak_rss_mb=Z"
  std::string Line() const;
  static double PeakRssMb();

 private:
  std::vector<double> samples_;
};

}  // namespace engine
