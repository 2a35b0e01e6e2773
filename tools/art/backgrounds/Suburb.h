// The suburb: a two-lane road through front lawns, pavements and houses with gardens, pools
// and trees, and the roofs of the next street beyond the back fence.
#pragma once

#include <cairo.h>

#include <vector>

#include "LevelBackground.h"

// Draws the area around the lanes given top to bottom, in base units on the 480 x 320 layout.
void DrawSuburb(cairo_t* cr, const std::vector<LaneMark>& lanes);
