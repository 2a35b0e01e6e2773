// The five area backgrounds, drawn with Cairo in base units (480 x 320).
//
// Every area is a horizontal road seen from straight above. The road is planned from the lane
// table: neighbouring lanes of one direction get a dashed white line halfway between them,
// opposite directions a double yellow line, or a raised median where they lie far apart. The
// roadside above and below the road is the area's own: lawns and houses, shops, tall city
// blocks, grass verges with crash barriers, or an expressway embankment.
//
// Style: bold flat cartoon with dark brown outlines, a warm palette and soft shadows falling to
// the lower right (the light comes from the upper left, as on the cars). Shadows of one group of
// objects are collected in one layer and laid down together, so overlapping shadows do not
// darken each other. All scatter comes from a fixed-seed generator: a background is the same
// image on every build.

#include "LevelBackground.h"

#include "ArtRandom.h"
#include "ShadowScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr double kWidth = 480.0;
constexpr double kHeight = 320.0;
constexpr double kPi = 3.14159265358979323846;

// Half the width of a car across its lane; markings stay outside lane y +- this.
constexpr double kCarHalfWidth = 7.5;
// Lane band half width on the road's outer edges and next to a median.
constexpr double kLaneHalfWidth = 11.5;

// ---------------------------------------------------------------------------------------------
// Colours and small drawing helpers

struct Rgb {
  double r, g, b;
};

