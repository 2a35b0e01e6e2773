// The five area backgrounds, drawn in code: roads seen from straight above, cars driving
// along horizontal lanes, with the roadside of each area above and below the road.
#pragma once

#include <cairo.h>

#include <vector>

// One lane as drawn on a background: the base y of its centre line (480 x 320 layout) and the
// heading of the cars on it (0 drives to the right, 180 to the left).
struct LaneMark {
  double y;
  int heading;
};

// The lanes of a layout (1..5), top to bottom. An unknown layout has no lanes.
const std::vector<LaneMark>& LevelLanes(int layout);

// Draws the background of a layout (1..5) in base units on the 480 x 320 area at the origin.
// The caller sets any scale (resolution or thumbnail) on cr beforehand. An unknown layout
// draws a plain asphalt area so that a bad number never leaves a hole on screen.
void DrawLevelBackground(cairo_t* cr, int layout);
