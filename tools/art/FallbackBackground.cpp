// A plain stand-in for the area backgrounds, used only while their drawing is not in the tree:
// grey asphalt bands on the lane centres of each layout over a green verge, so that every output
// of the asset build exists and the lanes line up.
#include "LevelBackgroundApi.h"

#if !ZIBB_HAVE_BACKGROUNDS

const std::vector<LaneMark>& LevelLanes(int layout) {
  static const std::vector<LaneMark> lanes[6] = {
      {},
      {{77, 0}, {138, 0}, {59, 180}, {118, 180}},
      {{141, 0}, {164, 0}, {187, 0}, {53, 180}, {76, 180}, {100, 180}},
      {{81, 0}, {140, 0}, {192, 0}, {60, 180}, {120, 180}, {174, 180}},
      {{132, 0}, {111, 180}},
      {{143, 0}, {164, 0}, {69, 180}, {93, 180}, {116, 180}},
  };
  return lanes[layout >= 1 && layout <= 5 ? layout : 0];
}

void DrawLevelBackground(cairo_t* cr, int layout) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0.36, 0.55, 0.27);
  cairo_rectangle(cr, 0, 0, 480, 320);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.33, 0.33, 0.35);
  for (const LaneMark& lane : LevelLanes(layout)) {
    cairo_rectangle(cr, 0, lane.y - 11, 480, 22);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

#endif
