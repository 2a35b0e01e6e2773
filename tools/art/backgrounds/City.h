// The city: three two-way roads side by side with planters on their medians, between tall
// towers with busy roofs and deep shadows.
#pragma once

#include <cairo.h>

#include <vector>

#include "LevelBackground.h"

// Draws the area around the lanes given top to bottom, in base units on the 480 x 320 layout.
void DrawCity(cairo_t* cr, const std::vector<LaneMark>& lanes);
