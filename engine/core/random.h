#pragma once
// The seeded random source every layer draws from, so a headless run with --seed repeats. Each
// engine has its own; Shared() is the current engine's.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static Random& Shared();

  void Seed(uint64_t seed) {
    gen_.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
  }
  // Uniform in [0, 1], both ends included.
  float Value() {
    return std::uniform_real_distribution<float>(0.0f, std::nextafter(1.0f, 2.0f))(gen_);
  }
  // Uniform float in [min, max].
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // Uniform int in [min, max); min when the range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(gen_);
  }
  uint64_t Next64() { return (static_cast<uint64_t>(gen_()) << 32) | gen_(); }
  std::mt19937& generator() { return gen_; }

 private:
  std::mt19937 gen_{5489u};
};

}  // namespace engine