constexpr Rgb Hex(std::uint32_t v) {
  return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Lighter(Rgb c, double t) { return Mix(c, Hex(0xffffff), t); }
Rgb Darker(Rgb c, double t) { return Mix(c, Hex(0x1a120c), t); }

constexpr Rgb kInk = Hex(0x2b1a10);

void Source(cairo_t* cr, Rgb c, double alpha = 1.0) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Strokes the current path with the outline colour.
void Ink(cairo_t* cr, double width, double alpha = 1.0) {
  Source(cr, kInk, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Fills the current path and outlines it.
void FillInk(cairo_t* cr, Rgb fill, double width) {
  Source(cr, fill);
  cairo_fill_preserve(cr);
  Ink(cr, width);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// Light comes from the upper left: a shadow of an object of height h falls by this much.
constexpr double kShadowDx = 0.62;
constexpr double kShadowDy = 0.82;

// Fills the current path as a soft-edged silhouette (inside a shadow layer).
void ShadowFill(cairo_t* cr) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
  cairo_set_line_width(cr, 3.0);
  cairo_stroke(cr);
}

// The silhouette of a rectangle raised by height h, swept along the light direction.
void RectShadow(cairo_t* cr, double x, double y, double w, double h, double height) {
  const double dx = kShadowDx * height, dy = kShadowDy * height;
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y);
  cairo_line_to(cr, x + w + dx, y + dy);
  cairo_line_to(cr, x + w + dx, y + h + dy);
  cairo_line_to(cr, x + dx, y + h + dy);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
  ShadowFill(cr);
}

// Saves the state and clips drawing to the band y0..y1; the caller restores.
void ClipToBand(cairo_t* cr, double y0, double y1) {
  cairo_save(cr);
  cairo_rectangle(cr, -1, y0, kWidth + 2, y1 - y0);
  cairo_clip(cr);
}

// ---------------------------------------------------------------------------------------------
// Road plan: where the asphalt lies and what separates neighbouring lanes

struct Divider {
  enum Kind { Dashed, DoubleYellow, Median } kind;
  double y0, y1;           // a line lies at y0 == y1; a median spans y0..y1
  double room;             // free space between the two cars' sides
};

struct RoadPlan {
  double top, bottom;      // outer lane edges
  std::vector<Divider> dividers;
};

RoadPlan PlanRoad(const std::vector<LaneMark>& lanes) {
  RoadPlan plan{0, 0, {}};
  if (lanes.empty()) return plan;
  plan.top = lanes.front().y - kLaneHalfWidth;
  plan.bottom = lanes.back().y + kLaneHalfWidth;
  for (std::size_t i = 1; i < lanes.size(); ++i) {
    const LaneMark& a = lanes[i - 1];
    const LaneMark& b = lanes[i];
    const double gap = b.y - a.y;
    const double mid = (a.y + b.y) / 2;
    const double room = gap - 2 * kCarHalfWidth;
    if (a.heading == b.heading) {
      plan.dividers.push_back({Divider::Dashed, mid, mid, room});
    } else if (gap >= 26) {
      // Far apart: a raised median, leaving each lane a full band.
      const double half = std::min(kLaneHalfWidth, gap / 2 - 3);
      plan.dividers.push_back({Divider::Median, a.y + half, b.y - half, room});
    } else {
      plan.dividers.push_back({Divider::DoubleYellow, mid, mid, room});
    }
  }
  return plan;
}

// ---------------------------------------------------------------------------------------------
// Asphalt and markings

void Asphalt(cairo_t* cr, double y0, double y1, Rgb base, const std::vector<LaneMark>& lanes,
             std::uint32_t seed) {
  ClipToBand(cr, y0, y1);
  ArtRandom rng(seed);
  Source(cr, base);
  cairo_rectangle(cr, -1, y0, kWidth + 2, y1 - y0);
  cairo_fill(cr);

  // Worn wheel tracks along every lane: slightly darker, polished by the tires.
  for (const LaneMark& lane : lanes) {
    for (double off : {-5.0, 5.0}) {
      Source(cr, Darker(base, 0.35), 0.10);
      cairo_rectangle(cr, -1, lane.y + off - 1.6, kWidth + 2, 3.2);
      cairo_fill(cr);
    }
    Source(cr, Darker(base, 0.6), 0.05);
    cairo_rectangle(cr, -1, lane.y - 1.2, kWidth + 2, 2.4);
    cairo_fill(cr);
  }

  // Mottled patches, darker and lighter.
  const double area = (y1 - y0) * kWidth;
  const int patches = static_cast<int>(area / 900);
  for (int i = 0; i < patches; ++i) {
    const double x = rng.Uniform(0, kWidth), y = rng.Uniform(y0, y1);
    const double rx = rng.Uniform(8, 26), ry = rng.Uniform(3, 8);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    if (rng.Chance(0.7))
      Source(cr, Darker(base, 0.5), rng.Uniform(0.05, 0.11));
    else
      Source(cr, Lighter(base, 0.3), rng.Uniform(0.04, 0.08));
    cairo_fill(cr);
  }

  // Fine grain.
  const int grains = static_cast<int>(area / 14);
  for (int i = 0; i < grains; ++i) {
    const double x = rng.Uniform(0, kWidth), y = rng.Uniform(y0, y1);
    const double r = rng.Uniform(0.2, 0.55);
    Circle(cr, x, y, r);
    if (rng.Chance(0.5))
      Source(cr, Darker(base, 0.6), 0.22);
    else
      Source(cr, Lighter(base, 0.45), 0.16);
    cairo_fill(cr);
  }

  // Patched repairs: slightly darker rectangles with a sealed seam.
  const int repairs = std::max(2, static_cast<int>(area / 14000));
  for (int i = 0; i < repairs; ++i) {
    const double w = rng.Uniform(14, 34), h = rng.Uniform(6, 12);
    const double x = rng.Uniform(0, kWidth - w), y = rng.Uniform(y0 + 1, std::max(y0 + 1, y1 - h - 1));
    cairo_rectangle(cr, x, y, w, h);
    Source(cr, Darker(base, 0.1));
    cairo_fill_preserve(cr);
    Source(cr, Darker(base, 0.5), 0.3);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
  }

  // Cracks: thin wandering lines with a branch or two.
  const int cracks = std::max(3, static_cast<int>(area / 5500));
  for (int i = 0; i < cracks; ++i) {
    double x = rng.Uniform(0, kWidth), y = rng.Uniform(y0 + 2, y1 - 2);
    double ang = rng.Uniform(0, 2 * kPi);
    const int steps = rng.Int(4, 9);
    cairo_move_to(cr, x, y);
    for (int s = 0; s < steps; ++s) {
      ang += rng.Uniform(-0.9, 0.9);
      x += std::cos(ang) * rng.Uniform(1.5, 3.5);
      y += std::sin(ang) * rng.Uniform(1.0, 2.5);
      cairo_line_to(cr, x, y);
      if (rng.Chance(0.2)) {
        const double ba = ang + rng.Uniform(-1.6, 1.6);
        cairo_line_to(cr, x + std::cos(ba) * 3, y + std::sin(ba) * 2);
        cairo_move_to(cr, x, y);
      }
    }
    Source(cr, Darker(base, 0.7), 0.55);
    cairo_set_line_width(cr, 0.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Old skid marks: pairs of dark tire streaks swerving across a lane or two.
void SkidMarks(cairo_t* cr, const std::vector<LaneMark>& lanes, Rgb base, std::uint32_t seed) {
  ArtRandom rng(seed);
  const int n = static_cast<int>(lanes.size() / 2) + 1;
  for (int i = 0; i < n && !lanes.empty(); ++i) {
    const LaneMark& lane = lanes[rng.Next() % lanes.size()];
    const double x0 = rng.Uniform(20, kWidth - 80), len = rng.Uniform(30, 55);
    const double drift = rng.Uniform(-9, 9);
    const double dir = lane.heading == 0 ? 1 : -1;
    for (double side : {-5.5, 5.5}) {
      const double sx = dir > 0 ? x0 : x0 + len;
      cairo_move_to(cr, sx, lane.y + side);
      cairo_curve_to(cr, sx + dir * len * 0.4, lane.y + side, sx + dir * len * 0.7, lane.y + side + drift * 0.4,
                     sx + dir * len, lane.y + side + drift);
    }
    Source(cr, Darker(base, 0.85), 0.22);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// Oil drips down the middle of a lane, where engines stand over the road.
void OilDrips(cairo_t* cr, const std::vector<LaneMark>& lanes, Rgb base, std::uint32_t seed) {
  ArtRandom rng(seed);
  for (const LaneMark& lane : lanes) {
    const int n = rng.Int(2, 4);
    for (int i = 0; i < n; ++i) {
      const double x = rng.Uniform(10, kWidth - 10), y = lane.y + rng.Uniform(-2.5, 2.5);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, rng.Uniform(3, 7), rng.Uniform(1.5, 3));
      Circle(cr, 0, 0, 1);
      cairo_restore(cr);
      Source(cr, Darker(base, 0.8), 0.16);
      cairo_fill(cr);
    }
  }
}

constexpr Rgb kPaintWhite = Hex(0xf3efe2);
constexpr Rgb kPaintYellow = Hex(0xf2c12e);

void DashedLine(cairo_t* cr, double y, double width, ArtRandom& rng) {
  const double dash = 14, gap = 10;
  double x = -rng.Uniform(0, dash + gap);
  while (x < kWidth) {
    cairo_rectangle(cr, x, y - width / 2, dash, width);
    Source(cr, kPaintWhite, rng.Uniform(0.78, 0.95));
    cairo_fill(cr);
    // Worn flecks show the asphalt through the paint.
    for (int i = 0; i < 3; ++i) {
      Circle(cr, x + rng.Uniform(0, dash), y + rng.Uniform(-width / 2, width / 2), rng.Uniform(0.2, 0.45));
      Source(cr, Hex(0x4a4644), 0.35);
      cairo_fill(cr);
    }
    x += dash + gap;
  }
}

void SolidLine(cairo_t* cr, double y, double width, Rgb paint, double alpha) {
  cairo_rectangle(cr, -1, y - width / 2, kWidth + 2, width);
  Source(cr, paint, alpha);
  cairo_fill(cr);
}

// Two yellow lines centred on y, kept inside the room between the cars' sides.
void DoubleYellow(cairo_t* cr, double y, double room) {
  const double line = std::clamp((room - 0.4) / 3.0, 0.5, 1.1);
  SolidLine(cr, y - line, line, kPaintYellow, 0.92);
  SolidLine(cr, y + line, line, kPaintYellow, 0.92);
}

// A kerb: a strip of stone blocks between y0 and y1; roadAbove tells which side the road is.
void Kerb(cairo_t* cr, double y0, double y1, Rgb stone, bool roadAbove) {
  cairo_rectangle(cr, -1, y0, kWidth + 2, y1 - y0);
  Source(cr, stone);
  cairo_fill(cr);
  // Top face lit, road-side face in shade.
  const double face = (y1 - y0) * 0.35;
  cairo_rectangle(cr, -1, roadAbove ? y0 : y1 - face, kWidth + 2, face);
  Source(cr, Darker(stone, 0.25));
  cairo_fill(cr);
  for (double x = 0; x < kWidth; x += 9) {
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y1);
  }
  Source(cr, Darker(stone, 0.4), 0.6);
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
  const double edge = roadAbove ? y0 : y1;
  cairo_move_to(cr, -1, edge);
  cairo_line_to(cr, kWidth + 1, edge);
  Ink(cr, 0.9);
  // The kerb's own small shadow on the gutter.
  if (!roadAbove) {
    cairo_rectangle(cr, -1, y1, kWidth + 2, 1.6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_fill(cr);
  }
}

// Storm drains along a gutter.
void Drains(cairo_t* cr, double y, bool roadAbove, std::uint32_t seed) {
  ArtRandom rng(seed);
  for (double x = rng.Uniform(20, 60); x < kWidth - 6; x += rng.Uniform(90, 150)) {
    const double gy = roadAbove ? y - 3.2 : y + 0.2;
    RoundRect(cr, x, gy, 8, 3, 0.5);
    FillInk(cr, Hex(0x3d3a38), 0.6);
    for (int i = 1; i < 5; ++i) {
      cairo_move_to(cr, x + i * 1.6, gy + 0.6);
      cairo_line_to(cr, x + i * 1.6, gy + 2.4);
    }
    Source(cr, Hex(0x1e1c1b));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
}

void Manhole(cairo_t* cr, double x, double y, double r, Rgb base) {
  Circle(cr, x, y, r);
  FillInk(cr, Darker(base, 0.3), 0.7);
  Circle(cr, x, y, r * 0.72);
  Source(cr, Darker(base, 0.45), 0.8);
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
  for (double d = -r * 0.5; d <= r * 0.5 + 1e-9; d += r * 0.25) {
    cairo_move_to(cr, x - r * 0.55, y + d);
    cairo_line_to(cr, x + r * 0.55, y + d);
  }
  Source(cr, Darker(base, 0.55), 0.7);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------------------------------------
// Ground covers

void Lawn(cairo_t* cr, double y0, double y1, Rgb base, std::uint32_t seed, bool mowStripes) {
  ClipToBand(cr, y0, y1);
  ArtRandom rng(seed);
  Source(cr, base);
  cairo_rectangle(cr, -1, y0, kWidth + 2, y1 - y0);
  cairo_fill(cr);
  if (mowStripes) {
    for (double x = 0; x < kWidth; x += 16) {
      cairo_rectangle(cr, x, y0, 8, y1 - y0);
    }
    Source(cr, Lighter(base, 0.5), 0.09);
    cairo_fill(cr);
  }
  const double area = (y1 - y0) * kWidth;
  for (int i = 0, n = static_cast<int>(area / 700); i < n; ++i) {
    const double x = rng.Uniform(0, kWidth), y = rng.Uniform(y0, y1);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rng.Uniform(5, 16), rng.Uniform(3, 9));
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    if (rng.Chance(0.55))
      Source(cr, Darker(base, 0.3), 0.10);
    else
      Source(cr, Lighter(base, 0.25), 0.10);
    cairo_fill(cr);
  }
  // Tufts of grass.
  for (int i = 0, n = static_cast<int>(area / 60); i < n; ++i) {
    const double x = rng.Uniform(0, kWidth), y = rng.Uniform(y0, y1);
    cairo_move_to(cr, x - 0.8, y - 1.0);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + 0.8, y - 1.1);
    Source(cr, rng.Chance(0.6) ? Darker(base, 0.35) : Lighter(base, 0.35), 0.45);
    cairo_set_line_width(cr, 0.35);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Paving slabs in rows; offset rows like laid stone.
void Paving(cairo_t* cr, double y0, double y1, Rgb base, double slab, std::uint32_t seed) {
  ClipToBand(cr, y0, y1);
  ArtRandom rng(seed);
  Source(cr, base);
  cairo_rectangle(cr, -1, y0, kWidth + 2, y1 - y0);
  cairo_fill(cr);
  int row = 0;
  for (double y = y0; y < y1; y += slab, ++row) {
    const double shift = (row % 2) ? slab / 2 : 0;
    for (double x = -shift; x < kWidth; x += slab) {
      const double t = rng.Uniform(-1, 1);
      cairo_rectangle(cr, x, y, slab, slab);
      if (t > 0)
        Source(cr, Lighter(base, 0.25), t * 0.35);
      else
        Source(cr, Darker(base, 0.25), -t * 0.3);
      cairo_fill(cr);
    }
  }
  row = 0;
  for (double y = y0; y < y1; y += slab, ++row) {
    cairo_move_to(cr, -1, y);
    cairo_line_to(cr, kWidth + 1, y);
    const double shift = (row % 2) ? slab / 2 : 0;
    for (double x = -shift; x < kWidth; x += slab) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, std::min(y + slab, y1));
    }
  }
  Source(cr, Darker(base, 0.35), 0.55);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  // A few stains.
  for (int i = 0, n = static_cast<int>((y1 - y0) * kWidth / 1500); i < n; ++i) {
    Circle(cr, rng.Uniform(0, kWidth), rng.Uniform(y0, y1), rng.Uniform(0.8, 2.2));
    Source(cr, Darker(base, 0.4), 0.12);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void Soil(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed) {
  ArtRandom rng(seed);
  RoundRect(cr, x, y, w, h, 1.0);
  Source(cr, Hex(0x6b4a2e));
  cairo_fill(cr);
  for (int i = 0, n = static_cast<int>(w * h / 3); i < n; ++i) {
    Circle(cr, rng.Uniform(x, x + w), rng.Uniform(y, y + h), rng.Uniform(0.2, 0.5));
    Source(cr, rng.Chance(0.5) ? Hex(0x4e341f) : Hex(0x8a6441), 0.6);
    cairo_fill(cr);
  }
}

// ---------------------------------------------------------------------------------------------
// Plants

struct Leafage {
  Rgb base, light, dark;
};

const Leafage kTreeGreen{Hex(0x5c9e36), Hex(0x8ccd52), Hex(0x3f7a26)};
const Leafage kTreeDeep{Hex(0x3f8a3a), Hex(0x6fbb55), Hex(0x2c6428)};
const Leafage kTreeOlive{Hex(0x7a9a32), Hex(0xa9c84e), Hex(0x5a7a22)};
const Leafage kTreeAutumn{Hex(0xd98b2b), Hex(0xf2b54b), Hex(0xa8631c)};
const Leafage kTreeRed{Hex(0xc2502e), Hex(0xe27a4a), Hex(0x8e3520)};
const Leafage kHedgeGreen{Hex(0x4d8c30), Hex(0x72b246), Hex(0x356a20)};

struct Blob {
  double x, y, r;
};

// A round canopy made of overlapping puffs, outlined only around the outside.
std::vector<Blob> CanopyBlobs(double x, double y, double r, std::uint32_t seed) {
  ArtRandom rng(seed);
  std::vector<Blob> blobs{{x, y, r * 0.62}};
  const int n = rng.Int(6, 8);
  const double turn = rng.Uniform(0, 2 * kPi);
  for (int i = 0; i < n; ++i) {
    const double a = turn + i * 2 * kPi / n + rng.Uniform(-0.25, 0.25);
    const double d = r * rng.Uniform(0.36, 0.48);
    blobs.push_back({x + std::cos(a) * d, y + std::sin(a) * d, r * rng.Uniform(0.42, 0.54)});
  }
  return blobs;
}

void DrawBlobs(cairo_t* cr, ScenePass pass, const std::vector<Blob>& blobs, const Leafage& leaf,
               double height, double outline, std::uint32_t seed) {
  if (pass == ScenePass::Shadow) {
    const double dx = kShadowDx * height, dy = kShadowDy * height;
    for (const Blob& b : blobs) Circle(cr, b.x + dx, b.y + dy, b.r);
    ShadowFill(cr);
    return;
  }
  for (const Blob& b : blobs) Circle(cr, b.x, b.y, b.r);
  cairo_path_t* path = cairo_copy_path(cr);
  Ink(cr, outline * 2);
  cairo_append_path(cr, path);
  Source(cr, leaf.base);
  cairo_fill(cr);
  cairo_path_destroy(path);
  // Shade on the lower right of each puff, light on the upper left.
  for (const Blob& b : blobs) {
    Circle(cr, b.x + b.r * 0.18, b.y + b.r * 0.22, b.r * 0.8);
  }
  cairo_save(cr);
  for (const Blob& b : blobs) Circle(cr, b.x, b.y, b.r);
  cairo_clip(cr);
  Source(cr, leaf.dark, 0.0);
  cairo_new_path(cr);
  for (const Blob& b : blobs) {
    Circle(cr, b.x - b.r * 0.16, b.y - b.r * 0.2, b.r * 0.72);
  }
  Source(cr, leaf.light, 0.55);
  cairo_fill(cr);
  ArtRandom rng(seed);
  for (const Blob& b : blobs) {
    if (rng.Chance(0.6)) {
      Circle(cr, b.x - b.r * 0.35, b.y - b.r * 0.4, b.r * 0.22);
      Source(cr, Lighter(leaf.light, 0.35), 0.7);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  // Leaf marks.
  for (const Blob& b : blobs) {
    if (rng.Chance(0.5)) {
      const double a = rng.Uniform(0, 2 * kPi);
      cairo_arc(cr, b.x, b.y, b.r * 0.55, a, a + 0.9);
      Source(cr, leaf.dark, 0.7);
      cairo_set_line_width(cr, outline * 0.6);
      cairo_stroke(cr);
    }
  }
}

void AddTree(ShadowScene& scene, double x, double y, double r, const Leafage& leaf, std::uint32_t seed,
             double height = 7) {
  const std::vector<Blob> blobs = CanopyBlobs(x, y, r, seed);
  scene.Add([=](cairo_t* cr, ScenePass pass) { DrawBlobs(cr, pass, blobs, leaf, height, 0.8, seed); });
}

// A round shrub, optionally flowering.
void AddBush(ShadowScene& scene, double x, double y, double r, const Leafage& leaf, std::uint32_t seed,
             Rgb flower = Hex(0), bool flowers = false) {
  const std::vector<Blob> blobs = CanopyBlobs(x, y, r, seed);
  scene.Add([=](cairo_t* cr, ScenePass pass) {
    DrawBlobs(cr, pass, blobs, leaf, 2.5, 0.65, seed);
    if (pass == ScenePass::Body && flowers) {
      ArtRandom rng(seed ^ 0x5151u);
      for (int i = 0, n = static_cast<int>(r * 2.2); i < n; ++i) {
        const double a = rng.Uniform(0, 2 * kPi), d = rng.Uniform(0, r * 0.8);
        Circle(cr, x + std::cos(a) * d, y + std::sin(a) * d, 0.75);
        Source(cr, flower);
        cairo_fill_preserve(cr);
        Ink(cr, 0.3, 0.8);
      }
    }
  });
}

// A trimmed hedge along x from x0 to x1, centred on y.
void AddHedge(ShadowScene& scene, double x0, double x1, double y, double half, std::uint32_t seed) {
  ArtRandom rng(seed);
  std::vector<Blob> blobs;
  for (double x = x0 + half; x <= x1 - half + 0.01; x += half * 0.8) {
    blobs.push_back({x, y + rng.Uniform(-0.3, 0.3), half * rng.Uniform(0.92, 1.08)});
  }
  if (blobs.empty()) return;
  scene.Add([=](cairo_t* cr, ScenePass pass) { DrawBlobs(cr, pass, blobs, kHedgeGreen, 3, 0.7, seed); });
}

// A vertical hedge from y0 to y1 at x.
void AddHedgeV(ShadowScene& scene, double x, double y0, double y1, double half, std::uint32_t seed) {
  ArtRandom rng(seed);
  std::vector<Blob> blobs;
  for (double y = y0 + half; y <= y1 - half + 0.01; y += half * 0.8) {
    blobs.push_back({x + rng.Uniform(-0.3, 0.3), y, half * rng.Uniform(0.92, 1.08)});
  }
  if (blobs.empty()) return;
  scene.Add([=](cairo_t* cr, ScenePass pass) { DrawBlobs(cr, pass, blobs, kHedgeGreen, 3, 0.7, seed); });
}

// ---------------------------------------------------------------------------------------------
// Roofs

struct RoofColours {
  Rgb light, mid, dark;
};

const std::vector<RoofColours> kHouseRoofs{
    {Hex(0xe07a52), Hex(0xc65a38), Hex(0x9c3f26)},  // terracotta
    {Hex(0x8494b0), Hex(0x62718f), Hex(0x46536e)},  // slate blue
    {Hex(0xb58a5e), Hex(0x936a42), Hex(0x6e4c2e)},  // brown shingle
    {Hex(0x88a86a), Hex(0x6a8a4e), Hex(0x4e6a38)},  // green tin
    {Hex(0xd9a25a), Hex(0xb9813c), Hex(0x8e5f28)},  // ochre
};

// Lines across one facet: shingle courses.
void Courses(cairo_t* cr, double x0, double y0, double x1, double y1, bool horizontal, double step,
             Rgb colour) {
  if (horizontal) {
    for (double y = y0 + step; y < y1; y += step) {
      cairo_move_to(cr, x0, y);
      cairo_line_to(cr, x1, y);
    }
  } else {
    for (double x = x0 + step; x < x1; x += step) {
      cairo_move_to(cr, x, y0);
      cairo_line_to(cr, x, y1);
    }
  }
  Source(cr, colour, 0.45);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
}

void Chimney(cairo_t* cr, ScenePass pass, double x, double y) {
  if (pass == ScenePass::Shadow) return;
  cairo_rectangle(cr, x + 1.2, y + 1.6, 4, 4);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, 4, 4);
  FillInk(cr, Hex(0xa8553a), 0.7);
  cairo_rectangle(cr, x + 1, y + 1, 2, 2);
  Source(cr, Hex(0x2a1c14));
  cairo_fill(cr);
}

// A pitched house roof seen from above: hipped (four facets) or gabled (two).
void AddHouseRoof(ShadowScene& scene, double x, double y, double w, double h, const RoofColours& c,
                  bool hipped, std::uint32_t seed) {
  scene.Add([=](cairo_t* cr, ScenePass pass) {
    ArtRandom rng(seed);
    const double cx = x + w * rng.Uniform(0.2, 0.7), cy = y + h * rng.Uniform(0.12, 0.3);
    const bool chimney = rng.Chance(0.7) && w >= 18;
    const bool solar = rng.Chance(0.35) && w >= 30 && h >= 20;
    if (pass == ScenePass::Shadow) {
      RectShadow(cr, x, y, w, h, 6);
      return;
    }
    const double ym = y + h / 2;
    const Rgb courses = Darker(c.dark, 0.4);
    if (hipped) {
      const double in = std::min(h / 2, w / 2);
      // Upper facet, lit.
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + w, y);
      cairo_line_to(cr, x + w - in, ym);
      cairo_line_to(cr, x + in, ym);
      cairo_close_path(cr);
      Source(cr, c.light);
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip(cr);
      Courses(cr, x, y, x + w, ym, true, 2.2, courses);
      cairo_restore(cr);
      // Lower facet, in shade.
      cairo_move_to(cr, x, y + h);
      cairo_line_to(cr, x + in, ym);
      cairo_line_to(cr, x + w - in, ym);
      cairo_line_to(cr, x + w, y + h);
      cairo_close_path(cr);
      Source(cr, c.dark);
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip(cr);
      Courses(cr, x, ym, x + w, y + h, true, 2.2, courses);
      cairo_restore(cr);
      // Ends.
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + in, ym);
      cairo_line_to(cr, x, y + h);
      cairo_close_path(cr);
      Source(cr, Mix(c.light, c.mid, 0.5));
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip(cr);
      Courses(cr, x, y, x + in, y + h, false, 2.2, courses);
      cairo_restore(cr);
      cairo_move_to(cr, x + w, y);
      cairo_line_to(cr, x + w, y + h);
      cairo_line_to(cr, x + w - in, ym);
      cairo_close_path(cr);
      Source(cr, Mix(c.mid, c.dark, 0.4));
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip(cr);
      Courses(cr, x + w - in, y, x + w, y + h, false, 2.2, courses);
      cairo_restore(cr);
      // Hips and ridge.
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + in, ym);
      cairo_line_to(cr, x + w - in, ym);
      cairo_line_to(cr, x + w, y);
      cairo_move_to(cr, x, y + h);
      cairo_line_to(cr, x + in, ym);
      cairo_move_to(cr, x + w - in, ym);
      cairo_line_to(cr, x + w, y + h);
      Ink(cr, 0.6, 0.85);
      cairo_move_to(cr, x + in, ym - 0.5);
      cairo_line_to(cr, x + w - in, ym - 0.5);
      Source(cr, Lighter(c.light, 0.4), 0.8);
      cairo_set_line_width(cr, 0.5);
      cairo_stroke(cr);
    } else {
      cairo_rectangle(cr, x, y, w, h / 2);
      Source(cr, c.light);
      cairo_fill(cr);
      cairo_rectangle(cr, x, ym, w, h / 2);
      Source(cr, c.dark);
      cairo_fill(cr);
      Courses(cr, x, y, x + w, y + h, true, 2.2, courses);
      // Tile columns on the lit side.
      Courses(cr, x, y, x + w, ym, false, 3.0, courses);
      cairo_move_to(cr, x, ym);
      cairo_line_to(cr, x + w, ym);
      Ink(cr, 0.8);
      cairo_move_to(cr, x, ym - 0.6);
      cairo_line_to(cr, x + w, ym - 0.6);
      Source(cr, Lighter(c.light, 0.45), 0.8);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
    if (solar) {
      const double pw = std::min(w * 0.4, 16.0), ph = h * 0.28;
      const double px = x + w * 0.5 - pw / 2 + (hipped ? 0 : w * 0.15), py = y + h * 0.12;
      cairo_rectangle(cr, px, py, pw, ph);
      FillInk(cr, Hex(0x2f4f7a), 0.6);
      for (double gx = px + pw / 4; gx < px + pw - 0.1; gx += pw / 4) {
        cairo_move_to(cr, gx, py);
        cairo_line_to(cr, gx, py + ph);
      }
      cairo_move_to(cr, px, py + ph / 2);
      cairo_line_to(cr, px + pw, py + ph / 2);
      Source(cr, Hex(0x8fb3dd), 0.7);
      cairo_set_line_width(cr, 0.35);
      cairo_stroke(cr);
    } else if (chimney) {
      Chimney(cr, pass, cx, cy);
    }
    cairo_rectangle(cr, x, y, w, h);
    Ink(cr, 1.1);
  });
}

// A flat roof with a parapet and rooftop plant; height sets the shadow length.
struct FlatRoofStyle {
  Rgb rim, roof;
  double height;
  int detail;  // 0 plain, 1 shops, 2 city towers
};

void RoofBox(cairo_t* cr, double x, double y, double w, double h, Rgb c, double lift) {
  cairo_rectangle(cr, x + lift * kShadowDx, y + lift * kShadowDy, w, h);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, w, h);
  FillInk(cr, c, 0.6);
  cairo_rectangle(cr, x + 0.6, y + 0.6, w - 1.2, std::min(1.2, h / 3));
  Source(cr, Lighter(c, 0.45), 0.7);
  cairo_fill(cr);
}

void AirConditioner(cairo_t* cr, double x, double y) {
  RoofBox(cr, x, y, 7, 5.5, Hex(0xc9cdd1), 1.6);
  Circle(cr, x + 4.4, y + 2.9, 1.8);
  FillInk(cr, Hex(0x6c7178), 0.4);
  cairo_move_to(cr, x + 2.6, y + 2.9);
  cairo_line_to(cr, x + 6.2, y + 2.9);
  cairo_move_to(cr, x + 4.4, y + 1.1);
  cairo_line_to(cr, x + 4.4, y + 4.7);
  Source(cr, Hex(0x3b3f44));
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
}

void Vent(cairo_t* cr, double x, double y, double r) {
  Circle(cr, x + 0.8, y + 1.0, r);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
  cairo_fill(cr);
  Circle(cr, x, y, r);
  FillInk(cr, Hex(0xb8bcc0), 0.5);
  Circle(cr, x, y, r * 0.5);
  Source(cr, Hex(0x4a4e52));
  cairo_fill(cr);
}

void Skylight(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  FillInk(cr, Hex(0x6fa9d0), 0.6);
  cairo_move_to(cr, x + w * 0.15, y + h * 0.8);
  cairo_line_to(cr, x + w * 0.45, y + h * 0.2);
  Source(cr, Hex(0xdff3ff), 0.8);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  cairo_move_to(cr, x + w / 2, y);
  cairo_line_to(cr, x + w / 2, y + h);
  Source(cr, kInk, 0.6);
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
}

void WaterTank(cairo_t* cr, double x, double y, double r) {
  Circle(cr, x + 2.2, y + 2.9, r);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  Circle(cr, x, y, r);
  FillInk(cr, Hex(0x9a6a42), 0.8);
  Circle(cr, x, y, r * 0.72);
  Source(cr, Hex(0xb7845a));
  cairo_fill_preserve(cr);
  Ink(cr, 0.4, 0.6);
  Circle(cr, x - r * 0.25, y - r * 0.25, r * 0.25);
  Source(cr, Hex(0xd9a878), 0.8);
  cairo_fill(cr);
}

void AddFlatRoof(ShadowScene& scene, double x, double y, double w, double h, FlatRoofStyle style,
                 std::uint32_t seed) {
  scene.Add([=](cairo_t* cr, ScenePass pass) {
    if (pass == ScenePass::Shadow) {
      RectShadow(cr, x, y, w, h, style.height);
      return;
    }
    ArtRandom rng(seed);
    cairo_rectangle(cr, x, y, w, h);
    Source(cr, style.rim);
    cairo_fill(cr);
    const double p = 1.8;
    cairo_rectangle(cr, x + p, y + p, w - 2 * p, h - 2 * p);
    Source(cr, style.roof);
    cairo_fill_preserve(cr);
    Ink(cr, 0.5, 0.7);
    // The parapet shades the roof along its upper and left inner sides.
    cairo_move_to(cr, x + p, y + h - p);
    cairo_line_to(cr, x + p, y + p);
    cairo_line_to(cr, x + w - p, y + p);
    cairo_line_to(cr, x + w - p, y + p + 1.6);
    cairo_line_to(cr, x + p + 1.6, y + p + 1.6);
    cairo_line_to(cr, x + p + 1.6, y + h - p);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.16);
    cairo_fill(cr);
    // Gravel.
    cairo_save(cr);
    cairo_rectangle(cr, x + p, y + p, w - 2 * p, h - 2 * p);
    cairo_clip(cr);
    for (int i = 0, n = static_cast<int>(w * h / 5); i < n; ++i) {
      Circle(cr, rng.Uniform(x, x + w), rng.Uniform(y, y + h), rng.Uniform(0.2, 0.4));
      Source(cr, rng.Chance(0.5) ? Darker(style.roof, 0.3) : Lighter(style.roof, 0.3), 0.35);
      cairo_fill(cr);
    }
    // Roof membrane seams.
    if (style.detail >= 1) {
      for (double sx = x + p + rng.Uniform(6, 10); sx < x + w - p; sx += rng.Uniform(8, 12)) {
        cairo_move_to(cr, sx, y + p);
        cairo_line_to(cr, sx, y + h - p);
      }
      Source(cr, Darker(style.roof, 0.2), 0.35);
      cairo_set_line_width(cr, 0.4);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Rooftop plant, laid out on a grid of cells so that no two units overlap.
    const double ix = x + p + 1.5, iy = y + p + 1.5, iw = w - 2 * p - 3, ih = h - 2 * p - 3;
    if (style.detail >= 1 && iw > 10 && ih > 8) {
      const double cellW = 12.5, cellH = 10.5;
      const int cols = std::max(1, static_cast<int>(iw / cellW));
      const int rows = std::max(1, static_cast<int>(ih / cellH));
      const double cw = iw / cols, ch = ih / rows;
      std::vector<char> used(static_cast<std::size_t>(cols * rows), 0);
      auto cell = [&](int c, int r) -> char& { return used[static_cast<std::size_t>(r * cols + c)]; };
      if (style.detail >= 2 && cols >= 3 && rows >= 3) {
        // A big feature taking a block of cells: helipad, roof garden or lift machine room.
        const int bc = std::min(cols - 1, rng.Int(2, 3)), br = std::min(rows - 1, rng.Int(2, 3));
        const int c0 = rng.Int(0, cols - bc), r0 = rng.Int(0, rows - br);
        for (int r = r0; r < r0 + br; ++r)
          for (int c = c0; c < c0 + bc; ++c) cell(c, r) = 1;
        const double bx = ix + c0 * cw + 1, by = iy + r0 * ch + 1;
        const double bw = bc * cw - 2, bh = br * ch - 2;
        const int feature = rng.Int(0, 4);
        if (feature == 0 && bw > 18 && bh > 18) {
          const double r = std::min(bw, bh) / 2 - 0.5;
          const double hx = bx + bw / 2, hy = by + bh / 2;
          Circle(cr, hx, hy, r);
          FillInk(cr, Hex(0x4b5058), 0.8);
          Circle(cr, hx, hy, r * 0.8);
          Source(cr, Hex(0xf2c12e));
          cairo_set_line_width(cr, r * 0.08);
          cairo_stroke(cr);
          const double u = r * 0.12;
          cairo_rectangle(cr, hx - 3 * u, hy - 3.5 * u, 1.6 * u, 7 * u);
          cairo_rectangle(cr, hx + 1.4 * u, hy - 3.5 * u, 1.6 * u, 7 * u);
          cairo_rectangle(cr, hx - 1.4 * u, hy - 0.7 * u, 2.8 * u, 1.4 * u);
          Source(cr, Hex(0xf7f3ea));
          cairo_fill(cr);
        } else if (feature == 1) {
          RoundRect(cr, bx, by, bw, bh, 1.5);
          FillInk(cr, Hex(0x7fb84a), 0.7);
          for (int i = 0, n = static_cast<int>(bw * bh / 14); i < n; ++i) {
            const double gx = rng.Uniform(bx + 2, bx + bw - 2), gy = rng.Uniform(by + 2, by + bh - 2);
            const double gr = rng.Uniform(1.4, 2.6);
            Circle(cr, gx + 0.6, gy + 0.8, gr);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
            cairo_fill(cr);
            Circle(cr, gx, gy, gr);
            FillInk(cr, rng.Chance(0.5) ? Hex(0x4f9a34) : Hex(0x66ad3f), 0.4);
            Circle(cr, gx - gr * 0.3, gy - gr * 0.3, gr * 0.4);
            Source(cr, Hex(0x9fd466), 0.8);
            cairo_fill(cr);
          }
          // A wooden deck path across the garden.
          cairo_rectangle(cr, bx, by + bh / 2 - 1.5, bw, 3);
          FillInk(cr, Hex(0xc49a64), 0.4);
        } else if (feature == 4 && bw > 20 && bh > 14) {
          // A rooftop pool on a timber deck, with loungers.
          RoundRect(cr, bx, by, bw, bh, 1.2);
          FillInk(cr, Hex(0xc9a070), 0.7);
          for (double dx = bx + 2; dx < bx + bw; dx += 2) {
            cairo_move_to(cr, dx, by + 0.5);
            cairo_line_to(cr, dx, by + bh - 0.5);
          }
          Source(cr, Hex(0x9a7650), 0.6);
          cairo_set_line_width(cr, 0.3);
          cairo_stroke(cr);
          const double pw = bw - 8, ph = bh - 7;
          RoundRect(cr, bx + 3, by + 2.5, pw, ph, 1.6);
          cairo_pattern_t* water = cairo_pattern_create_linear(bx, by, bx + pw, by + ph);
          cairo_pattern_add_color_stop_rgb(water, 0, 0.50, 0.86, 0.95);
          cairo_pattern_add_color_stop_rgb(water, 1, 0.18, 0.56, 0.80);
          cairo_set_source(cr, water);
          cairo_fill_preserve(cr);
          cairo_pattern_destroy(water);
          Ink(cr, 0.6);
          cairo_move_to(cr, bx + 5, by + 5);
          cairo_curve_to(cr, bx + 6.5, by + 4, bx + 8, by + 6, bx + 9.5, by + 5);
          Source(cr, Hex(0xe4f8ff), 0.9);
          cairo_set_line_width(cr, 0.5);
          cairo_stroke(cr);
          for (double ly = by + 3; ly + 5 < by + bh - 2; ly += 6) {
            RoundRect(cr, bx + bw - 4, ly, 2.6, 5, 0.8);
            FillInk(cr, Hex(0xf4efe2), 0.4);
          }
        } else if (feature == 3) {
          // A glass pyramid over an atrium: four panes, lit from the upper left.
          const double mx = bx + bw / 2, my = by + bh / 2;
          const Rgb glass[4] = {Hex(0xa9d6f0), Hex(0x5d93bd), Hex(0x3f6f99), Hex(0x7fb4d9)};
          const double px[5] = {bx, bx + bw, bx + bw, bx, bx};
          const double py[5] = {by, by, by + bh, by + bh, by};
          cairo_rectangle(cr, bx + 1.5, by + 2, bw, bh);
          cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
          cairo_fill(cr);
          for (int f = 0; f < 4; ++f) {
            cairo_move_to(cr, px[f], py[f]);
            cairo_line_to(cr, px[f + 1], py[f + 1]);
            cairo_line_to(cr, mx, my);
            cairo_close_path(cr);
            Source(cr, glass[f]);
            cairo_fill(cr);
          }
          for (double t = 0.25; t < 0.99; t += 0.25) {
            cairo_rectangle(cr, mx - bw / 2 * t, my - bh / 2 * t, bw * t, bh * t);
          }
          cairo_move_to(cr, bx, by);
          cairo_line_to(cr, bx + bw, by + bh);
          cairo_move_to(cr, bx + bw, by);
          cairo_line_to(cr, bx, by + bh);
          Source(cr, Hex(0x2c4a66), 0.6);
          cairo_set_line_width(cr, 0.4);
          cairo_stroke(cr);
          cairo_move_to(cr, bx + bw * 0.18, by + bh * 0.1);
          cairo_line_to(cr, bx + bw * 0.42, by + bh * 0.1);
          Source(cr, Hex(0xf2fbff), 0.8);
          cairo_set_line_width(cr, 0.7);
          cairo_stroke(cr);
          cairo_rectangle(cr, bx, by, bw, bh);
          Ink(cr, 0.8);
        } else {
          cairo_rectangle(cr, bx + 2.4, by + 3.2, bw, bh);
          cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
          cairo_fill(cr);
          cairo_rectangle(cr, bx, by, bw, bh);
          FillInk(cr, Lighter(style.rim, 0.1), 0.8);
          cairo_rectangle(cr, bx + 1.2, by + 1.2, bw - 2.4, bh - 2.4);
          Source(cr, Darker(style.roof, 0.05));
          cairo_fill(cr);
          Vent(cr, bx + bw / 2, by + bh / 2, 1.8);
        }
      }
      bool tank = false;
      const double fill = 0.3;
      for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
          if (cell(c, r) || !rng.Chance(fill)) continue;
          const double ux = ix + c * cw + cw / 2, uy = iy + r * ch + ch / 2;
          int kind = rng.Int(0, style.detail >= 2 ? 3 : 2);
          if (kind == 3 && tank) kind = 0;
          if (kind == 0) AirConditioner(cr, ux - 3.5, uy - 2.75);
          else if (kind == 1) Vent(cr, ux, uy, 1.6);
          else if (kind == 2) Skylight(cr, ux - 4, uy - 2.5, 8, 5);
          else {
            WaterTank(cr, ux, uy, std::min({4.2, cw / 2 - 0.5, ch / 2 - 0.5}));
            tank = true;
          }
        }
      }
    }
    cairo_rectangle(cr, x, y, w, h);
    Ink(cr, 1.1);
    // Lit top edge of the parapet.
    cairo_move_to(cr, x + 0.8, y + h - 0.8);
    cairo_line_to(cr, x + 0.8, y + 0.8);
    cairo_line_to(cr, x + w - 0.8, y + 0.8);
    Source(cr, Lighter(style.rim, 0.5), 0.8);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
  });
}

// A shop awning over the pavement: stripes across it and a scalloped front edge.
void AddAwning(ShadowScene& scene, double x, double y, double w, double depth, bool facesDown, Rgb a,
               Rgb b) {
  scene.Add([=](cairo_t* cr, ScenePass pass) {
    const double y0 = facesDown ? y : y - depth;
    const double edge = facesDown ? y + depth : y - depth;
    auto outline = [&](double ox, double oy) {
      cairo_move_to(cr, x + ox, (facesDown ? y0 : y0 + depth) + oy);
      const int n = std::max(2, static_cast<int>(w / 4));
      const double step = w / n;
      cairo_line_to(cr, x + ox, edge + oy);
      for (int i = 0; i < n; ++i) {
        const double xa = x + ox + i * step;
        cairo_curve_to(cr, xa + step * 0.2, edge + oy + (facesDown ? 1.4 : -1.4), xa + step * 0.8,
                       edge + oy + (facesDown ? 1.4 : -1.4), xa + step, edge + oy);
      }
      cairo_line_to(cr, x + ox + w, (facesDown ? y0 : y0 + depth) + oy);
      cairo_close_path(cr);
    };
    if (pass == ScenePass::Shadow) {
      outline(2.2, 2.9);
      ShadowFill(cr);
      return;
    }
    outline(0, 0);
    cairo_path_t* path = cairo_copy_path(cr);
    Source(cr, a);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const int stripes = std::max(2, static_cast<int>(w / 4));
    const double step = w / stripes;
    for (int i = 1; i < stripes; i += 2) {
      cairo_rectangle(cr, x + i * step, y0 - 2, step, depth + 4);
    }
    Source(cr, b);
    cairo_fill(cr);
    // Canvas slopes down towards the front: darker there.
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, facesDown ? y : y, 0, edge);
    cairo_pattern_add_color_stop_rgba(grad, 0, 1, 1, 1, 0.18);
    cairo_pattern_add_color_stop_rgba(grad, 1, 0, 0, 0, 0.18);
    cairo_set_source(cr, grad);
    cairo_paint(cr);
    cairo_pattern_destroy(grad);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    Ink(cr, 0.9);
  });
}

// A round café parasol with alternating panels.
void AddParasol(ShadowScene& scene, double x, double y, double r, Rgb a, Rgb b) {
  scene.Add([=](cairo_t* cr, ScenePass pass) {
    const int n = 8;
    auto shape = [&](double ox, double oy) {
      for (int i = 0; i < n; ++i) {
        const double ang = i * 2 * kPi / n + kPi / 8;
        const double px = x + ox + std::cos(ang) * r, py = y + oy + std::sin(ang) * r;
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
      }
      cairo_close_path(cr);
    };
    if (pass == ScenePass::Shadow) {
      shape(2.5, 3.3);
      ShadowFill(cr);
      return;
    }
    for (int i = 0; i < n; ++i) {
      const double a0 = i * 2 * kPi / n + kPi / 8, a1 = a0 + 2 * kPi / n;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + std::cos(a0) * r, y + std::sin(a0) * r);
      cairo_line_to(cr, x + std::cos(a1) * r, y + std::sin(a1) * r);
      cairo_close_path(cr);
      Rgb c = (i % 2) ? b : a;
      const double lit = std::cos((a0 + a1) / 2 + kPi * 0.75);  // facing the upper left
      c = lit > 0 ? Lighter(c, lit * 0.18) : Darker(c, -lit * 0.18);
      Source(cr, c);
      cairo_fill(cr);
    }
    for (int i = 0; i < n; ++i) {
      const double ang = i * 2 * kPi / n + kPi / 8;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + std::cos(ang) * r, y + std::sin(ang) * r);
    }
    Ink(cr, 0.4, 0.6);
    shape(0, 0);
    Ink(cr, 0.8);
    Circle(cr, x, y, 0.9);
    FillInk(cr, Hex(0xf5e9c8), 0.4);
  });
}

// ---------------------------------------------------------------------------------------------
// Street furniture (small: each casts its own little shadow)

void Hydrant(cairo_t* cr, double x, double y) {
  Circle(cr, x + 1.0, y + 1.3, 1.6);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  cairo_rectangle(cr, x - 2.4, y - 0.6, 4.8, 1.2);
  FillInk(cr, Hex(0xc8302a), 0.4);
  Circle(cr, x, y, 1.6);
  FillInk(cr, Hex(0xe2423a), 0.6);
  Circle(cr, x - 0.4, y - 0.4, 0.5);
  Source(cr, Hex(0xff9a8a));
  cairo_fill(cr);
}

void Bin(cairo_t* cr, double x, double y, Rgb c) {
  Circle(cr, x + 1.2, y + 1.6, 2.2);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  Circle(cr, x, y, 2.2);
  FillInk(cr, c, 0.6);
  Circle(cr, x, y, 1.3);
  Source(cr, Darker(c, 0.35));
  cairo_fill(cr);
}

void Bench(cairo_t* cr, double x, double y, double w) {
  cairo_rectangle(cr, x + 1.2, y + 1.6, w, 3.6);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, w, 3.6);
  FillInk(cr, Hex(0xa8713f), 0.6);
  for (double sy = y + 1.2; sy < y + 3.5; sy += 1.2) {
    cairo_move_to(cr, x, sy);
    cairo_line_to(cr, x + w, sy);
  }
  Source(cr, Hex(0x6e4524), 0.8);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
}

