#include "main/Finger.h"

#include <algorithm>
#include <cmath>

#include "main/AutoplayDice.h"
#include "platform/FrameRate.h"

namespace {
/// A tap rests on the glass this many frames, and wanders this far (content units) meanwhile.
constexpr int TapFramesMin = 3, TapFramesMax = 5;
constexpr double TapWobble = 1.5;
/// A drag takes at least this many frames of movement, and rests this many at its end.
constexpr int DragFramesMin = 6;
constexpr int DragRestMin = 1, DragRestMax = 3;
/// A hand's path bows a little: at most this share of the drag's length to one side.
constexpr double DragBow = 0.06;

double Thousandth(double v) { return std::round(v * 1000) / 1000; }
/// Slow start, slow end.
double Ease(double t) { return t * t * (3 - 2 * t); }
}  // namespace

void Finger::Plan(int64_t frame, TouchPhase phase, double x, double y) {
  planned_.push_back(ScriptedTouch{frame, FingerTouch{phase, Thousandth(x), Thousandth(y), id_}});
}

int64_t Finger::Tap(int64_t start, double x, double y, AutoplayDice& dice) {
  const int hold = dice.Whole(TapFramesMin, TapFramesMax);
  Plan(start, TouchPhase::Began, x, y);
  const double ex = x + dice.Between(-TapWobble, TapWobble), ey = y + dice.Between(-TapWobble, TapWobble);
  Plan(start + hold / 2, TouchPhase::Moved, (x + ex) / 2, (y + ey) / 2);
  Plan(start + hold, TouchPhase::Ended, ex, ey);
  return start + hold;
}

int Finger::DragFrames(double distance, double speed) {
  // An eased path peaks at 1.5 times its mean speed.
  const double seconds = distance * 1.5 / std::max(1.0, speed);
  return std::max(DragFramesMin, static_cast<int>(std::ceil(seconds * FramesPerSecond)));
}

int64_t Finger::Drag(int64_t start, double x0, double y0, double x1, double y1, double speed, AutoplayDice& dice) {
  const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
  const int moving = DragFrames(length, speed);
  const double bow = dice.Between(-DragBow, DragBow) * length;
  const double nx = length > 0 ? -dy / length : 0, ny = length > 0 ? dx / length : 0;
  Plan(start, TouchPhase::Began, x0, y0);
  for (int i = 1; i <= moving; ++i) {
    const double t = static_cast<double>(i) / moving, e = Ease(t), side = std::sin(M_PI * t) * bow;
    Plan(start + i, TouchPhase::Moved, x0 + dx * e + nx * side, y0 + dy * e + ny * side);
  }
  const int64_t release = start + moving + dice.Whole(DragRestMin, DragRestMax);
  Plan(release, TouchPhase::Ended, x1, y1);
  return release;
}

void Finger::Emit(int64_t frame, std::vector<FingerTouch>& out) {
  while (!planned_.empty() && planned_.front().frame <= frame) {
    const FingerTouch t = planned_.front().touch;
    planned_.pop_front();
    if (t.phase == TouchPhase::Began) down_ = true;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) down_ = false;
    lastX_ = t.x;
    lastY_ = t.y;
    out.push_back(t);
  }
}

void Finger::Lift(int64_t frame) {
  planned_.clear();
  if (down_) Plan(frame, TouchPhase::Ended, lastX_, lastY_);
}
