#include "frame/MathUtil.h"

#include <cmath>

#include "frame/Constants.h"
#include "platform/DisplayObject.h"

double Lerp(double a, double b, double t) { return a + (b - a) * t; }
double Clamp(double x, double lo, double hi) { return std::min(std::max(x, lo), hi); }
double Saturate(double x) { return Clamp(x, 0, 1); }
double Random(Rng& rng, double a, double b) {
  const double v = a + rng.Next() * (b - a);
  // The sum can round up onto b itself (a draw just below 1 over a range whose doubles are coarse);
  // b is never a result, so that case gives the nearest value short of it.
  return v == b && a != b ? std::nextafter(b, a) : v;
}

int RandomInt(Rng& rng, int a, int b) {
  const int v = static_cast<int>(std::floor(a + (b - a + 1) * rng.Next()));
  return std::min(v, b);  // guards the rounding of a product that lands on b + 1
}

double Sign(double x) {
  if (std::isnan(x)) return 0;
  return x >= 0 ? 1 : -1;
}

double ToRadians(double degrees) { return degrees * M_PI / 180.0; }
double ToDegrees(double radians) { return radians * 180.0 / M_PI; }
double Length(double x, double y) { return std::sqrt(x * x + y * y); }
double Length2(double x, double y) { return x * x + y * y; }
double Distance(double x1, double y1, double x2, double y2) { return Length(x2 - x1, y2 - y1); }
double Distance2(double x1, double y1, double x2, double y2) { return Length2(x2 - x1, y2 - y1); }

void Rotate(double x, double y, double angle, double& ox, double& oy) {
  const double t = ToRadians(angle);
  const double c = std::cos(t), s = std::sin(t);
  ox = x * c + y * s;
  oy = y * c - x * s;
}

bool IsAABBTouchingRectangle(const RotatedRect& rect, const Box& box) {
  const double r = ToRadians(-rect.rotation);
  const double c = std::cos(r), s = std::sin(r);
  const double dx = box.x - rect.x, dy = box.y - rect.y;
  const double px = rect.x + c * dx - s * dy;
  const double py = rect.y + s * dx + c * dy;
  return px - box.ex <= rect.x + rect.ex && px + box.ex >= rect.x - rect.ex && py - box.ey <= rect.y + rect.ey &&
         py + box.ey >= rect.y - rect.ey;
}

double AnimSpasmTick(DisplayObject& obj, double sx, double sy, double amplitude, double rate, double phase) {
  phase += dt * rate;
  const double u = Clamp(phase / (2 * M_PI), 0, 1);
  const double a = amplitude * (1 - std::pow(u, 8));
  const double k = 1 + std::sin(phase) * a;
  obj.xScale = k * sx;
  obj.yScale = k * sy;
  return phase;
}
