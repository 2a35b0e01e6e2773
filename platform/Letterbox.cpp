/*
 * Picks the scale of the tighter axis and expresses the centring bands in content units.
 */
#include "platform/Letterbox.h"

#include <algorithm>
#include <cmath>

Letterbox Letterbox::Of(int sw, int sh, double cw, double ch) {
  Letterbox b;
  b.scale = std::min(sw / cw, sh / ch);
  // A 1136x640 area on 1024x768 gives originX 0 and originY -106; snapping also turns -0.0 into
  // 0.0.
  auto snap = [](double v) { return std::fabs(v) < 1e-6 ? 0.0 : v; };
  b.originX = snap(-((sw - cw * b.scale) / 2.0) / b.scale);
  b.originY = snap(-((sh - ch * b.scale) / 2.0) / b.scale);
  return b;
}
