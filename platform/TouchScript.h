#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/TouchEvent.h"

/// A recorded or scripted touch: delivered at the start of the given frame (frames count from 1).
struct ScriptedTouch {
  int64_t frame = 0;
  TouchPhase phase = TouchPhase::Began;
  double x = 0, y = 0;
  int finger = 0;
};

/// Touch scripts: text lines `FRAME PHASE X Y [FINGER]`, coordinates in content units, `#` starts
/// a comment.
class TouchScript {
 public:
  /// The largest script --replay reads: hours of touches recorded without a pause fill a few MiB.
  static constexpr size_t MaxScriptBytes = size_t{64} << 20;

  /// Parses a script; on a malformed line returns false with the line number in error.
  static bool Parse(const std::string& text, std::vector<ScriptedTouch>& out, std::string& error);
  /// One line of a script for a touch.
  static std::string Line(const ScriptedTouch& t);
};
