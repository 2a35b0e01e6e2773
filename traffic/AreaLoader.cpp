#include "traffic/AreaLoader.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "assets/PictureCache.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Constants.h"
#include "frame/Frame.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Texture.h"
#include "traffic/CarSpawn.h"
#include "traffic/TrafficState.h"

namespace {
/// The area background is drawn at least this share wider than the visible screen.
constexpr double BackgroundExtraWidth = 0.1;

/// The area's background, a group in the background layer whose first child is the picture. The
/// picture covers the visible screen from its top-left corner: exactly its height (the lanes lie on
/// the road it shows) and 10 % more than its width. Around the left, top and bottom edges a border
/// of the picture's own edge, mirrored, reaches ShakeReach further, so the road shaken by a heavy
/// landing never uncovers an edge of the screen.
Group* NewAreaBackground(Game& g, const Texture& tex) {
  const ScreenRect& screen = g.profile.screen;
  // One content unit more than the shake's reach: the window rounds what it draws to its pixels.
  const double reach = ShakeReach * g.profile.hdmod + 1;
  const double w = tex.Width(), h = tex.Height();
  const double xScale =
      std::max(std::max(1.0, screen.width / w) + BackgroundExtraWidth, (screen.width + reach) / w);
  const double yScale = screen.height / h;
  const double cols = std::min(w, std::ceil(reach / xScale)), rows = std::min(h, std::ceil(reach / yScale));

  // Across: the picture's columns, then its first ones mirrored leftwards from the left edge. Down:
  // its rows, then its first ones mirrored upwards from the top edge and its last ones downwards
  // from the bottom edge. Each piece is a span of the texture, where it starts, and its scale.
  struct Span {
    double from, size, at, scale;
  };
  const Span across[] = {{0, w, screen.x0, xScale}, {0, cols, screen.x0, -xScale}};
  const Span down[] = {{0, h, screen.y0, yScale},
                       {0, rows, screen.y0, -yScale},
                       {h - rows, rows, screen.y1 + rows * yScale, -yScale}};
  Group* bg = g.display.NewGroup(g.layerBG);
  for (const Span& x : across) {
    for (const Span& y : down) {
      Image* img = bg->Add(std::make_unique<Image>(tex, Rect{x.from, y.from, x.size, y.size}));
      img->SetReferenceTopLeft();
      img->x = x.at;
      img->y = y.at;
      img->xScale = x.scale;
      img->yScale = y.scale;
    }
  }
  return bg;
}

}  // namespace

std::string LevelBackgroundName(const Game& g, int layout) {
  return "level" + std::to_string(layout) + g.profile.hdStrForCappedTextures + ".png";
}

void LoadLevel(Game& g, int area) {
  if (area < 1 || area > NumAreas) return;
  const AreaRow& def = AreaOf(area);
  g.CurrentLevel = area;
  Need(g.entries.leaveSelect, "the area select")();

  if (Traffic(g).bg) {
    Traffic(g).bg->RemoveSelf();
    Traffic(g).bg = nullptr;
  }
  if (const Texture* tex = LoadPicture(g, LevelBackgroundName(g, def.layout))) Traffic(g).bg = NewAreaBackground(g, *tex);
  ForgetUnshownPictures(g);  // the area left behind takes its picture along

  for (const LaneDef& lane : def.Lanes()) NewCarSpawn(g, lane.x, lane.y, lane.heading, lane.laneFactor + def.speedBonus);

  ResetLevel(g);
  Need(g.entries.raiseBridge, "the bridge")();
}
