#pragma once
// The one seam between the asset tool and the area backgrounds: the drawing of a layout and the
// lanes it drew. The backgrounds' own header declares both when it is there; until then the tool
// builds with a plain stand-in (FallbackBackground.cpp).
#include <cairo.h>

#include <vector>

#if ZIBB_HAVE_BACKGROUNDS
#include "backgrounds/LevelBackground.h"
#else
/// A lane centre of a layout: its y in base units and its heading (0 rightward, 180 leftward).
struct LaneMark {
  double y;
  int heading;
};
/// Draws layout 1..5 in base units on a 480 x 320 area; the caller sets the cairo scale.
void DrawLevelBackground(cairo_t* cr, int layout);
/// The lane centres a layout's background shows.
const std::vector<LaneMark>& LevelLanes(int layout);
#endif
