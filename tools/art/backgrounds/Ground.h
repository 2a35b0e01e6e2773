// The ground covers of the roadsides: lawns, paving, bare soil and ploughed fields.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "Palette.h"

// Grass across the band y0..y1, mottled, with tufts; mowStripes adds the mower's light stripes.
void Lawn(cairo_t* cr, double y0, double y1, Rgba base, std::uint32_t seed, bool mowStripes);
// Paving slabs of side `slab` across the band y0..y1 in offset rows, like laid stone.
void Paving(cairo_t* cr, double y0, double y1, Rgba base, double slab, std::uint32_t seed);
// A rectangle of crumbly soil (a flower bed, a tree pit, a planter).
void Soil(cairo_t* cr, double x, double y, double w, double h, std::uint32_t seed);
// A field in the rectangle: rows rowStep apart at the angle (radians), with mottled patches.
void Field(cairo_t* cr, double x, double y, double w, double h, Rgba base, double rowStep, double angle,
           std::uint32_t seed);