// A street lamp from above: a post cap and an arm reaching out over the gutter.
void StreetLamp(cairo_t* cr, double x, double y, double armLen) {
  const double dy = armLen;
  cairo_move_to(cr, x + 3.2, y + 4.2);
  cairo_line_to(cr, x + 3.2, y + 4.2 + dy);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + dy);
  Ink(cr, 1.5);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + dy);
  Source(cr, Hex(0x6c7480));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  const double hy = y + dy;
  RoundRect(cr, x - 1.8, hy - (dy > 0 ? 0 : 3.6) - (dy > 0 ? 0.8 : -0.8), 3.6, 3.6, 1.2);
  FillInk(cr, Hex(0xfff1b3), 0.6);
  Circle(cr, x, y, 1.4);
  FillInk(cr, Hex(0x59616c), 0.6);
}

void BikeRack(cairo_t* cr, double x, double y, int bikes, Rgb frame) {
  for (int i = 0; i < bikes; ++i) {
    const double bx = x + i * 3.2;
    cairo_move_to(cr, bx, y - 3);
    cairo_line_to(cr, bx, y + 3);
    Ink(cr, 1.4);
    cairo_move_to(cr, bx, y - 3);
    cairo_line_to(cr, bx, y + 3);
    Source(cr, frame);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    cairo_move_to(cr, bx - 1.2, y - 1.6);
    cairo_line_to(cr, bx + 1.2, y - 1.6);
    Ink(cr, 0.5);
  }
}

