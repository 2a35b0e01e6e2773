// The shopping streets: a boulevard with a planted median, shops with awnings and café
// parasols on both pavements, service alleys behind them and a terrace of houses below.
#pragma once

#include <cairo.h>

#include <vector>

#include "LevelBackground.h"

// Draws the area around the lanes given top to bottom, in base units on the 480 x 320 layout.
void DrawStreets(cairo_t* cr, const std::vector<LaneMark>& lanes);
