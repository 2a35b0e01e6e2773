#pragma once
#include <cstdint>

/// A seeded noise source (xorshift64*), so every sound renders the same on every build.
class Noise {
 public:
  explicit Noise(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  /// Uniform in [0, 1).
  double Uniform() {
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    return double((s_ * 0x2545F4914F6CDD1Dull) >> 11) * (1.0 / 9007199254740992.0);
  }
  double Range(double a, double b) { return a + (b - a) * Uniform(); }
  /// White noise in [-1, 1).
  float White() { return float(Uniform() * 2 - 1); }
  /// Brown (red) noise: leaky integrated white noise, deep rumble.
  float Brown() {
    brown_ = brown_ * 0.995 + White() * 0.06;
    return float(brown_ * 2.2);
  }

 private:
  uint64_t s_;
  double brown_ = 0;
};