// A scooter parked across the pavement, front wheel towards the road.
void Scooter(cairo_t* cr, double x, double y, Rgb paint) {
  RoundRect(cr, x - 1.2 + 1.0, y - 4 + 1.3, 2.4, 8, 1.2);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  RoundRect(cr, x - 0.6, y - 4.6, 1.2, 9.2, 0.6);
  FillInk(cr, Hex(0x2a2a2e), 0.4);
  RoundRect(cr, x - 1.5, y - 3, 3, 6, 1.4);
  FillInk(cr, paint, 0.6);
  RoundRect(cr, x - 0.9, y - 0.2, 1.8, 2.8, 0.8);
  FillInk(cr, Hex(0x3a2a20), 0.4);
  cairo_move_to(cr, x - 2.2, y - 3.2);
  cairo_line_to(cr, x + 2.2, y - 3.2);
  Ink(cr, 0.7);
  Circle(cr, x, y - 3.6, 0.5);
  Source(cr, Hex(0xfff6b0));
  cairo_fill(cr);
}

void Mailbox(cairo_t* cr, double x, double y, Rgb c) {
  cairo_rectangle(cr, x + 0.8, y + 1.1, 2.4, 3.6);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  RoundRect(cr, x - 1.2, y - 1.8, 2.4, 3.6, 1.1);
  FillInk(cr, c, 0.5);
}

// ---------------------------------------------------------------------------------------------
// Roadside barriers

// A steel guard rail along y: a beam on posts, throwing a thin shadow.
void GuardRail(cairo_t* cr, double y, std::uint32_t seed) {
  ArtRandom rng(seed);
  cairo_rectangle(cr, -1, y + 1.4, kWidth + 2, 2.4);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
  cairo_fill(cr);
  const double phase = rng.Uniform(0, 10);
  for (double x = -phase; x < kWidth + 10; x += 10) {
    cairo_rectangle(cr, x - 0.9, y - 0.9, 1.8, 1.8);
    FillInk(cr, Hex(0x5b5f66), 0.4);
  }
  cairo_rectangle(cr, -1, y - 0.9, kWidth + 2, 1.8);
  Source(cr, Hex(0xbfc6cc));
  cairo_fill_preserve(cr);
  Ink(cr, 0.6);
  cairo_rectangle(cr, -1, y - 0.6, kWidth + 2, 0.5);
  Source(cr, Hex(0xf4f7f9), 0.8);
  cairo_fill(cr);
  for (double x = -phase + 5; x < kWidth + 10; x += 20) {
    cairo_rectangle(cr, x - 0.5, y - 0.3, 1.0, 0.6);
    Source(cr, Hex(0xffa21a));
    cairo_fill(cr);
  }
}

// A concrete barrier between y0 and y1: lit top, shaded sides, cast joints.
void ConcreteBarrier(cairo_t* cr, double y0, double y1, std::uint32_t seed) {
  ArtRandom rng(seed);
  const double h = y1 - y0;
  cairo_rectangle(cr, -1, y1, kWidth + 2, h * 0.7);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  cairo_rectangle(cr, -1, y0, kWidth + 2, h);
  Source(cr, Hex(0xb9b4aa));
  cairo_fill(cr);
  cairo_rectangle(cr, -1, y0, kWidth + 2, h * 0.3);
  Source(cr, Hex(0xd2cdc3));
  cairo_fill(cr);
  cairo_rectangle(cr, -1, y0 + h * 0.35, kWidth + 2, h * 0.3);
  Source(cr, Hex(0xe6e2d9));
  cairo_fill(cr);
  cairo_rectangle(cr, -1, y1 - h * 0.3, kWidth + 2, h * 0.3);
  Source(cr, Hex(0x9a958b));
  cairo_fill(cr);
  const double phase = rng.Uniform(0, 24);
  for (double x = -phase; x < kWidth + 24; x += 24) {
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y1);
  }
  Source(cr, Hex(0x6f6a62), 0.8);
  cairo_set_line_width(cr, 0.45);
  cairo_stroke(cr);
  for (int i = 0; i < 30; ++i) {
    Circle(cr, rng.Uniform(0, kWidth), rng.Uniform(y0, y1), rng.Uniform(0.3, 0.9));
    Source(cr, Hex(0x857f75), 0.25);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, -1, y0, kWidth + 2, h);
  Ink(cr, 0.8);
}

// ---------------------------------------------------------------------------------------------
// The road itself, common to all areas

struct RoadStyle {
  Rgb asphalt;
  Rgb median;        // surface of a raised median
  bool grassMedian;  // grass or paved
  bool edgeLines;    // solid white lines along the outer lane edges
};

// A darker band fading away from an edge of the asphalt at y, into the road (dir +1 down, -1 up).
void GutterGrime(cairo_t* cr, double y, double dir) {
  const double depth = 4.0;
  cairo_pattern_t* grad = cairo_pattern_create_linear(0, y, 0, y + dir * depth);
  cairo_pattern_add_color_stop_rgba(grad, 0, 0.08, 0.06, 0.04, 0.28);
  cairo_pattern_add_color_stop_rgba(grad, 1, 0.08, 0.06, 0.04, 0.0);
  cairo_rectangle(cr, -1, std::min(y, y + dir * depth), kWidth + 2, depth);
  cairo_set_source(cr, grad);
  cairo_fill(cr);
  cairo_pattern_destroy(grad);
}

void DrawRoadSurface(cairo_t* cr, const std::vector<LaneMark>& lanes, const RoadPlan& plan,
                     double y0, double y1, const RoadStyle& style, std::uint32_t seed) {
  Asphalt(cr, y0, y1, style.asphalt, lanes, seed);
  // Grime collects along the road's edges and the medians' kerbs.
  GutterGrime(cr, y0, 1);
  GutterGrime(cr, y1, -1);
  for (const Divider& d : plan.dividers) {
    if (d.kind != Divider::Median) continue;
    GutterGrime(cr, d.y0, -1);
    GutterGrime(cr, d.y1, 1);
  }
  OilDrips(cr, lanes, style.asphalt, seed ^ 0x0badu);
  SkidMarks(cr, lanes, style.asphalt, seed ^ 0x5c1du);
  ArtRandom rng(seed ^ 0x1234u);
  for (const Divider& d : plan.dividers) {
    switch (d.kind) {
      case Divider::Dashed:
        DashedLine(cr, d.y0, 1.4, rng);
        break;
      case Divider::DoubleYellow:
        DoubleYellow(cr, d.y0, d.room);
        break;
      case Divider::Median:
        break;
    }
  }
  if (style.edgeLines) {
    SolidLine(cr, plan.top, 1.3, kPaintWhite, 0.9);
    SolidLine(cr, plan.bottom, 1.3, kPaintWhite, 0.9);
  }
}

