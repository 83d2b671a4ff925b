/*
 * Defines the tone generator in a header because each envelope lambda has its own type and needs
 * its own instantiation.
 */
#pragma once
#include <cmath>

namespace soundgen {

template <class Envelope>
void AddGlide(Buffer& out, double start, double seconds, Wave wave, double from, double to,
              float gain, Envelope envelope, bool wrap) {
  const auto first = static_cast<long>(start * kRate);
  const auto count = static_cast<long>(seconds * kRate);
  const auto size = static_cast<long>(out.size());
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    long at = first + i;
    if (wrap) at %= size;
    // Without wrap, samples outside the buffer are dropped.
    if (at < 0 || at >= size) continue;
    const double t = static_cast<double>(i) / kRate;
    // Equal ratios in equal times: 280 to 760 Hz passes about 461 Hz halfway. Neither end may be
    // zero.
    const double f = from * std::pow(to / from, t / seconds);
    out[static_cast<size_t>(at)] += gain * envelope(t) * Oscillate(wave, phase);
    phase += f / kRate;
    phase -= std::floor(phase);
  }
}

}  // namespace soundgen
