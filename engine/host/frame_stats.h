#pragma once
// Frame-time figures for --stats: every frame's wall time, summarised at exit. A host that
// renders adds the renderer's time and draw calls too.
#include <string>
#include <vector>

namespace engine {

class FrameStats {
 public:
  explicit FrameStats(size_t expectedFrames = 0) {
    samples_.reserve(expectedFrames ? expectedFrames : 4096);
  }
  void Add(double ms) { samples_.push_back(ms); }
  void AddRender(double ms, int drawCalls) {
    if (renderMs_.empty()) {
      renderMs_.reserve(samples_.capacity());
      drawCalls_.reserve(samples_.capacity());
    }
    renderMs_.push_back(ms);
    drawCalls_.push_back(drawCalls);
  }
  size_t frames() const { return samples_.size(); }
  double Percentile(double p) const { return Percentile(samples_, p); }
  // Nearest-rank, p in [0, 100]; 0 for no samples.
  static double Percentile(const std::vector<double>& samples, double p);
  // "stats: frames=N frame_ms_median=X frame_ms_p99=Y peak_rss_mb=Z", then, when rendering,
  // " render_ms_median=R draw_calls=D" (D the median per frame).
  std::string Line() const;
  static double PeakRssMb();

 private:
  std::vector<double> samples_;
  std::vector<double> renderMs_;
  std::vector<double> drawCalls_;
};

}  // namespace engine
