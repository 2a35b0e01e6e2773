/*
 * Turns a lane table into a plan of outer edges and dividers, then paints the road from that plan
 * in layers. Asphalt comes first because it fills its band opaquely; grime, oil and skid marks go
 * over it, and the painted lines lie on top. The town variants add kerbs and drains to that
 * surface, and pavements and yards around it. Medians are only planned and given grime along their
 * edges here: the island itself is a separate call that has to follow the surface. Random details
 * come from generators seeded with offsets of the caller's seed, so the layers do not share one
 * sequence.
 */
#include "Road.h"

#include <algorithm>
#include <cmath>

#include "ArtRandom.h"
#include "Drawing.h"
#include "Ground.h"

namespace {

// Half the width of a car across its lane; markings stay outside lane y +- this.
constexpr double LaneCarHalfWidth = 7.5;
// Lane band half width on the road's outer edges and next to a median.
constexpr double LaneHalfWidth = 11.5;

// Old skid marks: pairs of dark tire streaks swerving across a lane or two.
void SkidMarks(cairo_t* cr, const std::vector<LaneMark>& lanes, Rgba base, std::uint32_t seed) {
  ArtRandom rng(seed);
  // Four lanes give 3 pairs of streaks. The loop condition also keeps the modulo below from
  // dividing by zero when there are no lanes.
  const int n = static_cast<int>(lanes.size() / 2) + 1;
  for (int i = 0; i < n && !lanes.empty(); ++i) {
    const LaneMark& lane = lanes[rng.Next() % lanes.size()];
    const double x0 = rng.Uniform(20, SceneWidth - 80), len = rng.Uniform(30, 55);
    const double drift = rng.Uniform(-9, 9);
    const double dir = lane.heading == 0 ? 1 : -1;
    for (double side : {-5.5, 5.5}) {
      // Cars heading left start at the right end, so the swerve grows in the driving direction
      // while the marks cover x0 to x0 + len either way.
      const double sx = dir > 0 ? x0 : x0 + len;
      cairo_move_to(cr, sx, lane.y + side);
      // The first control point keeps the streak parallel to the lane at its start; the sideways
      // drift builds up towards the end.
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
void OilDrips(cairo_t* cr, const std::vector<LaneMark>& lanes, Rgba base, std::uint32_t seed) {
  ArtRandom rng(seed);
  for (const LaneMark& lane : lanes) {
    const int n = rng.Int(2, 4);
    for (int i = 0; i < n; ++i) {
      const double x = rng.Uniform(10, SceneWidth - 10), y = lane.y + rng.Uniform(-2.5, 2.5);
      // Cairo stores path points already transformed and does not restore the path, so the ellipse
      // survives cairo_restore and is filled below in normal units.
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

// Two yellow lines centred on y, kept inside the room between the cars' sides.
void DoubleYellow(cairo_t* cr, double y, double room) {
  // Two lines and the gap between them are each `line` wide, 3 * line in all. A room of 2.5 gives
  // 0.7, so the paint takes 2.1 and leaves 0.2 clear on either side. Rooms under 1.9 stay at the
  // 0.5 minimum.
  const double line = std::clamp((room - 0.4) / 3.0, 0.5, 1.1);
  SolidLine(cr, y - line, line, PaintYellow, 0.92);
  SolidLine(cr, y + line, line, PaintYellow, 0.92);
}

// A darker band fading away from an edge of the asphalt at y, into the road (dir +1 down, -1 up).
void GutterGrime(cairo_t* cr, double y, double dir) {
  const double depth = 4.0;
  cairo_pattern_t* grad = cairo_pattern_create_linear(0, y, 0, y + dir * depth);
  cairo_pattern_add_color_stop_rgba(grad, 0, 0.08, 0.06, 0.04, 0.28);
  cairo_pattern_add_color_stop_rgba(grad, 1, 0.08, 0.06, 0.04, 0.0);
  // The rectangle needs its upper edge first: y = 100 with dir -1 covers 96 to 100, while the
  // gradient still runs from dark at 100 to clear at 96.
  cairo_rectangle(cr, -1, std::min(y, y + dir * depth), SceneWidth + 2, depth);
  cairo_set_source(cr, grad);
  cairo_fill(cr);
  // The context holds its own reference to the source pattern, so only the one created here is
  // released.
  cairo_pattern_destroy(grad);
}

// A white dashed line centred on y, its dashes worn; the dash phase comes from rng.
void DashedLine(cairo_t* cr, double y, double width, ArtRandom& rng) {
  const double dash = 14, gap = 10;
  // Starting up to one full period left of the picture varies the phase without leaving a bare
  // stretch at the left edge.
  double x = -rng.Uniform(0, dash + gap);
  while (x < SceneWidth) {
    cairo_rectangle(cr, x, y - width / 2, dash, width);
    Source(cr, PaintWhite, rng.Uniform(0.78, 0.95));
    cairo_fill(cr);
    // Worn flecks show the asphalt through the paint.
    for (int i = 0; i < 3; ++i) {
      Circle(cr, x + rng.Uniform(0, dash), y + rng.Uniform(-width / 2, width / 2), rng.Uniform(0.2, 0.45));
      Source(cr, Palette::Hex(0x4a4644), 0.35);
      cairo_fill(cr);
    }
    x += dash + gap;
  }
}

}  // namespace

// Expects the lanes sorted by y, since the first and last set the outer edges and the gaps are
// taken between neighbours. Lanes at 100 and 122 give a road from 88.5 to 133.5 and a divider at
// 111 with a room of 22 - 15 = 7.
RoadPlan PlanRoad(const std::vector<LaneMark>& lanes) {
  RoadPlan plan{0, 0, {}};
  if (lanes.empty()) return plan;
  plan.top = lanes.front().y - LaneHalfWidth;
  plan.bottom = lanes.back().y + LaneHalfWidth;
  for (std::size_t i = 1; i < lanes.size(); ++i) {
    const LaneMark& a = lanes[i - 1];
    const LaneMark& b = lanes[i];
    const double gap = b.y - a.y;
    const double mid = (a.y + b.y) / 2;
    const double room = gap - 2 * LaneCarHalfWidth;
    // Heading is tested before distance, so lanes of one direction get a dashed line however far
    // apart they are.
    if (a.heading == b.heading) {
      plan.dividers.push_back({Divider::Dashed, mid, mid, room});
    } else if (gap >= 26) {
      // Far apart: a raised median, leaving each lane a full band.
      const double half = std::min(LaneHalfWidth, gap / 2 - 3);
      plan.dividers.push_back({Divider::Median, a.y + half, b.y - half, room});
    } else {
      plan.dividers.push_back({Divider::DoubleYellow, mid, mid, room});
    }
  }
  return plan;
}

void Asphalt(cairo_t* cr, double y0, double y1, Rgba base, const std::vector<LaneMark>& lanes,
             std::uint32_t seed) {
  // Patches, cracks and repairs may reach past the band, and this clip trims them at y0 and y1.
  ClipToBand(cr, y0, y1);
  ArtRandom rng(seed);
  Source(cr, base);
  cairo_rectangle(cr, -1, y0, SceneWidth + 2, y1 - y0);
  cairo_fill(cr);

  // Worn wheel tracks along every lane: slightly darker, polished by the tires.
  for (const LaneMark& lane : lanes) {
    for (double off : {-5.0, 5.0}) {
      Source(cr, Darker(base, 0.35), 0.10);
      cairo_rectangle(cr, -1, lane.y + off - 1.6, SceneWidth + 2, 3.2);
      cairo_fill(cr);
    }
    Source(cr, Darker(base, 0.6), 0.05);
    cairo_rectangle(cr, -1, lane.y - 1.2, SceneWidth + 2, 2.4);
    cairo_fill(cr);
  }

  // Mottled patches, darker and lighter.
  const double area = (y1 - y0) * SceneWidth;
  // The counts here and below grow with the area, so the texture stays equally dense on any road.
  // A band 100 high and 480 wide gets 53 patches, 3428 grains, 3 repairs and 8 cracks.
  const int patches = static_cast<int>(area / 900);
  for (int i = 0; i < patches; ++i) {
    const double x = rng.Uniform(0, SceneWidth), y = rng.Uniform(y0, y1);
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
    const double x = rng.Uniform(0, SceneWidth), y = rng.Uniform(y0, y1);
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
    // The inner max keeps the range from turning inside out when the band is too shallow for the
    // repair, which then starts at y0 + 1.
    const double x = rng.Uniform(0, SceneWidth - w), y = rng.Uniform(y0 + 1, std::max(y0 + 1, y1 - h - 1));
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
    double x = rng.Uniform(0, SceneWidth), y = rng.Uniform(y0 + 2, y1 - 2);
    double ang = rng.Uniform(0, 2 * Pi);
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
        // Returns to the main crack after the branch tip, so the next step continues from there.
        // The whole crack is one path with one stroke, which keeps its alpha even at the forks.
        cairo_move_to(cr, x, y);
      }
    }
    Source(cr, Darker(base, 0.7), 0.55);
    cairo_set_line_width(cr, 0.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // Balances ClipToBand at the top, as the saves inside the loops are already restored.
  cairo_restore(cr);
}

void SolidLine(cairo_t* cr, double y, double width, Rgba paint, double alpha) {
  cairo_rectangle(cr, -1, y - width / 2, SceneWidth + 2, width);
  Source(cr, paint, alpha);
  cairo_fill(cr);
}

void Kerb(cairo_t* cr, double y0, double y1, Rgba stone, bool roadAbove) {
  cairo_rectangle(cr, -1, y0, SceneWidth + 2, y1 - y0);
  Source(cr, stone);
  cairo_fill(cr);
  // Top face lit, road-side face in shade.
  const double face = (y1 - y0) * 0.35;
  cairo_rectangle(cr, -1, roadAbove ? y0 : y1 - face, SceneWidth + 2, face);
  Source(cr, Darker(stone, 0.25));
  cairo_fill(cr);
  for (double x = 0; x < SceneWidth; x += 9) {
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y1);
  }
  Source(cr, Darker(stone, 0.4), 0.6);
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
  const double edge = roadAbove ? y0 : y1;
  cairo_move_to(cr, -1, edge);
  cairo_line_to(cr, SceneWidth + 1, edge);
  Ink(cr, 0.9);
  // The kerb's own small shadow on the gutter.
  if (!roadAbove) {
    cairo_rectangle(cr, -1, y1, SceneWidth + 2, 1.6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_fill(cr);
  }
}

void Drains(cairo_t* cr, double y, bool roadAbove, std::uint32_t seed) {
  ArtRandom rng(seed);
  for (double x = rng.Uniform(20, 60); x < SceneWidth - 6; x += rng.Uniform(90, 150)) {
    // y is the edge of the asphalt. The grate is 3 high and keeps 0.2 clear of that edge, on
    // whichever side the road lies.
    const double gy = roadAbove ? y - 3.2 : y + 0.2;
    RoundRect(cr, x, gy, 8, 3, 0.5);
    FillInk(cr, Palette::Hex(0x3d3a38), 0.6);
    for (int i = 1; i < 5; ++i) {
      cairo_move_to(cr, x + i * 1.6, gy + 0.6);
      cairo_line_to(cr, x + i * 1.6, gy + 2.4);
    }
    Source(cr, Palette::Hex(0x1e1c1b));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
}

void Manhole(cairo_t* cr, double x, double y, double r, Rgba base) {
  Circle(cr, x, y, r);
  FillInk(cr, Darker(base, 0.3), 0.7);
  Circle(cr, x, y, r * 0.72);
  Source(cr, Darker(base, 0.45), 0.8);
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
  // The tolerance keeps the last of the five ribs despite rounding. Their ends lie about 0.74 r
  // from the centre at most, inside the cover. r must be above zero, or d would not advance.
  for (double d = -r * 0.5; d <= r * 0.5 + 1e-9; d += r * 0.25) {
    cairo_move_to(cr, x - r * 0.55, y + d);
    cairo_line_to(cr, x + r * 0.55, y + d);
  }
  Source(cr, Darker(base, 0.55), 0.7);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
}

void DrawRoadSurface(cairo_t* cr, const std::vector<LaneMark>& lanes, const RoadPlan& plan,
                     double y0, double y1, const RoadStyle& style, std::uint32_t seed) {
  Asphalt(cr, y0, y1, style.asphalt, lanes, seed);
  // Grime collects along the road's edges and the medians' kerbs.
  GutterGrime(cr, y0, 1);
  GutterGrime(cr, y1, -1);
  for (const Divider& d : plan.dividers) {
    if (d.kind != Divider::Median) continue;
    // Upwards from the median's top edge and downwards from its bottom edge, so the grime falls on
    // the lanes and not under the island.
    GutterGrime(cr, d.y0, -1);
    GutterGrime(cr, d.y1, 1);
  }
  OilDrips(cr, lanes, style.asphalt, seed ^ 0x0badu);
  SkidMarks(cr, lanes, style.asphalt, seed ^ 0x5c1du);
  // One generator serves the dashed lines in turn, so they get different phases and wear.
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
    // These follow the outer lane edges, not y0 and y1, so asphalt wider than the lanes leaves a
    // shoulder outside the lines.
    SolidLine(cr, plan.top, 1.3, PaintWhite, 0.9);
    SolidLine(cr, plan.bottom, 1.3, PaintWhite, 0.9);
  }
}

void KerbedRoad(cairo_t* cr, const std::vector<LaneMark>& lanes, const RoadPlan& plan, double roadTop,
                double roadBottom, const RoadStyle& style, Rgba stone, std::uint32_t seed) {
  DrawRoadSurface(cr, lanes, plan, roadTop, roadBottom, style, seed);
  Kerb(cr, roadTop - 2, roadTop, stone, false);
  Kerb(cr, roadBottom, roadBottom + 2, stone, true);
  Drains(cr, roadTop, false, seed + 1);
  Drains(cr, roadBottom, true, seed + 2);
}

void TownStreet(cairo_t* cr, const std::vector<LaneMark>& lanes, const RoadPlan& plan, double roadTop,
                double roadBottom, const RoadStyle& style, const TownGround& ground, std::uint32_t seed) {
  // With roadTop 100 and walk 20 the kerb takes 98 to 100, the pavement 78 to 98 and the yards 0
  // to 78.
  const double backTop = roadTop - 2 - ground.walk, backBottom = roadBottom + 2 + ground.walk;
  Paving(cr, backTop, roadTop - 2, ground.pavement, ground.slab, seed);
  Paving(cr, roadBottom + 2, backBottom, ground.pavement, ground.slab, seed + 1);
  KerbedRoad(cr, lanes, plan, roadTop, roadBottom, style, ground.kerb, seed + 2);
  Paving(cr, 0, backTop, ground.yards, 7, seed + 5);
  Paving(cr, backBottom, SceneHeight, ground.yards, 7, seed + 6);
}

void MedianIsland(cairo_t* cr, double y0, double y1, const RoadStyle& style, std::uint32_t seed) {
  // The kerbs together take at most half the island: a height of 6 gives 1.5 each, and from 7.2 on
  // they stay at 1.8.
  const double k = std::min(1.8, (y1 - y0) / 4);
  if (style.grassMedian)
    Lawn(cr, y0 + k, y1 - k, style.median, seed, false);
  else
    Paving(cr, y0 + k, y1 - k, style.median, 4, seed);
  // The road is above the island's top kerb and below its bottom one, so the shaded faces point
  // outwards and the lower kerb casts its shadow on the lane below.
  Kerb(cr, y0, y0 + k, Palette::Hex(0xd9d2c2), true);
  Kerb(cr, y1 - k, y1, Palette::Hex(0xd9d2c2), false);
}
