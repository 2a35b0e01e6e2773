#pragma once

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger's touch on its way to the game, in content coordinates: a live one from the screen,
/// one of the touch script's, or one of the program's own player. The frame it belongs to is the
/// frame it is delivered in.
struct FingerTouch {
  TouchPhase phase = TouchPhase::Began;
  double x = 0, y = 0;
  int finger = 0;  ///< the mouse's left button is finger 0
};

/// One touch event as a listener hears it, in content coordinates.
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
