#include "platform/TouchScript.h"

#include <cmath>
#include <cstdio>
#include <sstream>

bool TouchScript::Parse(const std::string& text, std::vector<ScriptedTouch>& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  int64_t lastFrame = 0;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream ls(line);
    std::string first;
    if (!(ls >> first)) continue;
    ScriptedTouch t;
    std::string phase;
    char* end = nullptr;
    t.frame = std::strtoll(first.c_str(), &end, 10);
    bool ok = end && *end == '\0' && t.frame >= 1 && static_cast<bool>(ls >> phase >> t.x >> t.y) &&
              ParseTouchPhase(phase.c_str(), t.phase) && std::isfinite(t.x) && std::isfinite(t.y);
    if (ok) {
      std::string finger;
      if (ls >> finger) {
        t.finger = std::atoi(finger.c_str());
        ok = finger.find_first_not_of("0123456789") == std::string::npos && t.finger < 64;
      }
      std::string rest;
      if (ls >> rest) ok = false;
    }
    if (ok && t.frame < lastFrame) ok = false;
    if (!ok) {
      error = "line " + std::to_string(number) + ": expected FRAME PHASE X Y [FINGER] in frame order";
      return false;
    }
    lastFrame = t.frame;
    out.push_back(t);
  }
  return true;
}

std::string TouchScript::Line(const ScriptedTouch& t) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%lld %s %.3f %.3f %d", static_cast<long long>(t.frame), TouchPhaseName(t.phase), t.x,
                t.y, t.finger);
  return buf;
}
