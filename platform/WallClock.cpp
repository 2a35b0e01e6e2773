/*
 * Gives the system time, or once pinned, a time derived from counted frames.
 */
#include "platform/WallClock.h"

#include <ctime>

#include "platform/FrameRate.h"

void WallClock::Pin(int64_t epochSeconds) {
  pinned_ = true;
  base_ = epochSeconds;
  frames_ = 0;
}

void WallClock::AdvanceFrame() { ++frames_; }

int64_t WallClock::Now() const {
  // Whole seconds only: at 30 frames a second, 59 frames add 1.
  if (pinned_) return base_ + frames_ / FramesPerSecond;
  return static_cast<int64_t>(std::time(nullptr));
}
