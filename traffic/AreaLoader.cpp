#include "traffic/AreaLoader.h"

#include <algorithm>

#include "assets/PictureCache.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Frame.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Texture.h"
#include "traffic/CarSpawn.h"

namespace {
/// The area background is drawn this share wider than it must be, so no edge ever shows.
constexpr double BackgroundExtraWidth = 0.1;

const AreaDef AreaTable[NumAreas] = {
    // Area 1: two lanes.
    {LevelIndex[0], 0.1, {{-100, 132, 0, 1}, {560, 111, 180, 1}}},
    // Area 2: four lanes.
    {LevelIndex[1], 0.15, {{-100, 77, 0, 1}, {-100, 138, 0, 1}, {560, 59, 180, 1}, {560, 118, 180, 1}}},
    // Area 3: six lanes.
    {LevelIndex[2],
     0.2,
     {{-100, 81, 0, 0.9}, {-100, 140, 0, 1.2}, {-100, 192, 0, 1}, {560, 60, 180, 1.1}, {560, 120, 180, 1.4},
      {560, 174, 180, 0.9}}},
    // Area 4: five lanes.
    {LevelIndex[3],
     0.25,
     {{-100, 143, 0, 0.9}, {-100, 164, 0, 1.2}, {560, 69, 180, 1}, {560, 93, 180, 1.1}, {560, 116, 180, 0.9}}},
    // Area 5: six lanes, the fastest.
    {LevelIndex[4],
     0.333,
     {{-100, 141, 0, 1.3}, {-100, 164, 0, 1.1}, {-100, 187, 0, 0.9}, {560, 53, 180, 1.4}, {560, 76, 180, 1.1},
      {560, 100, 180, 1.2}}},
};

}  // namespace

const AreaDef& AreaLanes(int area) { return AreaTable[std::clamp(area, 1, NumAreas) - 1]; }

std::string LevelBackgroundName(const Game& g, int layout) {
  return "level" + std::to_string(layout) + g.profile.hdStrForCappedTextures + ".png";
}

void LoadLevel(Game& g, int area) {
  if (area < 1 || area > NumAreas) return;
  const AreaDef& def = AreaLanes(area);
  g.CurrentLevel = area;
  AreaEntrance& entrance = Need(g.areaEntrance, "the screens around the road");
  entrance.LeaveSelect();

  // The background covers the visible screen: its full height, and 10 % more than its width.
  if (g.bg) {
    g.bg->RemoveSelf();
    g.bg = nullptr;
  }
  if (const Texture* tex = LoadPicture(g, LevelBackgroundName(g, def.layout))) {
    const ScreenRect& screen = g.profile.screen;
    Image* img = g.display.NewImage(*tex, g.layerBG);
    img->SetReferenceTopLeft();
    img->x = screen.x0;
    img->y = screen.y0;
    img->xScale = std::max(1.0, screen.width / tex->Width()) + BackgroundExtraWidth;
    img->yScale = screen.height / tex->Height();
    g.bg = img;
  }

  for (const LaneDef& lane : def.lanes) NewCarSpawn(g, lane.x, lane.y, lane.heading, lane.laneFactor + def.speedBonus);

  ResetLevel(g);
  entrance.RaiseBridge();
}
