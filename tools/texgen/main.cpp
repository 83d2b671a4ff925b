// Paints the tileable surfaces of the level objects (grass, dirt, stone, brick, wood, metal,
// water, ice, sand, snow, hazard stripes, a bevelled panel) and the checkpoint pad's rings, and
// writes them as RGBA PNGs:
//   texgen [DIR]   (default: content/Textures/Surfaces)
// Every surface is periodic over the tile, so a surface repeats without seams; the noise is
// hashed from the pixel lattice, so the same build writes the same bytes. Surfaces that
// materials tint (stone, metal, water, ice, panel) are kept light and nearly grey, so the
// material's colour still shows; the others carry their own colours.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"

namespace {

constexpr int kSize = 256;
constexpr float kTau = 6.2831853f;

struct Rgb {
  float r, g, b;
};
Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Times(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
Rgb Grey(float v) { return {v, v, v}; }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Smooth(float e0, float e1, float x) {
  const float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
float Frac(float v) { return v - std::floor(v); }
int Wrap(int i, int n) { return ((i % n) + n) % n; }

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
  uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ (seed + 1) * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  h *= 0x27d4eb2du;
  h ^= h >> 16;
  return h;
}
float Rand(int x, int y, uint32_t seed) {
  return static_cast<float>(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) &
                            0xFFFFFFu) /
         16777216.0f;
}

// Value noise on a lattice of px by py cells across the tile, wrapping at its edges.
float Noise(float u, float v, int px, int py, uint32_t seed) {
  const float x = u * static_cast<float>(px), y = v * static_cast<float>(py);
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
  const auto at = [&](int i, int j) { return Rand(Wrap(i, px), Wrap(j, py), seed); };
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * sx;
  const float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * sx;
  return top + (bottom - top) * sy;
}
float Noise(float u, float v, int period, uint32_t seed) { return Noise(u, v, period, period, seed); }

// Octaves of noise, each at twice the lattice of the one before; 0..1.
float Fbm(float u, float v, int period, int octaves, uint32_t seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += Noise(u, v, period, seed + static_cast<uint32_t>(o) * 101) * amp;
    norm += amp;
    amp *= 0.5f;
    period *= 2;
  }
  return sum / norm;
}

// Distances, in cells, to the nearest and second-nearest of one jittered point per cell of an
// n by n grid that wraps; `id` names the nearest point's cell.
struct Cells {
  float f1, f2;
  int id;
};
Cells Worley(float u, float v, int n, float jitter, uint32_t seed) {
  const float x = u * static_cast<float>(n), y = v * static_cast<float>(n);
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  Cells c{9, 9, 0};
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      const int cx = Wrap(ix + i, n), cy = Wrap(iy + j, n);
      const float qx = static_cast<float>(ix + i) + 0.5f + (Rand(cx, cy, seed) - 0.5f) * jitter;
      const float qy =
          static_cast<float>(iy + j) + 0.5f + (Rand(cx, cy, seed + 7) - 0.5f) * jitter;
      const float d = std::hypot(x - qx, y - qy);
      if (d < c.f1) {
        c.f2 = c.f1;
        c.f1 = d;
        c.id = cy * n + cx;
      } else if (d < c.f2) {
        c.f2 = d;
      }
    }
  return c;
}

Rgb Grass(float u, float v) {
  const float patches = Fbm(u, v, 4, 5, 1);
  const float blades = Noise(u, v, 64, 2) * 0.5f + Noise(u, v, 128, 3) * 0.5f;
  Rgb c = Mix({0.22f, 0.42f, 0.14f}, {0.48f, 0.70f, 0.26f},
              Clamp01(patches * 0.9f + blades * 0.45f - 0.2f));
  const float dirt = Fbm(u, v, 8, 3, 4);
  c = Mix(c, {0.46f, 0.36f, 0.22f}, Smooth(0.7f, 0.8f, dirt) * 0.45f);
  // Pale specks of clover here and there.
  if (Rand(static_cast<int>(u * kSize), static_cast<int>(v * kSize), 5) > 0.996f)
    c = {0.85f, 0.9f, 0.6f};
  return c;
}

Rgb Dirt(float u, float v) {
  Rgb c = Mix({0.40f, 0.28f, 0.18f}, {0.60f, 0.45f, 0.30f}, Fbm(u, v, 4, 5, 11));
  const Cells p = Worley(u, v, 16, 0.9f, 12);
  if (p.f1 < 0.28f) {
    const float tone = 0.75f + 0.35f * Rand(p.id, 0, 13);
    c = Mix(c, Times({0.62f, 0.55f, 0.46f}, tone), Smooth(0.28f, 0.2f, p.f1));
  }
  return Times(c, 0.9f + 0.2f * Noise(u, v, 128, 14));
}

