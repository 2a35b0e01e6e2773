#include "platform/TouchScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

bool TouchScript::Parse(const std::string& text, std::vector<ScriptedTouch>& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  int64_t lastFrame = 0;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    // The reader below stops a number at the first character that cannot belong to it and would
    // take "10" out of "10\0" (or "10\x01"), or a NUL would cut the line short: the only
    // control characters a line may hold are the blanks between its words.
    const bool control = std::any_of(line.begin(), line.end(), [](char c) {
      const auto u = static_cast<unsigned char>(c);
      return (u < 0x20 && c != '\t' && c != '\r') || u == 0x7f;
    });
    if (control) {
      error = "line " + std::to_string(number) + ": a control character outside a comment";
      return false;
    }
    std::istringstream ls(line);
    std::string first;
    if (!(ls >> first)) continue;
    ScriptedTouch st;
    int64_t& frame = st.frame;
    FingerTouch& t = st.touch;
    std::string phase;
    char* end = nullptr;
    frame = std::strtoll(first.c_str(), &end, 10);
    // A number too big for a frame count comes back as the largest one and is refused with it.
    const bool countable = frame >= 1 && frame < std::numeric_limits<int64_t>::max();
    bool ok = end && *end == '\0' && countable && static_cast<bool>(ls >> phase >> t.x >> t.y) &&
              ParseTouchPhase(phase.c_str(), t.phase) && std::isfinite(t.x) && std::isfinite(t.y);
    if (ok) {
      std::string finger;
      if (ls >> finger) {
        // A number too long for an int is no finger either, not whatever its overflow leaves.
        const bool fits = std::from_chars(finger.data(), finger.data() + finger.size(), t.finger).ec == std::errc();
        ok = finger.find_first_not_of("0123456789") == std::string::npos && fits && t.finger < 64;
      }
      std::string rest;
      if (ls >> rest) ok = false;
    }
    if (ok && frame < lastFrame) ok = false;
    if (ok && frame > MaxFrame) {
      error = "line " + std::to_string(number) + ": a touch at frame " + first + ", past a year of play (" +
              std::to_string(MaxFrame) + " frames)";
      return false;
    }
    if (!ok) {
      error = "line " + std::to_string(number) + ": expected FRAME PHASE X Y [FINGER] in frame order";
      return false;
    }
    lastFrame = frame;
    out.push_back(st);
  }
  return true;
}

std::string TouchScript::Line(const ScriptedTouch& st) {
  const FingerTouch& t = st.touch;
  // Measured first: a touch far off the screen still writes in full, so every line a script may
  // hold is recorded as a line that reads back.
  const char* format = "%lld %s %.3f %.3f %d";
  const long long frame = static_cast<long long>(st.frame);
  const int length = std::snprintf(nullptr, 0, format, frame, TouchPhaseName(t.phase), t.x, t.y, t.finger);
  std::string line(static_cast<size_t>(length), '\0');
  std::snprintf(line.data(), line.size() + 1, format, frame, TouchPhaseName(t.phase), t.x, t.y, t.finger);
  return line;
}
