// The five area backgrounds, drawn with Cairo in base units (480 x 320).
//
// Every area is a horizontal road seen from straight above, planned from the lane table below
// (Road.h); the roadside above and below the road is the area's own: lawns and houses, shops,
// tall city blocks, grass verges with crash barriers, or an expressway embankment. The pieces
// the areas share are drawn by their families (Buildings, RooftopPlant, Plants, StreetFurniture,
// Barriers, Ground), all in one style (Drawing.h). Shadows of one group of objects are collected
// in one layer and laid down together (ShadowScene), so overlapping shadows do not darken each
// other. All scatter comes from a fixed-seed generator (ArtRandom): a background is the same
// image on every build.

#include "LevelBackground.h"

#include "City.h"
#include "Drawing.h"
#include "Expressway.h"
#include "Highway.h"
#include "Road.h"
#include "Streets.h"
#include "Suburb.h"

const std::vector<LaneMark>& LevelLanes(int layout) {
  static const std::vector<LaneMark> layout1{{59, 180}, {77, 0}, {118, 180}, {138, 0}};
  static const std::vector<LaneMark> layout2{{53, 180}, {76, 180}, {100, 180},
                                             {141, 0},  {164, 0},  {187, 0}};
  static const std::vector<LaneMark> layout3{{60, 180}, {81, 0},  {120, 180},
                                             {140, 0},  {174, 180}, {192, 0}};
  static const std::vector<LaneMark> layout4{{111, 180}, {132, 0}};
  static const std::vector<LaneMark> layout5{{69, 180}, {93, 180}, {116, 180}, {143, 0}, {164, 0}};
  static const std::vector<LaneMark> none;
  switch (layout) {
    case 1: return layout1;
    case 2: return layout2;
    case 3: return layout3;
    case 4: return layout4;
    case 5: return layout5;
    default: return none;
  }
}

void DrawLevelBackground(cairo_t* cr, int layout) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, SceneWidth, SceneHeight);
  cairo_clip(cr);
  const std::vector<LaneMark>& lanes = LevelLanes(layout);
  switch (layout) {
    case 1: DrawStreets(cr, lanes); break;
    case 2: DrawExpressway(cr, lanes); break;
    case 3: DrawCity(cr, lanes); break;
    case 4: DrawSuburb(cr, lanes); break;
    case 5: DrawHighway(cr, lanes); break;
    default: {
      const std::vector<LaneMark> noLanes;
      Asphalt(cr, 0, SceneHeight, Palette::Hex(0x5b5755), noLanes, 1);
      break;
    }
  }
  cairo_restore(cr);
}
