#include "widgets/Picture.h"

#include <algorithm>

#include "assets/PictureCache.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Image.h"

Image* NewPicture(Game& g, const std::string& file, Group* parent) {
  const Texture* tex = LoadPicture(g, file);
  return tex ? g.display.NewImage(*tex, parent) : nullptr;
}

namespace {
/// The box an object's pixels cover in its parent's coordinates.
Rect BoundsInParent(const DisplayObject& o) {
  const Rect b = o.ContentBounds();
  const Affine m = o.LocalTransform();
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const double xs[4] = {b.x, b.x + b.w, b.x + b.w, b.x};
  const double ys[4] = {b.y, b.y, b.y + b.h, b.y + b.h};
  for (int i = 0; i < 4; ++i) {
    double px, py;
    m.Apply(xs[i], ys[i], px, py);
    x0 = i == 0 ? px : std::min(x0, px);
    x1 = i == 0 ? px : std::max(x1, px);
    y0 = i == 0 ? py : std::min(y0, py);
    y1 = i == 0 ? py : std::max(y1, py);
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

/// Moves o so that the point at shares (u, v) of its box (0 left or top, 1 right or bottom) is at (x, y).
void PlaceAt(DisplayObject& o, double u, double v, double x, double y) {
  const Rect b = BoundsInParent(o);
  o.x += x - (b.x + u * b.w);
  o.y += y - (b.y + v * b.h);
}
}  // namespace

void PlaceCentre(DisplayObject& o, double x, double y) { PlaceAt(o, 0.5, 0.5, x, y); }
void PlaceTopLeft(DisplayObject& o, double x, double y) { PlaceAt(o, 0, 0, x, y); }
void PlaceTopRight(DisplayObject& o, double x, double y) { PlaceAt(o, 1, 0, x, y); }
void PlaceLeftMiddle(DisplayObject& o, double x, double y) { PlaceAt(o, 0, 0.5, x, y); }
void PlaceRightMiddle(DisplayObject& o, double x, double y) { PlaceAt(o, 1, 0.5, x, y); }
void PlaceBottomRight(DisplayObject& o, double x, double y) { PlaceAt(o, 1, 1, x, y); }
