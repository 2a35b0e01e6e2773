#pragma once
#include <functional>
#include <vector>

#include "platform/TouchEvent.h"
#include "platform/TouchScript.h"

class Display;

/// The one rule by which a touch reaches the game, for the main loop and the tests alike. Each
/// finger is followed from its press: a press records where the touch began, a move or release
/// of a finger that is not down is dropped, and a release or cancel lifts the finger. The event
/// goes to the display (the focus holder, then the listeners under the point) and, when no object
/// consumed it, to the game's global listener.
class TouchDelivery {
 public:
  using Listener = std::function<void(const TouchEvent&)>;
  /// Fingers 0 (the mouse) to 63; a higher number shares the slot of its remainder.
  static constexpr int Fingers = 64;

  /// What became of a touch.
  enum class Outcome {
    Dropped,     ///< a move or release of a finger that is not down: nothing heard it
    Consumed,    ///< an object of the display consumed it
    Unconsumed,  ///< no object consumed it; the global listener heard it
  };
  /// Delivers a touch of content coordinates (its frame is not looked at). `global` may be empty.
  Outcome Deliver(Display& display, const ScriptedTouch& touch, const Listener& global);
  /// Delivers a touch given by its phase and position, as a finger of a test does.
  Outcome Deliver(Display& display, TouchPhase phase, double x, double y, int finger, const Listener& global);
  /// A cancel for every finger that is down, at its last position, in finger order (for a window
  /// that went away while fingers were on it). Delivering them lifts the fingers.
  std::vector<ScriptedTouch> CancelsForFingersDown() const;
  /// Whether a touch of that finger is under way.
  bool Down(int finger) const { return fingers_[finger & (Fingers - 1)].down; }

 private:
  struct Finger {
    bool down = false;
    double startX = 0, startY = 0;
    double lastX = 0, lastY = 0;
  };
  Finger fingers_[Fingers];
};