Rgb Stone(float u, float v) {
  const Cells c = Worley(u, v, 5, 0.85f, 21);
  const float edge = c.f2 - c.f1;
  const float grain = Fbm(u, v, 16, 4, 22);
  const float tone = 0.74f + 0.16f * Rand(c.id, 0, 23) + 0.12f * (grain - 0.5f);
  const float bevel = 0.8f + 0.2f * Smooth(0.06f, 0.3f, edge);
  Rgb stone = Times({tone, tone * 0.98f, tone * 0.95f}, bevel);
  return Mix(Grey(0.36f), stone, Smooth(0.03f, 0.07f, edge));
}

Rgb Brick(float u, float v) {
  constexpr int kRows = 8, kCols = 4;
  const int row = static_cast<int>(std::floor(v * kRows));
  const float x = u * kCols + (row % 2 ? 0.5f : 0.0f);
  const int col = Wrap(static_cast<int>(std::floor(x)), kCols);
  const float fx = Frac(x), fy = Frac(v * kRows);
  const float tone = 0.85f + 0.25f * Rand(col, row, 31);
  Rgb brick = Times({0.64f, 0.27f, 0.19f}, tone * (0.9f + 0.2f * Noise(u, v, 64, 32)));
  brick = Mix(brick, {0.45f, 0.22f, 0.16f}, Smooth(0.6f, 0.9f, Fbm(u, v, 8, 3, 33)) * 0.5f);
  const float mortar = std::min({fx * 2.0f, (1 - fx) * 2.0f, fy, 1 - fy});
  return Mix(Times({0.78f, 0.75f, 0.69f}, 0.9f + 0.1f * Noise(u, v, 128, 34)), brick,
             Smooth(0.05f, 0.09f, mortar));
}

Rgb Wood(float u, float v) {
  constexpr int kPlanks = 4;
  const float x = u * kPlanks;
  const int plank = static_cast<int>(std::floor(x));
  const float fx = Frac(x);
  const uint32_t seed = 40 + static_cast<uint32_t>(plank);
  const float warp = Fbm(u, v, 4, 4, seed);
  const float grain = 0.5f + 0.5f * std::sin((fx * 3 + warp * 2.5f) * kTau);
  const float tone = 0.85f + 0.25f * Rand(plank, 0, 41);
  Rgb c = Times(Mix({0.50f, 0.32f, 0.18f}, {0.74f, 0.54f, 0.33f}, grain * 0.6f + 0.2f), tone);
  c = Times(c, 0.92f + 0.12f * Noise(u, v, 8, 256, seed + 5));
  // Each plank ends once in the tile, at its own height.
  const float joint = Rand(plank, 1, 42);
  const float dv = std::abs(Frac(v - joint + 0.5f) - 0.5f);
  const float seam = std::min({fx * 20.0f, (1 - fx) * 20.0f, dv * 150.0f});
  return Mix({0.25f, 0.15f, 0.08f}, c, Smooth(0.3f, 1.0f, seam));
}

Rgb Metal(float u, float v) {
  const float brushed = Noise(u, v, 4, 192, 51) * 0.6f + Noise(u, v, 8, 256, 52) * 0.4f;
  float tone = 0.74f + 0.12f * (brushed - 0.5f) + 0.08f * (Fbm(u, v, 4, 3, 53) - 0.5f);
  // Two by two plates with seams and a rivet in each corner.
  const float px = Frac(u * 2), py = Frac(v * 2);
  const float seam = std::min({px, 1 - px, py, 1 - py});
  if (seam < 0.012f) tone = 0.4f;
  else if (seam < 0.022f) tone = std::min(1.0f, tone + 0.15f);
  const float rx = std::min(px, 1 - px) - 0.07f, ry = std::min(py, 1 - py) - 0.07f;
  const float r = std::hypot(rx, ry);
  if (r < 0.022f) tone = 0.6f + 0.35f * Clamp01(1 - (rx + ry) / 0.03f) * (1 - r / 0.022f);
  return {tone * 0.97f, tone * 0.99f, tone};
}

Rgb Water(float u, float v) {
  const float a = 1 - std::abs(2 * Fbm(u, v, 4, 4, 61) - 1);
  const float b = 1 - std::abs(2 * Fbm(u + 0.37f, v + 0.11f, 8, 3, 62) - 1);
  const float lines = std::pow(a, 8.0f) * 0.7f + std::pow(b, 10.0f) * 0.5f;
  return Mix({0.62f, 0.80f, 0.92f}, {1, 1, 1}, Clamp01(lines));
}

Rgb Ice(float u, float v) {
  Rgb c = Mix({0.80f, 0.90f, 0.97f}, {0.97f, 0.99f, 1}, Fbm(u, v, 4, 5, 71));
  const Cells big = Worley(u, v, 4, 0.9f, 72), small = Worley(u, v, 9, 0.9f, 73);
  c = Mix({0.58f, 0.74f, 0.88f}, c, Smooth(0.01f, 0.035f, big.f2 - big.f1));
  c = Mix({0.72f, 0.84f, 0.94f}, c, 0.4f + 0.6f * Smooth(0.01f, 0.03f, small.f2 - small.f1));
  return c;
}

