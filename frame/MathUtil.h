#pragma once
#include <vector>

#include "frame/Rng.h"

class DisplayObject;

/// a + (b − a) × t, t not clamped.
double Lerp(double a, double b, double t);
double Clamp(double x, double lo, double hi);
/// Clamp(x, 0, 1).
double Saturate(double x);
/// Uniform in [a, b).
double Random(Rng& rng, double a, double b);
/// Uniform over the integers a to b, both included.
int RandomInt(Rng& rng, int a, int b);
/// 1 for x ≥ 0 (zero included), −1 for x < 0, 0 only for a value that is not a number.
double Sign(double x);
double ToRadians(double degrees);
double ToDegrees(double radians);
double Length(double x, double y);
double Length2(double x, double y);
double Distance(double x1, double y1, double x2, double y2);
double Distance2(double x1, double y1, double x2, double y2);
/// Turns (x, y) by angle degrees the opposite way to a display object's rotation:
/// (x·cos θ + y·sin θ, y·cos θ − x·sin θ); Rotate(1, 0, 90) gives (0, −1).
void Rotate(double x, double y, double angle, double& ox, double& oy);

/// A uniformly chosen element of a non-empty list.
template <class T>
const T& RandomTable(Rng& rng, const std::vector<T>& list) {
  return list[static_cast<size_t>(RandomInt(rng, 1, static_cast<int>(list.size())) - 1)];
}

/// Removes the last element of a non-empty list and returns it.
template <class T>
T PickAndRemoveFromTable(std::vector<T>& list) {
  T last = list.back();
  list.pop_back();
  return last;
}

/// Removes the first element that is the very same item; false, changing nothing, when absent.
template <class T>
bool RemoveFromTable(std::vector<T>& list, const T& item) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == item) {
      list.erase(it);
      return true;
    }
  }
  return false;
}

/// A rectangle turned about its centre: centre x, y, rotation in degrees, half extents ex, ey.
struct RotatedRect {
  double x = 0, y = 0, rotation = 0, ex = 0, ey = 0;
};
/// An axis-aligned box: centre x, y and half extents ex, ey.
struct Box {
  double x = 0, y = 0, ex = 0, ey = 0;
};
/// Whether the box overlaps the rectangle: the box centre is brought into the rectangle's axes and
/// the spans compared there, touching edges counting as overlap (the box's extents are not turned).
bool IsAABBTouchingRectangle(const RotatedRect& rect, const Box& box);

/// One frame of the scale wobble: advances the phase by dt × rate and sets the object's scale to
/// k × base, k = 1 + sin(phase) × amplitude × (1 − u⁸), u = Clamp(phase / 2π, 0, 1). Returns the
/// new phase; one sine period is played, after which the scale is exactly the base scale.
double AnimSpasmTick(DisplayObject& obj, double sx, double sy, double amplitude, double rate, double phase);
