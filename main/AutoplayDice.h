#pragma once
#include <cstdint>

/// The program's own player's random source, apart from the game's: its choices (reaction times,
/// where a finger lands, which car it aims at) never draw from the game's sequence, so a session
/// and its recorded replay run the game's random source through the same values. Seeded from the
/// game's seed, mixed so the two never run in step.
class AutoplayDice {
 public:
  explicit AutoplayDice(uint64_t seed) : state_(seed ^ SeedMix) {}
  /// A uniform real in [0, 1).
  double Next() { return static_cast<double>(Step() >> 11) * (1.0 / 9007199254740992.0); }
  /// A uniform real in [lo, hi).
  double Between(double lo, double hi) { return lo + (hi - lo) * Next(); }
  /// A uniform whole number from lo to hi, both included.
  int Whole(int lo, int hi) { return lo + static_cast<int>(Next() * (hi - lo + 1)); }

 private:
  // SplitMix64: small, fast and well mixed from any seed.
  static constexpr uint64_t SeedMix = 0x5a1bb0b1d9e3779bull;
  uint64_t Step() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  uint64_t state_;
};
