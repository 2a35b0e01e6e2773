#pragma once

/// An axis-aligned rectangle in some object's local coordinates.
struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  bool Contains(double px, double py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};
