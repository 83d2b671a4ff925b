/*
 * Mixes voices into one interleaved stereo block. MixVoices clears the output, then gives each
 * playable voice to Add, which resamples and sums it, or to Skip when both its gains are zero.
 * Both move the same cursor and set finished, so a voice that was silent for a while comes back at
 * the right place. Clamping waits for the full sum, since voices may cancel each other out.
 */
#include "engine/audio/audio_mix.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Moves the cursor without producing sound (silent voices still keep time).
void Skip(MixVoice& v, size_t outFrames) {
  v.cursor += v.step * static_cast<double>(outFrames);
  const double length = static_cast<double>(v.frames);
  if (v.cursor < length) return;
  if (v.loop) {
    v.cursor = std::fmod(v.cursor, length);
  } else {
    v.cursor = length;
    v.finished = true;
  }
}

void Add(MixVoice& v, float left, float right, float* out, size_t outFrames) {
  const double length = static_cast<double>(v.frames);
  const size_t stride = static_cast<size_t>(v.channels);
  const bool stereo = v.channels >= 2;
  // The cursor may come in at or past the end; Skip with zero frames wraps or finishes it before a
  // sample is read.
  if (v.cursor >= length) {
    Skip(v, 0);
    if (v.finished) return;
  }
  for (size_t i = 0; i < outFrames; ++i) {
    const size_t a = static_cast<size_t>(v.cursor);
    // The last frame blends into the first when looping, else holds.
    const size_t b = a + 1 < v.frames ? a + 1 : (v.loop ? 0 : a);
    // Cursor 2.25 gives a = 2 and t = 0.25: three quarters of frame 2 plus a quarter of frame 3.
    const float t = static_cast<float>(v.cursor - static_cast<double>(a));
    const float* fa = v.samples + a * stride;
    const float* fb = v.samples + b * stride;
    const float l = fa[0] + (fb[0] - fa[0]) * t;
    const float r = stereo ? fa[1] + (fb[1] - fa[1]) * t : l;
    out[2 * i] += l * left;
    out[2 * i + 1] += r * right;
    v.cursor += v.step;
    if (v.cursor >= length) {
      if (!v.loop) {
        v.finished = true;
        return;
      }
      // A step longer than the clip can pass the end more than once, so one subtraction is not
      // enough: length 4 and cursor 9.5 give 1.5.
      v.cursor = std::fmod(v.cursor, length);
    }
  }
}

}  // namespace

void MixVoices(std::span<MixVoice> voices, std::span<const float> groupGains,
               std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  const size_t outFrames = out.size() / 2;
  for (MixVoice& v : voices) {
    if (v.finished || v.paused || !v.samples || v.frames == 0 || v.channels < 1) continue;
    const float group = v.group >= 0 && static_cast<size_t>(v.group) < groupGains.size()
                            ? groupGains[static_cast<size_t>(v.group)]
                            : 1.0f;
    const float left = v.gain[0] * group, right = v.gain[1] * group;
    if (left == 0 && right == 0)
      Skip(v, outFrames);
    else
      Add(v, left, right, out.data(), outFrames);
  }
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

}  // namespace engine
