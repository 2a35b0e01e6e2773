/*
 * Builds the tiled bridge in one group and slides that group by an offset, which Tick moves
 * towards the end its state picks. Show and HideBehind only change the state and the group's place
 * in the drawing order; the movement follows in later ticks. HideBehind may leave the group
 * outside layerTop, and Show brings it back.
 */
#include "screens/Bridge.h"

#include <algorithm>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "screens/ScreensTuning.h"
#include "screens/ScreensState.h"

double BridgeBaseLine(const Game& g) { return (g.profile.hd ? ZibbStandHd : ZibbStand) * g.profile.hdmod; }

Bridge* NewBridge(Game& g) {
  Bridge* b = NewActor<Bridge>(g, g);
  const double hdmod = g.profile.hdmod;
  b->group = g.display.NewGroup(g.layerTop);
  b->group->x = g.profile.screen.x0;
  // The group itself is placed from the visible screen's bottom, so the tiles inside it are not.
  const double base = BridgeBaseLine(g);
  for (int c = 0; c < BridgeColumns; ++c) {
    const double x = c * BridgeColumnWidth * hdmod;
    Sprite* bottom = CreateAlpha(g, "Bridge3");
    b->group->Insert(bottom);
    bottom->x = x;
    bottom->y = base;
    Sprite* middle = CreateAlpha(g, "Bridge2");
    b->group->Insert(middle);
    middle->x = x + BridgeMiddleX * hdmod;
    middle->y = base + BridgeMiddleY * hdmod;
    Sprite* top = CreateAlpha(g, "Bridge1");
    b->group->Insert(top);
    top->x = x;
    top->y = base + BridgeTopY * hdmod;
  }
  b->y0 = 0;
  b->y1 = BridgeHiddenOffset * hdmod;
  // Starts fully lowered: state is still 0, which Tick treats as hidden.
  b->yoffset = b->y1;
  Screens(g).bridge = b;
  b->Tick();
  return b;
}

void Bridge::Tick() {
  const double step = BridgeSlideSpeed * g.profile.hdmod * dt;
  yoffset += state == Shown ? -step : step;
  // Ends the slide exactly at y0 or y1, however long the frame was.
  yoffset = std::clamp(yoffset, y0, y1);
  const double rise = (g.profile.hd ? BridgeRiseHd : BridgeRise) * g.profile.hdmod;
  group->y = g.profile.screen.y1 - rise + yoffset;
}

void Bridge::Show() {
  state = Shown;
  if (group->parent() != g.layerTop) g.layerTop->Insert(1, group);
}

void Bridge::HideBehind(DisplayObject& cover) {
  Hide();
  // Taking the cover's own index puts the bridge directly beneath it.
  if (Group* under = cover.parent()) under->Insert(under->IndexOf(&cover), group);
}
