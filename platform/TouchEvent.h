#pragma once

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One touch event, in content coordinates.
struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  double x = 0, y = 0;            ///< where the finger is now
  double xStart = 0, yStart = 0;  ///< where this touch began
  int id = 0;                     ///< the finger; the mouse's left button is finger 0
  DisplayObject* target = nullptr;  ///< the object the event is being delivered to (none for the global listener)
};

const char* TouchPhaseName(TouchPhase phase);
/// Parses "began", "moved", "ended" or "cancelled"; false for anything else.
bool ParseTouchPhase(const char* name, TouchPhase& phase);
