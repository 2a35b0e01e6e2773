#pragma once
#include <cmath>

/// A 2D affine transform in content units: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// The transform of a display object: translate to (x, y), rotate by degrees (clockwise on a
  /// y-down screen), scale, then shift the reference point (rx, ry) to the origin.
  static Affine Local(double x, double y, double rotationDeg, double sx, double sy, double rx, double ry) {
    const double r = rotationDeg * M_PI / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    Affine m;
    m.a = cs * sx;
    m.b = sn * sx;
    m.c = -sn * sy;
    m.d = cs * sy;
    m.tx = x - (m.a * rx + m.c * ry);
    m.ty = y - (m.b * rx + m.d * ry);
    return m;
  }

  /// this ∘ o: apply o first, then this.
  Affine operator*(const Affine& o) const {
    Affine m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    return m;
  }

  void Apply(double x, double y, double& ox, double& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
  }

  /// The inverse transform; false when the transform is degenerate (a zero scale).
  bool Invert(Affine& out) const {
    const double det = a * d - b * c;
    if (std::fabs(det) < 1e-12) return false;
    out.a = d / det;
    out.b = -b / det;
    out.c = -c / det;
    out.d = a / det;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
  }
};
