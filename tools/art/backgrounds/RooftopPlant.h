// What stands on the flat roofs of shops and towers: air conditioners, vents, skylights, water
// tanks, and on the big towers one large feature (helipad, roof garden, pool, glass pyramid or
// lift machine room). Each piece casts its own small shadow on the roof.
#pragma once

#include <cairo.h>

#include "Palette.h"

class ArtRandom;

// An air-conditioning unit with its top-left corner at x, y.
void AirConditioner(cairo_t* cr, double x, double y);
// A round vent of radius r centred on x, y.
void Vent(cairo_t* cr, double x, double y, double r);
// A glazed skylight in the rectangle.
void Skylight(cairo_t* cr, double x, double y, double w, double h);
// A round timber water tank of radius r centred on x, y.
void WaterTank(cairo_t* cr, double x, double y, double r);
// One large feature chosen by rng filling the rectangle; rim and roof are the roof's colours.
void RooftopFeature(cairo_t* cr, double bx, double by, double bw, double bh, Rgba rim, Rgba roof,
                    ArtRandom& rng);
