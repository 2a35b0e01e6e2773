// The highway: a road between grass verges with crash barriers, shrubs and trees,
// and a patchwork of fields with a farmyard and a pond beyond.
#pragma once

#include <cairo.h>

#include <vector>

#include "LevelBackground.h"

// Draws the area around the lanes given top to bottom, in base units on the 480 x 320 layout.
void DrawHighway(cairo_t* cr, const std::vector<LaneMark>& lanes);
