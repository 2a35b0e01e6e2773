// The scatter generator of the drawn backgrounds: a fixed-seed xorshift, so that every build
// draws the same trees, cracks and rooftop plant on every machine.
#pragma once

#include <cstdint>
#include <vector>

class ArtRandom {
 public:
  explicit ArtRandom(std::uint32_t seed);

  // The next raw 32-bit number.
  std::uint32_t Next();
  // A real number in [a, b).
  double Uniform(double a, double b);
  // A whole number in [lo, hi], both included.
  int Int(int lo, int hi);
  // True with probability p.
  bool Chance(double p);
  // One element of a non-empty list.
  template <typename T>
  const T& Pick(const std::vector<T>& v) {
    return v[Next() % v.size()];
  }

 private:
  std::uint32_t state_;
};
