#include "ArtRandom.h"

ArtRandom::ArtRandom(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {
  // A zero state would stay zero for ever; the first few numbers of a small seed are also
  // poorly mixed, so they are thrown away.
  for (int i = 0; i < 4; ++i) Next();
}

std::uint32_t ArtRandom::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

double ArtRandom::Uniform(double a, double b) { return a + (b - a) * (Next() / 4294967296.0); }

int ArtRandom::Int(int lo, int hi) {
  return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1));
}

bool ArtRandom::Chance(double p) { return Uniform(0, 1) < p; }
