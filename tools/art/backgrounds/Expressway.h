// The expressway: lanes between concrete barriers, a central reservation with lamp
// posts, planted embankments, and warehouses with container yards below.
#pragma once

#include <cairo.h>

#include <vector>

#include "LevelBackground.h"

// Draws the area around the lanes given top to bottom, in base units on the 480 x 320 layout.
void DrawExpressway(cairo_t* cr, const std::vector<LaneMark>& lanes);