// A raised median island between y0 and y1 with kerbs on both sides.
void MedianIsland(cairo_t* cr, double y0, double y1, const RoadStyle& style, std::uint32_t seed) {
  const double k = std::min(1.8, (y1 - y0) / 4);
  if (style.grassMedian)
    Lawn(cr, y0 + k, y1 - k, style.median, seed, false);
  else
    Paving(cr, y0 + k, y1 - k, style.median, 4, seed);
  Kerb(cr, y0, y0 + k, Hex(0xd9d2c2), true);
  Kerb(cr, y1 - k, y1, Hex(0xd9d2c2), false);
}

// ---------------------------------------------------------------------------------------------
// Area: suburb (two lanes through lawns and houses)

// The fence at the end of the lower back gardens.
constexpr double kBackFence = 290;

void DrawSuburb(cairo_t* cr, const std::vector<LaneMark>& lanes) {
  const RoadPlan plan = PlanRoad(lanes);
  const double roadTop = plan.top - 1.5, roadBottom = plan.bottom + 1.5;
  const RoadStyle style{Hex(0x64605c), Hex(0x86b94a), true, false};
  const Rgb grass = Hex(0x86bd4c);
  const Rgb path = Hex(0xd8cfbd);

  // Ground: front lawns, the pavement, and a grass strip between pavement and kerb.
  const double strip = 5, walk = 5;
  const double frontTop = roadTop - 2 - strip - walk, frontBottom = roadBottom + 2 + strip + walk;
  Lawn(cr, 0, frontTop, grass, 41, true);
  Lawn(cr, frontBottom, kHeight, grass, 42, true);
  Paving(cr, frontTop, frontTop + walk, path, 5, 43);
  Paving(cr, frontBottom - walk, frontBottom, path, 5, 44);
  Lawn(cr, roadTop - 2 - strip, roadTop - 2, Darker(grass, 0.06), 48, false);
  Lawn(cr, roadBottom + 2, roadBottom + 2 + strip, Darker(grass, 0.06), 49, false);
  DrawRoadSurface(cr, lanes, plan, roadTop, roadBottom, style, 45);
  Kerb(cr, roadTop - 2, roadTop, Hex(0xd9d2c2), false);
  Kerb(cr, roadBottom, roadBottom + 2, Hex(0xd9d2c2), true);
  Drains(cr, roadTop, false, 46);
  Drains(cr, roadBottom, true, 47);
  Manhole(cr, 300, lanes.front().y + 0.5, 3.2, style.asphalt);

  ArtRandom rng(4040);
  ShadowScene low, houses, trees;

  // Plots along both sides: a house with a driveway, a front lawn and hedges between plots.
  struct Row {
    double front;   // y of the pavement edge facing the houses
    bool above;     // houses above the road
  };
  const Row rows[] = {{frontTop, true}, {frontBottom, false}};
  for (const Row& row : rows) {
    double x = rng.Uniform(-30, -10);
    while (x < kWidth + 10) {
      const double plotW = rng.Uniform(78, 96);
      const double houseW = rng.Uniform(44, 56), houseH = rng.Uniform(30, 38);
      const double setback = rng.Uniform(14, 19);
      const double hx = x + rng.Uniform(6, plotW - houseW - 18);
      const double hy = row.above ? row.front - setback - houseH : row.front + setback;
      const double gx = hx + houseW + 1;  // garage beside the house
      const double gw = 16, gh = houseH * 0.62;
      const double gy = row.above ? hy + houseH - gh : hy;
      // Driveway from the garage across the pavement to the kerb.
      const double dy0 = row.above ? gy + gh : roadBottom + 2;
      const double dy1 = row.above ? roadTop - 2 : gy;
      cairo_rectangle(cr, gx + 2, dy0, gw - 4, dy1 - dy0);
      FillInk(cr, Hex(0xcfc8ba), 0.6);
      for (double jy = dy0 + 5; jy < dy1; jy += 5) {
        cairo_move_to(cr, gx + 2, jy);
        cairo_line_to(cr, gx + gw - 2, jy);
      }
      Source(cr, Hex(0x9a9384), 0.6);
      cairo_set_line_width(cr, 0.4);
      cairo_stroke(cr);
      // Front path to the door.
      const double px = hx + houseW * rng.Uniform(0.3, 0.6);
      const double py0 = row.above ? hy + houseH : row.front;
      const double py1 = row.above ? row.front : hy;
      cairo_rectangle(cr, px, py0, 4, py1 - py0);
      Source(cr, Hex(0xc9b48e));
      cairo_fill_preserve(cr);
      Ink(cr, 0.4, 0.6);
      for (double sy = py0 + 2; sy < py1; sy += 3) {
        Circle(cr, px + 2 + rng.Uniform(-0.5, 0.5), sy, 0.9);
        Source(cr, Hex(0xe2d3b2));
        cairo_fill(cr);
      }
      // Mailbox by the pavement.
      Mailbox(cr, px - 3, row.above ? roadTop - 2 - strip / 2 : roadBottom + 2 + strip / 2,
              rng.Pick(std::vector<Rgb>{Hex(0x3a6fb0), Hex(0xc8402e), Hex(0x3f3f46)}));
      // Back garden: a pool now and then.
      const double backY = row.above ? hy - 4 : hy + houseH + 4;
      const bool pool = rng.Chance(0.45);
      if (pool) {
        const double pw = rng.Uniform(20, 28), ph = rng.Uniform(11, 14);
        const double pxp = hx + rng.Uniform(0, houseW - pw);
        const double pyp = row.above ? backY - ph - 2 : backY + 2;
        if (pyp > -40 && pyp < kHeight + 10) {
          RoundRect(cr, pxp - 2, pyp - 2, pw + 4, ph + 4, 3.5);
          FillInk(cr, Hex(0xeee8dc), 0.7);
          RoundRect(cr, pxp, pyp, pw, ph, 2.5);
          cairo_pattern_t* water = cairo_pattern_create_linear(pxp, pyp, pxp + pw, pyp + ph);
          cairo_pattern_add_color_stop_rgb(water, 0, 0.45, 0.82, 0.93);
          cairo_pattern_add_color_stop_rgb(water, 1, 0.16, 0.55, 0.80);
          cairo_set_source(cr, water);
          cairo_fill_preserve(cr);
          cairo_pattern_destroy(water);
          Ink(cr, 0.6);
          // The coping's shadow on the water and a few ripples.
          cairo_move_to(cr, pxp + 0.5, pyp + ph - 1);
          cairo_line_to(cr, pxp + 0.5, pyp + 0.5);
          cairo_line_to(cr, pxp + pw - 1, pyp + 0.5);
          cairo_set_source_rgba(cr, 0, 0.1, 0.2, 0.3);
          cairo_set_line_width(cr, 1.4);
          cairo_stroke(cr);
          for (int i = 0; i < 3; ++i) {
            const double rx = pxp + rng.Uniform(4, pw - 6), ry = pyp + rng.Uniform(3, ph - 3);
            cairo_move_to(cr, rx, ry);
            cairo_curve_to(cr, rx + 1, ry - 0.8, rx + 2, ry + 0.8, rx + 3, ry);
            Source(cr, Hex(0xdff6ff), 0.85);
            cairo_set_line_width(cr, 0.45);
            cairo_stroke(cr);
          }
        }
      } else {
        // A patio with a round table.
        const double tx = hx + rng.Uniform(8, houseW - 8);
        const double ty = row.above ? backY - 7 : backY + 7;
        RoundRect(cr, tx - 9, ty - 5, 18, 10, 1);
        FillInk(cr, Hex(0xc7a27a), 0.5);
        AddParasol(low, tx, ty, 4.5, Hex(0xf4efe2), Hex(0x4f9fcf));
      }
      AddHouseRoof(houses, hx, hy, houseW, houseH, rng.Pick(kHouseRoofs), rng.Chance(0.6),
                   rng.Next());
      AddHouseRoof(houses, gx, gy, gw, gh, rng.Pick(kHouseRoofs), false, rng.Next());
      // Hedge between this plot and the next, and a flower bed by the front.
      const double hedgeX = x + plotW;
      const double lawnFar = row.above ? 0.0 : kBackFence;
      AddHedgeV(low, hedgeX, std::min(row.front, lawnFar) + (row.above ? 2 : 1.5),
                std::max(row.front, lawnFar) - (row.above ? 1.5 : 2), 2.6, rng.Next());
      const Leafage& bushLeaf = rng.Chance(0.5) ? kTreeDeep : kTreeGreen;
      const double bedY = row.above ? hy + houseH + 4 : hy - 4;
      for (int i = 0; i < 3; ++i) {
        const Rgb flower = rng.Pick(std::vector<Rgb>{Hex(0xf06a8a), Hex(0xfbd34a), Hex(0xffffff), Hex(0xb07ae0)});
        AddBush(low, hx + 3.5 + i * 6.2, bedY, 3.2, bushLeaf, rng.Next(), flower, true);
      }
      // A front-garden tree, and one behind the house.
      if (rng.Chance(0.75)) {
        const double ty = row.above ? row.front - rng.Uniform(7, 11) : row.front + rng.Uniform(7, 11);
        const double tx = hedgeX - rng.Uniform(10, 22);
        const Leafage& leaf = rng.Chance(0.25) ? kTreeAutumn : (rng.Chance(0.5) ? kTreeGreen : kTreeOlive);
        AddTree(trees, tx, ty, rng.Uniform(8, 11), leaf, rng.Next());
      }
      if (rng.Chance(0.6)) {
        const double ty = row.above ? hy - rng.Uniform(4, 14) : hy + houseH + rng.Uniform(8, 22);
        AddTree(trees, hx + rng.Uniform(-6, houseW + 10), ty, rng.Uniform(10, 14),
                rng.Chance(0.3) ? kTreeRed : kTreeDeep, rng.Next(), 9);
      }
      // Shrubs along the hedge at the back of the plot.
      for (int i = 0, n = rng.Int(1, 3); i < n; ++i) {
        const double by = row.above ? rng.Uniform(4, std::max(5.0, hy - 6))
                                    : rng.Uniform(hy + houseH + 10, kBackFence - 6);
        AddBush(low, hedgeX - rng.Uniform(5, 7), by, rng.Uniform(3.4, 4.6),
                rng.Chance(0.5) ? kTreeDeep : kTreeOlive, rng.Next(),
                rng.Pick(std::vector<Rgb>{Hex(0xf06a8a), Hex(0xfbd34a), Hex(0xffffff)}), rng.Chance(0.4));
      }
      if (!row.above) {
        // The far end of the back garden: a shed, vegetable beds or a trampoline.
        const double ya = hy + houseH + 26, yb = kBackFence - 4;
        const double left = x + 6, right = x + plotW - 6;
        const int feature = rng.Int(0, 2);
        if (feature == 0) {
          const double sx = rng.Uniform(left, right - 18), sy = rng.Uniform(ya, yb - 13);
          AddHouseRoof(houses, sx, sy, 18, 13, rng.Pick(kHouseRoofs), false, rng.Next());
          for (double py = hy + houseH + 2; !pool && py < sy - 2; py += 3.4) {
            Circle(cr, sx + 9 + rng.Uniform(-0.6, 0.6), py, 1.1);
            FillInk(cr, Hex(0xd8cfbd), 0.35);
          }
        } else if (feature == 1) {
          const double bx = rng.Uniform(left, right - 34);
          for (int i = 0; i < 3; ++i) {
            const double by = ya + 4 + i * 8;
            Soil(cr, bx, by, 34, 5, rng.Next());
            RoundRect(cr, bx, by, 34, 5, 1.0);
            cairo_set_source_rgba(cr, 0, 0, 0, 0);
            Ink(cr, 0.5);
            for (double vx = bx + 2.5; vx < bx + 33; vx += 3.2) {
              Circle(cr, vx, by + 2.5, 1.2);
              Source(cr, i == 1 ? Hex(0x8fcf4a) : Hex(0x5aa83a));
              cairo_fill_preserve(cr);
              Ink(cr, 0.3, 0.6);
            }
          }
        } else {
          const double tx = rng.Uniform(left + 8, right - 8), ty = rng.Uniform(ya + 8, yb - 8);
          low.Add([=](cairo_t* c, ScenePass pass) {
            if (pass == ScenePass::Shadow) {
              Circle(c, tx + 2.5, ty + 3.3, 7.5);
              ShadowFill(c);
              return;
            }
            Circle(c, tx, ty, 7.5);
            FillInk(c, Hex(0x2f7fc1), 0.8);
            Circle(c, tx, ty, 5.6);
            FillInk(c, Hex(0x2a2a30), 0.5);
            Circle(c, tx - 1.6, ty - 1.6, 2.2);
            Source(c, Hex(0x4a4a55), 0.8);
            cairo_fill(c);
          });
        }
      }
      x += plotW;
    }
  }
  // Street lamps on the grass strips.
  for (double x = rng.Uniform(30, 60); x < kWidth; x += rng.Uniform(100, 130)) {
    for (int side = 0; side < 2; ++side) {
      const double ly = side == 0 ? roadTop - 2 - strip / 2 : roadBottom + 2 + strip / 2;
      const double lx = x + side * 55;
      low.Add([=](cairo_t* c, ScenePass p) {
        if (p == ScenePass::Body) StreetLamp(c, lx, ly, side == 0 ? 2.6 : -2.6);
      });
    }
  }
  // A back fence behind the lower plots, and the roofs of the next street beyond it.
  {
    const double fy = kBackFence;
    cairo_rectangle(cr, -1, fy, kWidth + 2, 1.6);
    FillInk(cr, Hex(0xb98a58), 0.5);
    for (double fx = 4; fx < kWidth; fx += 12) {
      cairo_rectangle(cr, fx - 1, fy - 0.5, 2, 2.6);
      FillInk(cr, Hex(0x8e6238), 0.4);
    }
  }
  for (double x = rng.Uniform(-40, -20); x < kWidth + 10;) {
    const double w = rng.Uniform(44, 56);
    AddHouseRoof(houses, x, kBackFence + rng.Uniform(10, 16), w, 36, rng.Pick(kHouseRoofs),
                 rng.Chance(0.6), rng.Next());
    AddTree(trees, x + w + rng.Uniform(8, 20), kBackFence + rng.Uniform(4, 10), rng.Uniform(9, 12),
            rng.Chance(0.5) ? kTreeDeep : kTreeGreen, rng.Next(), 9);
    x += w + rng.Uniform(30, 44);
  }
  low.Draw(cr, 0.28);
  houses.Draw(cr, 0.32);
  trees.Draw(cr, 0.3);
}

