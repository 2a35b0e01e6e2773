#include "screens/MenuTraffic.h"

#include <cmath>

#include "assets/SpriteFactory.h"
#include "frame/Constants.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "screens/ScreensTuning.h"

namespace {
/// The two lanes of the menu's road: the height where the wheels touch it in the picture (base
/// units from the picture's top), the speed (base units a second), the way the cars face and go
/// (1: right), and the cars, each a frame of _MenuCar and its place in the loop.
struct MenuLane {
  double y;
  double speed;
  int way;
  std::vector<std::pair<int, double>> cars;
};
const MenuLane MenuLanes[2] = {
    {MenuRoadUpperY, MenuRoadUpperSpeed, 1, {{1, 0.04}, {2, 0.29}, {3, 0.53}, {4, 0.78}}},
    {MenuRoadLowerY, MenuRoadLowerSpeed, -1, {{5, 0.12}, {6, 0.47}, {2, 0.81}}},
};
}  // namespace

MenuTraffic* NewMenuTraffic(Game& g, Group* parent, const DisplayObject& road) {
  MenuTraffic* t = NewActor<MenuTraffic>(g, g);
  t->group = g.display.NewGroup();
  // Right above the picture, under whatever the screen lays on it.
  int at = 1;
  for (int i = 1; i <= parent->NumChildren(); ++i) {
    if (parent->Child(i) == &road) at = i + 1;
  }
  parent->Insert(at, t->group);

  // The picture's own units: its pixels, MenuPictureWidth base units across; the cars are drawn
  // at the picture's scale so that they fit its road on every device.
  const double perBase = road.Width() / MenuPictureWidth;
  const double scale = perBase * road.yScale / g.profile.hdmod;
  const Affine place = road.LocalTransform();
  for (int lane = 0; lane < 2; ++lane) {
    double x = 0;
    place.Apply(0, MenuLanes[lane].y * perBase, x, t->laneY[lane]);
    for (const auto& [frame, phase] : MenuLanes[lane].cars) {
      MenuTraffic::Runner r;
      r.sprite = CreateSolid(g, frame, "_MenuCar");
      r.sprite->xScale = scale * MenuLanes[lane].way;
      r.sprite->yScale = scale;
      r.sprite->y = t->laneY[lane];
      r.lane = lane;
      r.phase = phase;
      t->group->Insert(r.sprite);
      t->cars.push_back(r);
    }
  }
  const double margin = MenuCarMargin * g.profile.hdmod;
  t->left = g.profile.screen.x0 - margin;
  t->right = g.profile.screen.x1 + margin;
  t->Tick();
  return t;
}

void MenuTraffic::Tick() {
  if (!group) return;
  const double span = right - left;
  const double t = age * dt;
  ++age;
  if (span <= 0 || !group->IsShown()) return;
  for (Runner& r : cars) {
    const MenuLane& lane = MenuLanes[r.lane];
    const double travelled = std::fmod(r.phase * span + lane.speed * g.profile.hdmod * t, span);
    r.sprite->x = lane.way > 0 ? left + travelled : right - travelled;
  }
}

void MenuTraffic::Kill() {
  if (group) group->RemoveSelf();
  group = nullptr;
  cars.clear();
}

void StopMenuTraffic(Game& g, const Group* parent) {
  for (const auto& a : g.actors) {
    auto* t = dynamic_cast<MenuTraffic*>(a.get());
    if (!t || t->killed || !t->group || t->group->parent() != parent) continue;
    // The parent takes the cars with it; by the time the traffic is finalized they are gone.
    t->group = nullptr;
    t->cars.clear();
    KillActor(g, t);
  }
}
