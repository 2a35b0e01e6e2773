#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FrameRate.h"
#include "platform/TouchEvent.h"

/// A recorded or scripted touch: delivered at the start of the given frame (frames count from 1).
struct ScriptedTouch {
  int64_t frame = 0;
  FingerTouch touch;
};

/// Touch scripts: text lines `FRAME PHASE X Y [FINGER]`, coordinates in content units, `#` starts
/// a comment.
class TouchScript {
 public:
  /// The largest script --replay reads: hours of touches recorded without a pause fill a few MiB.
  static constexpr size_t MaxScriptBytes = size_t{64} << 20;
  /// The last frame a touch may come at: a year of play at 30 frames a second, far beyond any
  /// session. A replay runs to its last touch, so a later one would hold a headless run for ever.
  static constexpr int64_t MaxFrame = int64_t{FramesPerSecond} * 60 * 60 * 24 * 365;

  /// Parses a script; on a malformed line (a control character outside a comment other than a tab
  /// or a carriage return, a touch past MaxFrame, frames out of order) returns false with the line
  /// number in error.
  static bool Parse(const std::string& text, std::vector<ScriptedTouch>& out, std::string& error);
  /// One line of a script for a touch.
  static std::string Line(const ScriptedTouch& t);
};
