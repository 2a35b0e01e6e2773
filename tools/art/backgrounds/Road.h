// The road every area shares, planned from the lane table: neighbouring lanes of one direction
// get a dashed white line halfway between them, opposite directions a double yellow line, or a
// raised median where they lie far apart. Asphalt, markings, kerbs, drains and manholes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "LevelBackground.h"
#include "Palette.h"

constexpr Rgba PaintWhite = Palette::Hex(0xf3efe2);
constexpr Rgba PaintYellow = Palette::Hex(0xf2c12e);

// What separates two neighbouring lanes.
struct Divider {
  enum Kind { Dashed, DoubleYellow, Median } kind;
  double y0, y1;           // a line lies at y0 == y1; a median spans y0..y1
  double room;             // free space between the two cars' sides
};

// Where the asphalt of a lane table lies and what separates its lanes.
struct RoadPlan {
  double top, bottom;      // outer lane edges
  std::vector<Divider> dividers;
};

// The look of an area's road.
struct RoadStyle {
  Rgba asphalt;
  Rgba median;       // surface of a raised median
  bool grassMedian;  // grass or paved
  bool edgeLines;    // solid white lines along the outer lane edges
};

// The plan of lanes listed top to bottom; no lanes give an empty plan.
RoadPlan PlanRoad(const std::vector<LaneMark>& lanes);

// Asphalt between y0 and y1: worn wheel tracks along the given lanes, mottled patches, grain,
// patched repairs and cracks.
void Asphalt(cairo_t* cr, double y0, double y1, Rgba base, const std::vector<LaneMark>& lanes,
             std::uint32_t seed);
// The road between y0 and y1 with its grime, oil drips, skid marks and markings.
void DrawRoadSurface(cairo_t* cr, const std::vector<LaneMark>& lanes, const RoadPlan& plan,
                     double y0, double y1, const RoadStyle& style, std::uint32_t seed);
// A town road between kerbs: the surface from roadTop to roadBottom (seed), a kerb of `stone`
// 2 units wide beyond each edge, and storm drains along both gutters (seed + 1, seed + 2).
void KerbedRoad(cairo_t* cr, const std::vector<LaneMark>& lanes, const RoadPlan& plan, double roadTop,
                double roadBottom, const RoadStyle& style, Rgba stone, std::uint32_t seed);
// The ground of a town street: pavements beyond the kerbs and the yards behind them.
struct TownGround {
  Rgba pavement;
  double slab;   // side of the pavement's slabs
  double walk;   // width of each pavement
  Rgba kerb;
  Rgba yards;    // the paved ground behind the pavements, out to the picture's edges
};
// A kerbed road (seeds seed + 2 to seed + 4) with a pavement beyond each kerb (seed, seed + 1)
// and paved yards behind them (seed + 5, seed + 6).
void TownStreet(cairo_t* cr, const std::vector<LaneMark>& lanes, const RoadPlan& plan, double roadTop,
                double roadBottom, const RoadStyle& style, const TownGround& ground, std::uint32_t seed);
// A raised median island between y0 and y1 with kerbs on both sides.
void MedianIsland(cairo_t* cr, double y0, double y1, const RoadStyle& style, std::uint32_t seed);

// A solid painted line across the whole width, centred on y.
void SolidLine(cairo_t* cr, double y, double width, Rgba paint, double alpha);

// A kerb: a strip of stone blocks between y0 and y1; roadAbove tells which side the road is.
void Kerb(cairo_t* cr, double y0, double y1, Rgba stone, bool roadAbove);
// Storm drains along the gutter at y, on the road's side of it.
void Drains(cairo_t* cr, double y, bool roadAbove, std::uint32_t seed);
// A manhole cover of radius r on asphalt of the given colour.
void Manhole(cairo_t* cr, double x, double y, double r, Rgba base);