// ---------------------------------------------------------------------------------------------
// Area: streets (a boulevard with a planted median, shops on both sides)

struct Palette2 {
  Rgb a, b;
};

const std::vector<Palette2> kAwnings{
    {Hex(0xe8432e), Hex(0xf7efe0)}, {Hex(0x2f7fc1), Hex(0xf7efe0)}, {Hex(0x3f9a4a), Hex(0xf3e7c6)},
    {Hex(0xf0a420), Hex(0xfff3d6)}, {Hex(0x9a4fb3), Hex(0xf7efe0)}, {Hex(0xd9485f), Hex(0xffd9a0)},
};

const std::vector<Rgb> kShopMembranes{Hex(0x8c8780), Hex(0xd8d4cc), Hex(0x64605c), Hex(0x86967a),
                                     Hex(0xa39486)};

const std::vector<Rgb> kShopRims{Hex(0xd6b48a), Hex(0xc98c6a), Hex(0xb8b0a4), Hex(0xe0c9a0),
                                 Hex(0xa9b7b8), Hex(0xcfa27c)};

void ShopRow(ShadowScene& roofs, ShadowScene& awnings, ShadowScene& street, double front, bool above, double depth,
             ArtRandom& rng) {
  double x = rng.Uniform(-20, -4);
  while (x < kWidth + 4) {
    const double w = rng.Uniform(46, 72);
    const double d = depth - rng.Uniform(0, 8);
    const double y = above ? front - d : front;
    const Rgb rim = rng.Pick(kShopRims);
    if (rng.Chance(0.3)) {
      // An older shop under a pitched roof, its ridge along the street.
      AddHouseRoof(roofs, x, y, w - 1, d, rng.Pick(kHouseRoofs), rng.Chance(0.3) && w > d, rng.Next());
    } else {
      const FlatRoofStyle roof{rim, Mix(rng.Pick(kShopMembranes), rim, 0.15), rng.Uniform(6, 9), 1};
      AddFlatRoof(roofs, x, y, w - 1, d, roof, rng.Next());
    }
    const Palette2& c = rng.Pick(kAwnings);
    if (rng.Chance(0.85)) {
      const double aw = w * rng.Uniform(0.55, 0.8);
      AddAwning(awnings, x + (w - aw) / 2, front, aw, rng.Uniform(4.5, 6), !above, c.a, c.b);
    }
    // A café spills its parasols onto the pavement now and then.
    if (rng.Chance(0.3)) {
      const double py = above ? front + 9.5 : front - 9.5;
      for (double px = x + 10; px < x + w - 8; px += 13) AddParasol(street, px, py, 4.2, c.a, c.b);
    }
    x += w;
  }
}

void DrawStreets(cairo_t* cr, const std::vector<LaneMark>& lanes) {
  const RoadPlan plan = PlanRoad(lanes);
  const double roadTop = plan.top - 1.5, roadBottom = plan.bottom + 1.5;
  const RoadStyle style{Hex(0x5b5755), Hex(0x8cbf4e), true, false};
  const Rgb pavement = Hex(0xd6cab4);
  const double walk = 14;
  const double backTop = roadTop - 2 - walk, backBottom = roadBottom + 2 + walk;

  Paving(cr, backTop, roadTop - 2, pavement, 4.6, 11);
  Paving(cr, roadBottom + 2, backBottom, pavement, 4.6, 12);
  DrawRoadSurface(cr, lanes, plan, roadTop, roadBottom, style, 13);
  Kerb(cr, roadTop - 2, roadTop, Hex(0xe2dbcb), false);
  Kerb(cr, roadBottom, roadBottom + 2, Hex(0xe2dbcb), true);
  Drains(cr, roadTop, false, 14);
  Drains(cr, roadBottom, true, 15);
  Manhole(cr, 140, lanes[1].y, 3.2, style.asphalt);
  Manhole(cr, 380, lanes[2].y, 3.2, style.asphalt);

  // Behind the shops: a service alley with bins, then the next block's roofs.
  Asphalt(cr, 0, backTop, Hex(0x6b6661), {}, 16);
  Asphalt(cr, backBottom, kHeight, Hex(0x6b6661), {}, 17);

  ArtRandom rng(2020);
  ShadowScene roofs, awnings, street, trees;

  // The median: grass, flower beds and trees, with its kerbs.
  for (const Divider& d : plan.dividers) {
    if (d.kind != Divider::Median) continue;
    MedianIsland(cr, d.y0, d.y1, style, 18);
    const double mid = (d.y0 + d.y1) / 2;
    for (double x = rng.Uniform(8, 20); x < kWidth; x += rng.Uniform(44, 58)) {
      AddTree(trees, x, mid, std::min(9.0, (d.y1 - d.y0) / 2 - 0.5), rng.Chance(0.3) ? kTreeOlive : kTreeGreen,
              rng.Next(), 8);
      for (double bx = x + 12; bx < x + 34; bx += 6) {
        const Rgb flower = rng.Pick(std::vector<Rgb>{Hex(0xf06a8a), Hex(0xfbd34a), Hex(0xfff4f0)});
        AddBush(street, bx, mid + rng.Uniform(-2.5, 2.5), 2.6, kTreeDeep, rng.Next(), flower, true);
      }
    }
  }

  ShopRow(roofs, awnings, street, backTop, true, backTop - 6, rng);
  ShopRow(roofs, awnings, street, backBottom, false, 56, rng);
  // Terraced houses behind the lower alley: one long row of pitched roofs.
  {
    const double ty = backBottom + 76;
    Lawn(cr, ty - 6, kHeight, Hex(0x86bd4c), 19, false);
    cairo_rectangle(cr, -1, ty - 6, kWidth + 2, 1.4);
    FillInk(cr, Hex(0xb98a58), 0.5);
    double x = rng.Uniform(-24, -4);
    const RoofColours& terrace = rng.Pick(kHouseRoofs);
    while (x < kWidth + 4) {
      const double w = rng.Uniform(24, 30);
      const RoofColours& c = rng.Chance(0.6) ? terrace : rng.Pick(kHouseRoofs);
      AddHouseRoof(roofs, x, ty, w, 44, c, false, rng.Next());
      // Each house has a narrow back garden behind a wooden fence.
      const double gy = ty + 44;
      cairo_move_to(cr, x, gy);
      cairo_line_to(cr, x, kHeight + 1);
      Source(cr, Hex(0xb98a58));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke_preserve(cr);
      Ink(cr, 0.35, 0.8);
      if (rng.Chance(0.5)) {
        RoundRect(cr, x + 3, gy + 2, w - 6, 7, 0.8);
        FillInk(cr, Hex(0xc7a27a), 0.5);
      }
      if (rng.Chance(0.4)) {
        AddTree(trees, x + w / 2 + rng.Uniform(-4, 4), gy + rng.Uniform(16, 22), rng.Uniform(8, 10.5),
                rng.Chance(0.3) ? kTreeAutumn : kTreeGreen, rng.Next(), 8);
      } else if (rng.Chance(0.5)) {
        AddBush(street, x + rng.Uniform(5, w - 5), gy + rng.Uniform(14, 22), rng.Uniform(3, 4.2),
                kTreeDeep, rng.Next(), Hex(0xf06a8a), rng.Chance(0.5));
      }
      x += w;
    }
  }
  // Dumpsters along the alley.
  for (double x = rng.Uniform(10, 40); x < kWidth; x += rng.Uniform(50, 90)) {
    const double y = backBottom + 66;
    const Rgb body = rng.Chance(0.5) ? Hex(0x3e8a4c) : Hex(0x2f6fb0);
    street.Add([=](cairo_t* c, ScenePass p) {
      if (p == ScenePass::Shadow) {
        RectShadow(c, x, y - 3, 12, 6.5, 2.5);
        return;
      }
      RoundRect(c, x, y - 3, 12, 6.5, 0.8);
      FillInk(c, body, 0.7);
      for (double lx : {x + 0.8, x + 6.3}) {
        RoundRect(c, lx, y - 2.3, 4.9, 5.1, 0.6);
        FillInk(c, Lighter(body, 0.2), 0.4);
        cairo_rectangle(c, lx + 0.4, y - 2.0, 4.1, 0.8);
        Source(c, Lighter(body, 0.5), 0.7);
        cairo_fill(c);
      }
    });
  }

  // Street trees in pits, lamps, hydrants, benches, bike racks on both pavements.
  const double walkY[2] = {roadTop - 2 - walk / 2, roadBottom + 2 + walk / 2};
  for (int side = 0; side < 2; ++side) {
    const bool above = side == 0;
    const double wy = walkY[side];
    const double nearRoad = above ? wy + 4 : wy - 4;
    for (double x = rng.Uniform(10, 30); x < kWidth + 10; x += rng.Uniform(58, 74)) {
      Soil(cr, x - 4.5, nearRoad - 4.5, 9, 9, rng.Next());
      cairo_rectangle(cr, x - 4.5, nearRoad - 4.5, 9, 9);
      Ink(cr, 0.6);
      AddTree(trees, x, nearRoad, rng.Uniform(7, 8.5), rng.Chance(0.5) ? kTreeGreen : kTreeDeep,
              rng.Next(), 9);
      const double lx = x + rng.Uniform(22, 30);
      street.Add([=](cairo_t* c, ScenePass p) {
        if (p == ScenePass::Body) StreetLamp(c, lx, above ? wy + 3 : wy - 3, above ? 4.5 : -4.5);
      });
      const int extra = rng.Int(0, 4);
      const double ex = x + rng.Uniform(36, 46);
      const Rgb paint = rng.Pick(std::vector<Rgb>{Hex(0xe8432e), Hex(0x2f9fd0), Hex(0xf0a420), Hex(0x6fbf4a)});
      street.Add([=](cairo_t* c, ScenePass p) {
        if (p == ScenePass::Shadow) return;
        if (extra == 0) Hydrant(c, ex, nearRoad);
        else if (extra == 1) Bench(c, ex, above ? wy - 4 : wy + 0.4, 9);
        else if (extra == 2) BikeRack(c, ex, nearRoad, 3, Hex(0x2f7fc1));
        else if (extra == 3) Bin(c, ex, nearRoad, Hex(0x3e7f4a));
        else {
          Scooter(c, ex, nearRoad, paint);
          Scooter(c, ex + 5, nearRoad, Hex(0xf4efe2));
        }
      });
    }
  }
  roofs.Draw(cr, 0.34);
  awnings.Draw(cr, 0.28);
  street.Draw(cr, 0.28);
  trees.Draw(cr, 0.3);
}

// ---------------------------------------------------------------------------------------------
// Area: city roads (three two-way roads side by side, planters on the medians, towers)

const std::vector<FlatRoofStyle> kTowerRoofs{
    {Hex(0xc9c3b8), Hex(0x8f8b86), 0, 2}, {Hex(0xb6a48e), Hex(0x7d776f), 0, 2},
    {Hex(0xa9b4bd), Hex(0x6f7880), 0, 2}, {Hex(0xd4b28c), Hex(0x998670), 0, 2},
    {Hex(0xbfb6c9), Hex(0x7e7888), 0, 2},
};

void AddPlanter(ShadowScene& scene, double x, double y, double w, double h, std::uint32_t seed) {
  scene.Add([=](cairo_t* cr, ScenePass pass) {
    if (pass == ScenePass::Shadow) {
      RectShadow(cr, x, y, w, h, 2.5);
      return;
    }
    RoundRect(cr, x, y, w, h, 1.4);
    FillInk(cr, Hex(0xd6d0c4), 0.8);
    RoundRect(cr, x + 0.5, y + 0.5, w - 1, 1.0, 0.5);
    Source(cr, Hex(0xf2eee6), 0.9);
    cairo_fill(cr);
    Soil(cr, x + 1.6, y + 1.6, w - 3.2, h - 3.2, seed);
    cairo_rectangle(cr, x + 1.6, y + 1.6, w - 3.2, h - 3.2);
    Ink(cr, 0.4, 0.7);
  });
  ArtRandom rng(seed);
  const double r = std::min(h / 2 - 1.2, 4.2);
  for (double bx = x + r + 1.8; bx <= x + w - r - 1.6; bx += r * 1.7) {
    const Rgb flower = rng.Pick(std::vector<Rgb>{Hex(0xf06a8a), Hex(0xfbd34a), Hex(0xff8a3a), Hex(0xffffff)});
    AddBush(scene, bx, y + h / 2, r, rng.Chance(0.5) ? kTreeGreen : kTreeDeep, rng.Next(), flower,
            rng.Chance(0.6));
  }
}

