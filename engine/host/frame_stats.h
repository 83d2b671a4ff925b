#pragma once
// Frame-time figures for --stats: every frame's wall time, summarised at exit. A host that
// renders adds the renderer's time and draw calls too. The memory is fixed, however long the run.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Counts of whole units in bins: one a unit below 512, then 256 an octave, so a percentile is
// exact below 512 units and at most 0.4% low above. Values from 2^40 units count as 2^40 - 1.
class UnitHistogram {
 public:
  UnitHistogram() : bins_(kBins, 0) {}
  void Add(uint64_t units);
  uint64_t count() const { return count_; }
  // Nearest rank, p in [0, 100], as the lower edge of its bin; 0 for no values.
  uint64_t Percentile(double p) const;

 private:
  static constexpr int kSubBits = 8;
  static constexpr int kMaxBits = 40;
  static constexpr size_t kBins = static_cast<size_t>(kMaxBits - kSubBits + 1) << kSubBits;
  std::vector<uint64_t> bins_;
  uint64_t count_ = 0;
};

class FrameStats {
 public:
  void Add(double ms) { frameUs_.Add(Micros(ms)); }
  void AddRender(double ms, int drawCalls) {
    renderUs_.Add(Micros(ms));
    drawCalls_.Add(drawCalls > 0 ? static_cast<uint64_t>(drawCalls) : 0);
  }
  uint64_t frames() const { return frameUs_.count(); }
  // Of the frame times in ms, to the microsecond (see UnitHistogram).
  double Percentile(double p) const { return static_cast<double>(frameUs_.Percentile(p)) / 1000; }
  // "stats: frames=N frame_ms_median=X frame_ms_p99=Y peak_rss_mb=Z", then, when rendering,
  // " render_ms_median=R draw_calls=D" (D the median per frame).
  std::string Line() const;
  static double PeakRssMb();

 private:
  static uint64_t Micros(double ms);
  UnitHistogram frameUs_;
  UnitHistogram renderUs_;
  UnitHistogram drawCalls_;
};

}  // namespace engine
