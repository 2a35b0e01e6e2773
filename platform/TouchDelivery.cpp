/*
 * Keeps press state per finger and turns each touch into a TouchEvent for the display, then the
 * global listener. Slots are updated before dispatch, so a listener asking Down during a release
 * already gets false. Cancels built from the slots lift the fingers only once passed back through
 * Deliver.
 */
#include "platform/TouchDelivery.h"

#include "platform/Display.h"

TouchDelivery::Outcome TouchDelivery::Deliver(Display& display, const ScriptedTouch& t, const Listener& global) {
  // The mask equals a remainder only while Fingers is a power of two: finger 70 uses slot 6,
  // though ev.id stays 70.
  Finger& f = fingers_[t.finger & (Fingers - 1)];
  if (t.phase == TouchPhase::Began) {
    f.down = true;
    f.startX = t.x;
    f.startY = t.y;
  } else if (!f.down) {
    return Outcome::Dropped;  // a move or release without a touch that began
  }
  f.lastX = t.x;
  f.lastY = t.y;
  TouchEvent ev;
  ev.phase = t.phase;
  ev.x = t.x;
  ev.y = t.y;
  ev.xStart = f.startX;
  ev.yStart = f.startY;
  ev.id = t.finger;
  if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) f.down = false;
  if (display.DispatchTouch(ev)) return Outcome::Consumed;
  if (global) global(ev);
  return Outcome::Unconsumed;
}

TouchDelivery::Outcome TouchDelivery::Deliver(Display& display, TouchPhase phase, double x, double y, int finger,
                            const Listener& global) {
  return Deliver(display, ScriptedTouch{0, phase, x, y, finger}, global);
}

std::vector<ScriptedTouch> TouchDelivery::CancelsForFingersDown() const {
  std::vector<ScriptedTouch> out;
  for (int i = 0; i < Fingers; ++i) {
    // The cancel carries the slot number, not the original finger id.
    if (fingers_[i].down) out.push_back(ScriptedTouch{0, TouchPhase::Cancelled, fingers_[i].lastX, fingers_[i].lastY, i});
  }
  return out;
}