void DrawCity(cairo_t* cr, const std::vector<LaneMark>& lanes) {
  const RoadPlan plan = PlanRoad(lanes);
  const double roadTop = plan.top - 1.5, roadBottom = plan.bottom + 1.5;
  const RoadStyle style{Hex(0x4f4c4b), Hex(0xbdb6a8), false, false};
  const Rgb pavement = Hex(0xc9c2b6);
  const double walk = 11;
  const double blockTop = roadTop - 2 - walk, blockBottom = roadBottom + 2 + walk;

  Paving(cr, blockTop, roadTop - 2, pavement, 5.5, 31);
  Paving(cr, roadBottom + 2, blockBottom, pavement, 5.5, 32);
  DrawRoadSurface(cr, lanes, plan, roadTop, roadBottom, style, 33);
  Kerb(cr, roadTop - 2, roadTop, Hex(0xdcd6ca), false);
  Kerb(cr, roadBottom, roadBottom + 2, Hex(0xdcd6ca), true);
  Drains(cr, roadTop, false, 34);
  Drains(cr, roadBottom, true, 35);
  Manhole(cr, 90, lanes[2].y, 3.4, style.asphalt);
  Manhole(cr, 330, lanes[4].y, 3.4, style.asphalt);
  Manhole(cr, 420, lanes[1].y, 3.4, style.asphalt);
  // Ground between the towers: dark courtyards.
  Paving(cr, 0, blockTop, Hex(0x8f8a82), 7, 36);
  Paving(cr, blockBottom, kHeight, Hex(0x8f8a82), 7, 37);

  ArtRandom rng(3030);
  ShadowScene planters, street, towers, trees;

  for (const Divider& d : plan.dividers) {
    if (d.kind != Divider::Median) continue;
    MedianIsland(cr, d.y0, d.y1, style, rng.Next());
    const double inset = 1.8 + 1.0;
    const double ph = d.y1 - d.y0 - 2 * inset;
    for (double x = rng.Uniform(4, 16); x < kWidth; x += rng.Uniform(40, 52)) {
      const double pw = rng.Uniform(22, 30);
      AddPlanter(planters, x, d.y0 + inset, pw, ph, rng.Next());
    }
  }

  // Pavement planters and lamps along the kerbs.
  for (int side = 0; side < 2; ++side) {
    const bool above = side == 0;
    const double y0 = above ? blockTop + 2 : roadBottom + 4.4;
    for (double x = rng.Uniform(6, 20); x < kWidth; x += rng.Uniform(52, 70)) {
      if (rng.Chance(0.6)) {
        AddPlanter(planters, x, y0, rng.Uniform(16, 22), 6.6, rng.Next());
      } else {
        // A street tree in an iron grate.
        const double tx = x + 9, ty = y0 + 3.3;
        cairo_rectangle(cr, tx - 4.2, ty - 4.2, 8.4, 8.4);
        FillInk(cr, Hex(0x4a4642), 0.6);
        for (double r = 1.4; r < 4.2; r += 1.2) {
          Circle(cr, tx, ty, r);
        }
        Source(cr, Hex(0x7a746c), 0.9);
        cairo_set_line_width(cr, 0.4);
        cairo_stroke(cr);
        AddTree(trees, tx, ty, rng.Uniform(7, 8.5), rng.Chance(0.5) ? kTreeDeep : kTreeGreen,
                rng.Next(), 9);
      }
      const double lx = x + rng.Uniform(28, 36);
      const double ly = above ? roadTop - 4 : roadBottom + 4;
      street.Add([=](cairo_t* c, ScenePass p) {
        if (p == ScenePass::Body) StreetLamp(c, lx, ly, above ? 2.6 : -2.6);
      });
      if (rng.Chance(0.5)) {
        const double hx = x + rng.Uniform(40, 46);
        street.Add([=](cairo_t* c, ScenePass p) {
          if (p == ScenePass::Body) Hydrant(c, hx, ly);
        });
      }
    }
  }

  // Towers: tall blocks with deep shadows and busy roofs.
  auto towerRow = [&](double y0, double y1, bool above) {
    double x = rng.Uniform(-30, -6);
    while (x < kWidth + 6) {
      const double w = rng.Uniform(52, 96);
      const double gap = rng.Uniform(3, 8);  // a service passage between towers
      const double inset = rng.Uniform(0, 3);
      FlatRoofStyle s = rng.Pick(kTowerRoofs);
      s.height = rng.Uniform(14, 24);
      const double ty = above ? y0 : y0 + inset;
      const double th = y1 - y0 - inset;
      // Some towers step back: a smaller, taller crown on the roof, which then carries the
      // tower's big rooftop feature itself.
      const bool crowned = rng.Chance(0.45) && w > 60 && th > 30;
      if (crowned) s.detail = 1;
      AddFlatRoof(towers, x + 1, ty, w - gap, th, s, rng.Next());
      if (crowned) {
        FlatRoofStyle crown = s;
        crown.rim = Lighter(s.rim, 0.12);
        crown.height = 6;
        crown.detail = 2;
        const double cw = (w - gap) * rng.Uniform(0.45, 0.6), ch = th * rng.Uniform(0.4, 0.55);
        const double cy = above ? ty + rng.Uniform(th * 0.45, th - ch - 5) : ty + rng.Uniform(5, th * 0.3);
        AddFlatRoof(towers, x + rng.Uniform(6, w - gap - cw - 4), cy, cw, ch, crown, rng.Next());
      }
      x += w;
    }
  };
  towerRow(-20, blockTop - 2, true);
  towerRow(blockBottom + 2, kHeight + 20, false);
  planters.Draw(cr, 0.3);
  street.Draw(cr, 0.28);
  towers.Draw(cr, 0.42);
  trees.Draw(cr, 0.3);
}

// ---------------------------------------------------------------------------------------------
// Area: highway (grass verges, crash barriers, shrubs, fields beyond)

void Field(cairo_t* cr, double x, double y, double w, double h, Rgb base, double rowStep, double angle,
           std::uint32_t seed) {
  ArtRandom rng(seed);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  Source(cr, base);
  cairo_paint(cr);
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_rotate(cr, angle);
  const double span = w + h;
  for (double r = -span; r < span; r += rowStep) {
    cairo_move_to(cr, -span, r);
    cairo_line_to(cr, span, r);
  }
  Source(cr, Darker(base, 0.25), 0.55);
  cairo_set_line_width(cr, rowStep * 0.35);
  cairo_stroke(cr);
  cairo_restore(cr);
  for (int i = 0, n = static_cast<int>(w * h / 300); i < n; ++i) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, rng.Uniform(x, x + w), rng.Uniform(y, y + h));
    cairo_scale(cr, rng.Uniform(6, 14), rng.Uniform(3, 7));
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    Source(cr, rng.Chance(0.5) ? Lighter(base, 0.2) : Darker(base, 0.2), 0.12);
    cairo_fill(cr);
  }
}

// A grass verge between two y: clumps of shrubs of mixed sizes, a tree now and then and
// wildflowers in the grass.
void PlantVerge(cairo_t* cr, ShadowScene& shrubs, ShadowScene& trees, double yNear, double yFar, ArtRandom& rng) {
  const double lo = std::min(yNear, yFar), hi = std::max(yNear, yFar);
  for (double x = rng.Uniform(0, 16); x < kWidth + 8; x += rng.Uniform(26, 48)) {
    if (rng.Chance(0.25) && hi - lo > 14) {
      AddTree(trees, x, (lo + hi) / 2 + rng.Uniform(-2, 2), rng.Uniform(8, 10),
              rng.Chance(0.5) ? kTreeDeep : kTreeGreen, rng.Next(), 8);
      continue;
    }
    const int n = rng.Int(2, 4);
    for (int i = 0; i < n; ++i) {
      const double r = rng.Uniform(2.8, 5.2);
      const double by = std::clamp(rng.Uniform(lo + r + 1, hi - r - 1), lo + r, hi - r);
      AddBush(shrubs, x + i * rng.Uniform(4.5, 6.5), by, r,
              rng.Pick(std::vector<Leafage>{kTreeGreen, kTreeOlive, kTreeDeep}), rng.Next(),
              rng.Pick(std::vector<Rgb>{Hex(0xfbd34a), Hex(0xffffff), Hex(0xf06a8a)}), rng.Chance(0.3));
    }
  }
  for (int i = 0; i < 14; ++i) {
    const double fx = rng.Uniform(0, kWidth), fy = rng.Uniform(lo + 1, hi - 1);
    const Rgb flower = rng.Pick(std::vector<Rgb>{Hex(0xfbd34a), Hex(0xffffff), Hex(0xb07ae0)});
    for (int k = 0; k < 6; ++k) {
      Circle(cr, fx + rng.Uniform(-3, 3), fy + rng.Uniform(-1.5, 1.5), 0.5);
      Source(cr, flower, 0.9);
      cairo_fill(cr);
    }
  }
}

void DrawHighway(cairo_t* cr, const std::vector<LaneMark>& lanes) {
  const RoadPlan plan = PlanRoad(lanes);
  const double shoulder = 4.5;
  const double roadTop = plan.top - shoulder, roadBottom = plan.bottom + shoulder;
  const RoadStyle style{Hex(0x5c5a58), Hex(0x8cbf4e), true, true};
  const Rgb verge = Hex(0x8cc152);

  Lawn(cr, 0, roadTop, verge, 51, false);
  Lawn(cr, roadBottom, kHeight, verge, 52, false);
  DrawRoadSurface(cr, lanes, plan, roadTop, roadBottom, style, 53);
  // Gravel edge where the asphalt meets the verge.
  for (double edge : {roadTop, roadBottom}) {
    cairo_rectangle(cr, -1, edge - 1.0, kWidth + 2, 2.0);
    Source(cr, Hex(0x9c9586));
    cairo_fill(cr);
  }

  ArtRandom rng(5050);
  ShadowScene ground, shrubs, trees;

  // Fields beyond the verges: a patchwork divided by hedgerows.
  const std::vector<Rgb> crops{Hex(0xd9b94e), Hex(0x9cc45a), Hex(0xb98a52), Hex(0x7fb04a), Hex(0xe0c878)};
  bool farm = false, pond = false, farmDrawn = false, pondDrawn = false;
  int fieldIndex = 0;
  std::size_t crop = 0;
  auto fields = [&](double y0, double y1, double hedgeY) {
    fieldIndex = 0;
    double x = rng.Uniform(-40, -10);
    while (x < kWidth) {
      const double w = rng.Uniform(90, 150);
      // Never two fields of the same crop side by side.
      crop = (crop + 1 + rng.Next() % (crops.size() - 1)) % crops.size();
      Field(cr, x, y0, w, y1 - y0, crops[crop], rng.Uniform(2.6, 3.6),
            rng.Uniform(-0.5, 0.5) + (rng.Chance(0.5) ? kPi / 2 : 0), rng.Next());
      const bool big = y1 - y0 > 60;
      ++fieldIndex;
      if (big && !farm && fieldIndex >= 2 && w > 84) {
        farm = true;
      } else if (big && farmDrawn && !pond) {
        pond = true;
      }
      if (big && !farmDrawn && farm) {
        // A farmyard: house, barn and a gravel yard.
        farmDrawn = true;
        const double fx = x + rng.Uniform(8, w - 78), fy = y0 + rng.Uniform(14, 24);
        RoundRect(cr, fx - 4, fy - 4, 74, 44, 3);
        Source(cr, Hex(0xcdb892));
        cairo_fill_preserve(cr);
        Ink(cr, 0.5, 0.6);
        for (int i = 0; i < 60; ++i) {
          Circle(cr, fx - 3 + rng.Uniform(0, 72), fy - 3 + rng.Uniform(0, 42), rng.Uniform(0.3, 0.6));
          Source(cr, Hex(0xa8946c), 0.6);
          cairo_fill(cr);
        }
        AddHouseRoof(trees, fx, fy, 28, 19, kHouseRoofs[0], true, rng.Next());
        AddHouseRoof(trees, fx + 36, fy - 1, 32, 26, {Hex(0xd0503c), Hex(0xb23a2c), Hex(0x86281e)},
                     false, rng.Next());
        AddTree(trees, fx + 14, fy + 31, 7, kTreeGreen, rng.Next());
      } else if (big && (crop == 0 || crop == 4) && !(pond && !pondDrawn)) {
        // Round hay bales left on the stubble.
        for (int i = 0, n = rng.Int(3, 6); i < n; ++i) {
          const double bx = rng.Uniform(x + 10, x + w - 10), by = rng.Uniform(y0 + 10, y1 - 10);
          shrubs.Add([=](cairo_t* c, ScenePass pass) {
            if (pass == ScenePass::Shadow) {
              Circle(c, bx + 1.9, by + 2.5, 4.0);
              ShadowFill(c);
              return;
            }
            Circle(c, bx, by, 4.0);
            FillInk(c, Hex(0xe8c45a), 0.6);
            for (double r = 0.9; r < 3.8; r += 0.9) {
              cairo_arc(c, bx, by, r, 0.4 * r, 0.4 * r + 1.6 * kPi);
              cairo_new_sub_path(c);
            }
            Source(c, Hex(0xb08a2e), 0.8);
            cairo_set_line_width(c, 0.35);
            cairo_stroke(c);
          });
        }
      } else if (big && pond && !pondDrawn) {
        // A farm pond with reeds.
        pondDrawn = true;
        const double px = x + w / 2, py = (y0 + y1) / 2;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, 20, 12);
        Circle(cr, 0, 0, 1);
        cairo_restore(cr);
        Source(cr, Hex(0x6f9e3e));
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, 17, 9.5);
        Circle(cr, 0, 0, 1);
        cairo_restore(cr);
        cairo_pattern_t* water = cairo_pattern_create_linear(px - 17, py - 9, px + 17, py + 9);
        cairo_pattern_add_color_stop_rgb(water, 0, 0.42, 0.75, 0.88);
        cairo_pattern_add_color_stop_rgb(water, 1, 0.20, 0.50, 0.72);
        cairo_set_source(cr, water);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(water);
        Ink(cr, 0.8);
        for (int i = 0; i < 4; ++i) {
          const double rx = px + rng.Uniform(-10, 8), ry = py + rng.Uniform(-5, 5);
          cairo_move_to(cr, rx, ry);
          cairo_curve_to(cr, rx + 1.5, ry - 1, rx + 3, ry + 1, rx + 4.5, ry);
          Source(cr, Hex(0xe4f6ff), 0.8);
          cairo_set_line_width(cr, 0.5);
          cairo_stroke(cr);
        }
        for (int i = 0; i < 5; ++i) {
          const double a = rng.Uniform(0, 2 * kPi);
          AddBush(shrubs, px + std::cos(a) * 18, py + std::sin(a) * 10.5, rng.Uniform(2.2, 3.2),
                  kTreeOlive, rng.Next());
        }
      }
      AddHedgeV(shrubs, x + w, y0 + 2, y1 - 2, 2.6, rng.Next());
      if (rng.Chance(0.7)) AddTree(trees, x + w + rng.Uniform(-2, 2), rng.Uniform(y0 + 8, y1 - 8), rng.Uniform(9, 12), kTreeDeep, rng.Next(), 9);
      x += w;
    }
    AddHedge(shrubs, -4, kWidth + 4, hedgeY, 2.8, rng.Next());
  };
  fields(0, roadTop - 30, roadTop - 30.5);
  fields(roadBottom + 26, kHeight, roadBottom + 25.5);
  // A farm track between the top fields and the verge.
  {
    const double ty = roadTop - 25;
    cairo_rectangle(cr, -1, ty - 3, kWidth + 2, 6);
    FillInk(cr, Hex(0xc9a873), 0.6);
    for (int i = 0; i < 120; ++i) {
      Circle(cr, rng.Uniform(0, kWidth), ty + rng.Uniform(-2.5, 2.5), rng.Uniform(0.3, 0.7));
      Source(cr, rng.Chance(0.5) ? Hex(0xa88653) : Hex(0xe2c591), 0.7);
      cairo_fill(cr);
    }
    cairo_rectangle(cr, -1, ty - 0.6, kWidth + 2, 1.2);
    Source(cr, Hex(0x9cc45a), 0.8);
    cairo_fill(cr);
  }

  // Central reservation: a concrete strip carrying a double-sided guard rail.
  for (const Divider& d : plan.dividers) {
    if (d.kind != Divider::Median) continue;
    Lawn(cr, d.y0, d.y1, Hex(0x7fb24a), rng.Next(), false);
    cairo_move_to(cr, -1, d.y0);
    cairo_line_to(cr, kWidth + 1, d.y0);
    cairo_move_to(cr, -1, d.y1);
    cairo_line_to(cr, kWidth + 1, d.y1);
    Ink(cr, 0.5, 0.6);
    SolidLine(cr, d.y0 - 0.9, 1.2, kPaintYellow, 0.9);
    SolidLine(cr, d.y1 + 0.9, 1.2, kPaintYellow, 0.9);
    GuardRail(cr, (d.y0 + d.y1) / 2 - 0.6, rng.Next());
  }

  // Verge: guard rails near the road, shrubs and trees behind them.
  const double railTop = roadTop - 4.5, railBottom = roadBottom + 3.5;
  PlantVerge(cr, shrubs, trees, railTop - 3, roadTop - 21, rng);
  PlantVerge(cr, shrubs, trees, railBottom + 3.5, roadBottom + 22, rng);
  // Marker posts along the verge.
  for (double x = 12; x < kWidth; x += 48) {
    for (double y : {roadTop - 7.5, roadBottom + 7.0}) {
      ground.Add([=](cairo_t* c, ScenePass p) {
        if (p == ScenePass::Shadow) {
          cairo_rectangle(c, x + 0.6, y + 0.8, 2.0, 2.0);
          ShadowFill(c);
          return;
        }
        cairo_rectangle(c, x - 1, y - 1, 2, 2);
        FillInk(c, Hex(0xf4f1ea), 0.4);
        cairo_rectangle(c, x - 1, y - 1, 2, 0.7);
        Source(c, Hex(0x1e1e1e));
        cairo_fill(c);
      });
    }
  }
  ground.Draw(cr, 0.25);
  GuardRail(cr, railTop, 54);
  GuardRail(cr, railBottom, 55);
  shrubs.Draw(cr, 0.28);
  trees.Draw(cr, 0.3);
}

