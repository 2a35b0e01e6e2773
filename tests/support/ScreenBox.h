#pragma once
// Where a display object's pixels land on the screen, and whether two such boxes overlap: what
// the layout checks over the device profiles compare.
#include <algorithm>
#include <cmath>

#include "platform/DisplayObject.h"
#include "platform/Rect.h"

/// The box an object's pixels cover on the screen, in content units.
inline Rect ScreenBox(const DisplayObject& o) {
  const Rect b = o.ContentBounds();
  double x0, y0, x1, y1;
  o.WorldTransform().Apply(b.x, b.y, x0, y0);
  o.WorldTransform().Apply(b.x + b.w, b.y + b.h, x1, y1);
  return Rect{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

/// Whether two boxes share more than an edge.
inline bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// Whether box a lies wholly inside box b.
inline bool Inside(const Rect& a, const Rect& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}
