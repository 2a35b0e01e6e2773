/*
 * Converts touch phases to the words of touch scripts and back; parsing compares with
 * TouchPhaseName, so both directions share one spelling.
 */
#include "platform/TouchEvent.h"

#include <cstring>

const char* TouchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Cancelled: return "cancelled";
  }
  return "?";
}

bool ParseTouchPhase(const char* name, TouchPhase& phase) {
  // A phase missing from this list has a name but never parses.
  static const TouchPhase all[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled};
  for (TouchPhase p : all) {
    if (std::strcmp(name, TouchPhaseName(p)) == 0) {
      phase = p;
      return true;
    }
  }
  return false;
}