Rgb Sand(float u, float v) {
  const float n = Fbm(u, v, 4, 5, 81);
  const float ripple = std::sin((v * 6 + n * 0.8f) * kTau) * 0.04f;
  const Rgb c = Mix({0.82f, 0.71f, 0.51f}, {0.94f, 0.86f, 0.67f}, n);
  return Times(c, 0.95f + ripple + 0.1f * (Noise(u, v, 256, 82) - 0.5f));
}

Rgb Snow(float u, float v) {
  Rgb c = Mix({0.84f, 0.89f, 0.96f}, {1, 1, 1}, Fbm(u, v, 4, 5, 91) * 0.8f + 0.2f);
  if (Rand(static_cast<int>(u * kSize), static_cast<int>(v * kSize), 92) > 0.992f)
    c = {1, 1, 1};
  return c;
}

Rgb Hazard(float u, float v) {
  // Four yellow and four black stripes across the diagonal: whole stripes on every edge.
  const float s = Frac((u + v) * 4);
  const Rgb stripe = s < 0.5f ? Rgb{0.98f, 0.80f, 0.10f} : Rgb{0.10f, 0.10f, 0.11f};
  const float grime = Fbm(u, v, 8, 4, 101);
  return Times(stripe, 0.82f + 0.22f * grime);
}

Rgb Panel(float u, float v) {
  float tone = 0.9f + 0.08f * (Fbm(u, v, 8, 4, 111) - 0.5f);
  const float edge = std::min({u, 1 - u, v, 1 - v});
  if (edge < 0.025f) tone *= 0.68f;
  else if (edge < 0.045f) tone = std::min(1.0f, tone * 1.1f);
  return Grey(tone);
}

// The checkpoint pad's face, not a tile: rings round the centre of the UV square, as a disc's
// cap maps it, grey so the pad's on and off materials colour it.
Rgb Pad(float u, float v) {
  const float r = std::hypot(u - 0.5f, v - 0.5f) * 2;
  float tone = 0.82f;
  if (r > 0.93f) tone = 0.42f;
  else if (r > 0.8f) tone = 1.0f;
  else if (r > 0.74f) tone = 0.5f;
  else if (r < 0.3f) tone = 1.0f;
  else if (r < 0.36f) tone = 0.55f;
  return Grey(tone * (0.94f + 0.08f * Fbm(u, v, 8, 3, 121)));
}

bool Write(const std::filesystem::path& file, const std::function<Rgb(float, float)>& paint) {
  std::vector<unsigned char> px(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Four samples a pixel smooth the hard edges of stripes, seams and mortar.
      Rgb sum{0, 0, 0};
      for (int s = 0; s < 4; ++s) {
        const float u = (static_cast<float>(x) + 0.25f + 0.5f * static_cast<float>(s % 2)) / kSize;
        const float v = (static_cast<float>(y) + 0.25f + 0.5f * static_cast<float>(s / 2)) / kSize;
        const Rgb c = paint(u, v);
        sum = {sum.r + c.r * 0.25f, sum.g + c.g * 0.25f, sum.b + c.b * 0.25f};
      }
      unsigned char* p = &px[static_cast<size_t>(y * kSize + x) * 4];
      p[0] = static_cast<unsigned char>(std::lround(Clamp01(sum.r) * 255));
      p[1] = static_cast<unsigned char>(std::lround(Clamp01(sum.g) * 255));
      p[2] = static_cast<unsigned char>(std::lround(Clamp01(sum.b) * 255));
      p[3] = 255;
    }
  if (!stbi_write_png(file.string().c_str(), kSize, kSize, 4, px.data(), kSize * 4)) {
    std::fprintf(stderr, "texgen: cannot write %s\n", file.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dir = argc > 1 ? argv[1] : "content/Textures/Surfaces";
  std::filesystem::create_directories(dir);
  const struct {
    const char* name;
    Rgb (*paint)(float, float);
  } surfaces[] = {{"Grass", Grass}, {"Dirt", Dirt},   {"Stone", Stone},   {"Brick", Brick},
                  {"Wood", Wood},   {"Metal", Metal}, {"Water", Water},   {"Ice", Ice},
                  {"Sand", Sand},   {"Snow", Snow},   {"Hazard", Hazard}, {"Panel", Panel},
                  {"Pad", Pad}};
  for (const auto& s : surfaces) {
    if (!Write(dir / (std::string(s.name) + ".png"), s.paint)) return 1;
    std::printf("%s\n", (dir / (std::string(s.name) + ".png")).string().c_str());
  }
  return 0;
}
