#pragma once
#include <cstdint>

/// Wall-clock time in whole seconds since the epoch. Real by default; when pinned (headless runs
/// with --wall-clock) it starts at the pinned time and advances exactly with the frames run.
class WallClock {
 public:
  /// Pins the clock to an epoch time; from then on only AdvanceFrame moves it.
  void Pin(int64_t epochSeconds);
  bool Pinned() const { return pinned_; }
  /// Called by the main loop once per frame of 1/30 s.
  void AdvanceFrame();
  int64_t Now() const;

 private:
  bool pinned_ = false;
  int64_t base_ = 0;
  int64_t frames_ = 0;
};