// A warehouse under a low-pitched metal roof: corrugated sheets, a ridge along its length,
// translucent roof-light strips and a row of ventilators.
const std::vector<Rgb> kWarehouseSheets{Hex(0xaab8c2), Hex(0xc9c2b2), Hex(0x8fae9a), Hex(0xb9a48e)};

void AddWarehouseRoof(ShadowScene& scene, double x, double y, double w, double h, Rgb sheet,
                      std::uint32_t seed) {
  scene.Add([=](cairo_t* cr, ScenePass pass) {
    if (pass == ScenePass::Shadow) {
      RectShadow(cr, x, y, w, h, 8);
      return;
    }
    ArtRandom rng(seed);
    const double ym = y + std::min(h / 2, 28.0);
    cairo_rectangle(cr, x, y, w, ym - y);
    Source(cr, Lighter(sheet, 0.15));
    cairo_fill(cr);
    cairo_rectangle(cr, x, ym, w, y + h - ym);
    Source(cr, Darker(sheet, 0.15));
    cairo_fill(cr);
    for (double cx = x + 1.6; cx < x + w; cx += 1.6) {
      cairo_move_to(cr, cx, y);
      cairo_line_to(cr, cx, y + h);
    }
    Source(cr, Darker(sheet, 0.35), 0.35);
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);
    for (double lx = x + rng.Uniform(8, 14); lx < x + w - 8; lx += rng.Uniform(16, 22)) {
      for (double ly : {y + 4, ym + 4}) {
        cairo_rectangle(cr, lx, ly, 5, std::min(20.0, y + h - ly - 2));
        Source(cr, Hex(0xe9f1e6), 0.75);
        cairo_fill_preserve(cr);
        Ink(cr, 0.4, 0.6);
      }
    }
    cairo_move_to(cr, x, ym);
    cairo_line_to(cr, x + w, ym);
    Ink(cr, 0.8);
    for (double vx = x + 10; vx < x + w - 6; vx += 20) Vent(cr, vx, ym, 1.7);
    cairo_rectangle(cr, x, y, w, h);
    Ink(cr, 1.1);
  });
}

// ---------------------------------------------------------------------------------------------
// Area: expressway (concrete barriers, central reservation with lamp posts)

void DrawExpressway(cairo_t* cr, const std::vector<LaneMark>& lanes) {
  const RoadPlan plan = PlanRoad(lanes);
  const double shoulder = 4.0;
  const double roadTop = plan.top - shoulder, roadBottom = plan.bottom + shoulder;
  const RoadStyle style{Hex(0x555352), Hex(0xb3ada2), false, true};
  const double barrier = 4.2;

  ArtRandom rng(6060);
  ShadowScene lamps, shrubs, roofs, trees;

  // Embankments of grass beyond the barriers, a frontage road and warehouse roofs below.
  Lawn(cr, 0, roadTop - barrier, Hex(0x84b94e), 61, false);
  Lawn(cr, roadBottom + barrier, kHeight, Hex(0x84b94e), 62, false);
  DrawRoadSurface(cr, lanes, plan, roadTop, roadBottom, style, 63);

  // Central reservation: paved, hatched shoulders, a concrete barrier with lamp posts.
  for (const Divider& d : plan.dividers) {
    if (d.kind != Divider::Median) continue;
    const double mid = (d.y0 + d.y1) / 2;
    SolidLine(cr, d.y0, 1.2, kPaintYellow, 0.9);
    SolidLine(cr, d.y1, 1.2, kPaintYellow, 0.9);
    Lawn(cr, d.y0 + 1.4, d.y1 - 1.4, Hex(0x84b94e), rng.Next(), false);
    for (double e : {d.y0 + 1.4, d.y1 - 1.4}) {
      cairo_move_to(cr, -1, e);
      cairo_line_to(cr, kWidth + 1, e);
    }
    Ink(cr, 0.6, 0.8);
    ConcreteBarrier(cr, mid - 2.2, mid + 2.2, rng.Next());
    for (double x = rng.Uniform(20, 40); x < kWidth + 20; x += 80) {
      lamps.Add([=](cairo_t* c, ScenePass p) {
        const double arm = 6.0;
        if (p == ScenePass::Shadow) {
          // The lamp heads high up throw their shadows a little way off.
          for (double s : {-1.0, 1.0}) RoundRect(c, x + 3.5 - 2.4, mid + s * arm + 4.6 - 1.4, 4.8, 2.8, 1.2);
          cairo_move_to(c, x + 3.5, mid - arm + 4.6);
          cairo_line_to(c, x + 3.5, mid + arm + 4.6);
          cairo_set_source_rgba(c, 0, 0, 0, 1);
          cairo_set_line_width(c, 0.9);
          cairo_stroke_preserve(c);
          ShadowFill(c);
          return;
        }
        cairo_move_to(c, x, mid - arm);
        cairo_line_to(c, x, mid + arm);
        Ink(c, 1.8);
        cairo_move_to(c, x, mid - arm);
        cairo_line_to(c, x, mid + arm);
        Source(c, Hex(0x8a929c));
        cairo_set_line_width(c, 0.9);
        cairo_stroke(c);
        for (double s : {-1.0, 1.0}) {
          RoundRect(c, x - 2.4, mid + s * arm - 1.4, 4.8, 2.8, 1.2);
          FillInk(c, Hex(0x6a717b), 0.6);
          RoundRect(c, x - 1.6, mid + s * arm - 0.8, 3.2, 1.6, 0.8);
          Source(c, Hex(0xfff1b3));
          cairo_fill(c);
        }
        Circle(c, x, mid, 1.8);
        FillInk(c, Hex(0x9aa2ac), 0.7);
        Circle(c, x - 0.5, mid - 0.5, 0.6);
        Source(c, Hex(0xe4e9ee));
        cairo_fill(c);
      });
    }
  }

  // Outer barriers and the shoulders' rumble strips.
  ConcreteBarrier(cr, roadTop - barrier, roadTop, 64);
  ConcreteBarrier(cr, roadBottom, roadBottom + barrier, 65);
  for (double edge : {plan.top - 2.4, plan.bottom + 2.4}) {
    for (double x = 0; x < kWidth; x += 3) {
      cairo_rectangle(cr, x, edge - 0.9, 1.2, 1.8);
    }
    Source(cr, Hex(0x3e3c3b), 0.5);
    cairo_fill(cr);
  }

  // Lamp posts along the outer barriers too, their arms over the shoulders.
  for (double x = rng.Uniform(50, 70); x < kWidth + 20; x += 80) {
    for (int side = 0; side < 2; ++side) {
      const double by = side == 0 ? roadTop - barrier / 2 : roadBottom + barrier / 2;
      const double dir = side == 0 ? 1 : -1;
      lamps.Add([=](cairo_t* c, ScenePass p) {
        if (p == ScenePass::Shadow) {
          RoundRect(c, x + 3.5 - 2.4, by + dir * 4.5 + 4.6 - 1.4, 4.8, 2.8, 1.2);
          ShadowFill(c);
          return;
        }
        cairo_move_to(c, x, by);
        cairo_line_to(c, x, by + dir * 4.5);
        Ink(c, 1.8);
        cairo_move_to(c, x, by);
        cairo_line_to(c, x, by + dir * 4.5);
        Source(c, Hex(0x8a929c));
        cairo_set_line_width(c, 0.9);
        cairo_stroke(c);
        RoundRect(c, x - 2.4, by + dir * 4.5 - 1.4, 4.8, 2.8, 1.2);
        FillInk(c, Hex(0x6a717b), 0.6);
        RoundRect(c, x - 1.6, by + dir * 4.5 - 0.8, 3.2, 1.6, 0.8);
        Source(c, Hex(0xfff1b3));
        cairo_fill(c);
        Circle(c, x, by, 1.7);
        FillInk(c, Hex(0x9aa2ac), 0.7);
      });
    }
  }

  // Embankment planting above; a frontage road and warehouses below.
  const double topGreen = roadTop - barrier;
  PlantVerge(cr, shrubs, trees, topGreen - 2, topGreen - 15, rng);
  for (double x = rng.Uniform(0, 30); x < kWidth; x += rng.Uniform(30, 50)) {
    AddTree(trees, x, rng.Uniform(4, topGreen - 18), rng.Uniform(9, 12),
            rng.Chance(0.3) ? kTreeOlive : kTreeDeep, rng.Next(), 9);
  }
  const double bottomGreen = roadBottom + barrier;
  PlantVerge(cr, shrubs, trees, bottomGreen + 2, bottomGreen + 21, rng);
  const double frontage = bottomGreen + 24;
  {
    const std::vector<LaneMark> none;
    Asphalt(cr, frontage, frontage + 24, Hex(0x615e5b), none, 66);
    Kerb(cr, frontage - 2, frontage, Hex(0xd9d2c2), true);
    Kerb(cr, frontage + 24, frontage + 26, Hex(0xd9d2c2), false);
    ArtRandom dash(67);
    DashedLine(cr, frontage + 12, 1.2, dash);
    Paving(cr, frontage + 26, frontage + 34, Hex(0xcfc6b4), 4.5, 68);
  }
  {
    const double y0 = frontage + 34;
    Asphalt(cr, y0, kHeight, Hex(0x77726c), {}, 69);
    for (double x = rng.Uniform(-30, -10); x < kWidth;) {
      const double w = rng.Uniform(70, 110);
      AddWarehouseRoof(roofs, x, y0 + 6, w, kHeight - y0, rng.Pick(kWarehouseSheets), rng.Next());
      x += w;
      // A yard between the sheds, now and then stacked with shipping containers.
      const double yard = rng.Chance(0.5) ? rng.Uniform(24, 34) : 8;
      if (yard > 20) {
        for (double cx = x + 3; cx + 7 < x + yard - 2; cx += 8) {
          for (double cy = y0 + 8; cy + 20 < kHeight + 20; cy += rng.Uniform(24, 30)) {
            if (rng.Chance(0.25)) continue;
            const Rgb box = rng.Pick(std::vector<Rgb>{Hex(0xc8402e), Hex(0x2f6fb0), Hex(0xe0a030),
                                                      Hex(0x3e8a4c), Hex(0x8a9098)});
            roofs.Add([=](cairo_t* c, ScenePass pass) {
              if (pass == ScenePass::Shadow) {
                RectShadow(c, cx, cy, 7, 20, 4);
                return;
              }
              cairo_rectangle(c, cx, cy, 7, 20);
              FillInk(c, box, 0.7);
              for (double ry = cy + 1.5; ry < cy + 19; ry += 1.4) {
                cairo_move_to(c, cx + 0.6, ry);
                cairo_line_to(c, cx + 6.4, ry);
              }
              Source(c, Darker(box, 0.3), 0.6);
              cairo_set_line_width(c, 0.35);
              cairo_stroke(c);
              cairo_rectangle(c, cx + 0.5, cy + 0.5, 6, 1.0);
              Source(c, Lighter(box, 0.4), 0.8);
              cairo_fill(c);
            });
          }
        }
      }
      x += yard;
    }
  }
  shrubs.Draw(cr, 0.28);
  roofs.Draw(cr, 0.32);
  trees.Draw(cr, 0.3);
  lamps.Draw(cr, 0.22);
}

}  // namespace

// Lane centres per layout, top to bottom.
const std::vector<LaneMark>& LevelLanes(int layout) {
  static const std::vector<LaneMark> layout1{{59, 180}, {77, 0}, {118, 180}, {138, 0}};
  static const std::vector<LaneMark> layout2{{53, 180}, {76, 180}, {100, 180},
                                             {141, 0},  {164, 0},  {187, 0}};
  static const std::vector<LaneMark> layout3{{60, 180}, {81, 0},  {120, 180},
                                             {140, 0},  {174, 180}, {192, 0}};
  static const std::vector<LaneMark> layout4{{111, 180}, {132, 0}};
  static const std::vector<LaneMark> layout5{{69, 180}, {93, 180}, {116, 180}, {143, 0}, {164, 0}};
  static const std::vector<LaneMark> none;
  switch (layout) {
    case 1: return layout1;
    case 2: return layout2;
    case 3: return layout3;
    case 4: return layout4;
    case 5: return layout5;
    default: return none;
  }
}

void DrawLevelBackground(cairo_t* cr, int layout) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  cairo_clip(cr);
  const std::vector<LaneMark>& lanes = LevelLanes(layout);
  switch (layout) {
    case 1: DrawStreets(cr, lanes); break;
    case 2: DrawExpressway(cr, lanes); break;
    case 3: DrawCity(cr, lanes); break;
    case 4: DrawSuburb(cr, lanes); break;
    case 5: DrawHighway(cr, lanes); break;
    default: {
      const std::vector<LaneMark> noLanes;
      Asphalt(cr, 0, kHeight, Hex(0x5b5755), noLanes, 1);
      break;
    }
  }
  cairo_restore(cr);
}
