#pragma once
#include <cstdint>
#include <random>

/// The game's one random source: every random choice of the game draws from it, so a seed fixes a run.
class Rng {
 public:
  explicit Rng(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  /// A uniform real in [0, 1).
  double Next() { return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0); }

 private:
  std::mt19937_64 engine_;
};
