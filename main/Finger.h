#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/TouchScript.h"

class AutoplayDice;

/// One finger of the program's own player: it plans taps and drags as a hand makes them (a tap
/// rests a few frames on the glass and wobbles a little; a drag starts slowly, moves at a hand's
/// speed and settles before it lifts) and gives out, frame by frame, the touches they make.
/// Coordinates are content units, rounded to the thousandth a touch script keeps, so a recorded
/// session replays the very same values.
class Finger {
 public:
  /// `id` is the finger number its touches carry.
  explicit Finger(int id) : id_(id) {}

  /// A tap at (x, y) whose touch begins at frame `start`. Returns the frame of its release.
  int64_t Tap(int64_t start, double x, double y, AutoplayDice& dice);
  /// A drag from (x0, y0) to (x1, y1) beginning at frame `start`, moving at `speed` content units
  /// per second at its fastest. Returns the frame of its release.
  int64_t Drag(int64_t start, double x0, double y0, double x1, double y1, double speed, AutoplayDice& dice);
  /// The frames a drag of that length takes at that speed, from its touch to its release.
  static int DragFrames(double distance, double speed);

  /// Appends the touches planned for `frame` (frames count from 1, as the main loop's do).
  void Emit(int64_t frame, std::vector<FingerTouch>& out);
  /// True while a touch is planned at or after `frame`.
  bool Busy(int64_t frame) const { return !planned_.empty() && planned_.back().frame >= frame; }
  /// Forgets every planned touch, lifting the finger if it is down.
  void Lift(int64_t frame);

 private:
  void Plan(int64_t frame, TouchPhase phase, double x, double y);
  int id_;
  bool down_ = false;
  double lastX_ = 0, lastY_ = 0;
  std::deque<ScriptedTouch> planned_;
};
