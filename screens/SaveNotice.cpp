#include "screens/SaveNotice.h"

#include <algorithm>
#include <cmath>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Rect.h"
#include "platform/Sprite.h"
#include "progression/ProgressionState.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "screens/Splash.h"
#include "widgets/UICharText.h"

SaveNotice::SaveNotice(Game& game) : g(game) {}

SaveNotice::~SaveNotice() = default;

bool SaveNotice::Shown() const { return group->isVisible; }

bool SaveNotice::LineShown() const { return group->isVisible && line->isVisible; }

void SaveNotice::Tick() {
  const ProgressionState& p = Progression(g);
  const bool failing = p.savesFailing || p.storeFailing || p.savesBlocked;
  if (!failing) {
    group->isVisible = false;
    age = 0;
    return;
  }
  if (!group->isVisible) age = 0;  // a new run of failures: the line is read again
  group->isVisible = true;
  Group& stage = g.display.Stage();
  if (stage.Child(stage.NumChildren()) != group) stage.Insert(group);
  const Splash* splash = Screens(g).splash.Get(g);
  const bool onSplash = splash && splash->group;
  const ShownScreen shown = Screens(g).OnShow(g);
  const bool onMenu = !onSplash && shown == ShownScreen::menu;
  // The line needs the room under the corner button, which the menu's item icons and the
  // clipboards of the shop and the bill take: there it waits, the badge alone telling.
  const bool room = onSplash || shown == ShownScreen::play || shown == ShownScreen::dialog;
  group->x = onSplash ? splashX : onMenu ? menuX : playX;
  group->y = onSplash ? splashY : onMenu ? menuY : playY;
  // The badge pops up; the line stays to be read, then folds into the badge.
  const double pop = Saturate(age / SaveNoticePopSeconds);
  badge->xScale = badge->yScale = 1 + SaveNoticePopGrowth * std::sin(pop * 3.14159265358979323846);
  const double fold = Saturate((age - SaveNoticeLineSeconds) / SaveNoticeFoldSeconds);
  line->isVisible = fold < 1 && room;
  line->xScale = line->yScale = 1 - fold * fold;
  line->alpha = 1 - fold;
  if (line->isVisible || fold >= 1) age += dt;
}

SaveNotice* NewSaveNotice(Game& g) {
  SaveNotice* n = NewActor<SaveNotice>(g, g);
  Screens(g).saveNotice = n;
  const DeviceProfile& d = g.profile;
  n->group = g.display.NewGroup();
  n->line = g.display.NewGroup(n->group);
  n->text = NewUICharText(g, 0, 0, SaveNoticeFont, SaveNoticeSpacing);
  n->text->SetBack(SaveNoticeBackFont);
  Group& lines = *n->text->group;
  n->line->Insert(&lines);
  lines.xScale = lines.yScale = SaveNoticeScale;
  n->text->SetText(SaveNoticeText);
  // The plate: a margin wider than the lines above, below and on the left, and on the right
  // reaching on under the badge to its middle.
  const Rect box = lines.ContentBounds();
  const double margin = SaveNoticeMargin * d.hdmod;
  const double r = SaveNoticeBadgeRadius * d.hdmod;
  const double w = box.w * SaveNoticeScale + margin + 2 * r, h = box.h * SaveNoticeScale + 2 * margin;
  n->plate = CreateText(g, 1, "_WoodPlate");
  n->line->Insert(1, n->plate);
  n->plate->xScale = w / n->plate->Width();
  n->plate->yScale = h / n->plate->Height();
  // The line group's origin is the badge's middle, where the plate ends: it folds into the badge.
  n->plate->x = -w / 2;
  n->plate->y = 0;
  lines.x = n->plate->x - w / 2 + margin - box.x * SaveNoticeScale;
  lines.y = -(box.y + box.h / 2) * SaveNoticeScale;
  n->badge = CreateText(g, 1, "_SaveBadge");
  n->group->Insert(n->badge);

  // Below the top right corner's button; on the menu between the item icons and the left arrow;
  // on the splash with the plate's middle at the screen's middle, at the top.
  n->playX = d.screen.x1 - SaveNoticeFromRight * d.hdmodx - r;
  n->playY = d.screen.y0 + SaveNoticeFromTop * d.hdmody + r;
  n->menuX = d.screen.x0 + SaveNoticeFromRight * d.hdmodx + r;
  n->menuY = (IconY * d.hdmody + d.H / 2) / 2;
  n->splashX = d.W / 2 - n->plate->x;
  n->splashY = d.screen.y0 + SaveNoticeFromTopOnSplash * d.hdmody + h / 2;
  n->group->x = n->playX;
  n->group->y = n->playY;
  n->Tick();
  return n;
}
