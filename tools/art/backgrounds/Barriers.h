// The barriers along fast roads, running the whole width of the background.
#pragma once

#include <cairo.h>

#include <cstdint>

// A steel guard rail along y: a beam on posts, throwing a thin shadow.
void GuardRail(cairo_t* cr, double y, std::uint32_t seed);
// A concrete barrier between y0 and y1: lit top, shaded sides, cast joints.
void ConcreteBarrier(cairo_t* cr, double y0, double y1, std::uint32_t seed);
