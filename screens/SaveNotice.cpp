#include "screens/SaveNotice.h"

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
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

bool SaveNotice::Shown() const { return text->group->isVisible; }

void SaveNotice::Tick() {
  const ProgressionState& p = Progression(g);
  text->group->isVisible = p.savesFailing || p.storeFailing || p.savesBlocked;
  if (!text->group->isVisible) return;
  Group& stage = g.display.Stage();
  if (stage.Child(stage.NumChildren()) != text->group) stage.Insert(text->group);
  const Splash* splash = Screens(g).splash.Get(g);
  const bool onSplash = splash && splash->group;
  text->group->x = onSplash ? splashX : playX;
  text->group->y = onSplash ? splashY : playY;
}

SaveNotice* NewSaveNotice(Game& g) {
  SaveNotice* n = NewActor<SaveNotice>(g, g);
  Screens(g).saveNotice = n;
  const DeviceProfile& d = g.profile;
  n->text = NewUICharText(g, 0, 0, SaveNoticeFont, SaveNoticeSpacing);
  n->text->SetBack(SaveNoticeBackFont);
  Group& group = *n->text->group;
  group.xScale = group.yScale = SaveNoticeScale;
  n->text->SetText(SaveNoticeText);
  // A dark plate under the lettering, a margin wider all round, so that it reads over the
  // traffic and the menu's bright scenery alike.
  const Rect lines = group.ContentBounds();
  const double margin = SaveNoticeMargin * d.hdmod;
  Sprite* plate = CreateText(g, 1, "_NoticePlate");
  group.Insert(1, plate);
  plate->xScale = (lines.w + 2 * margin) / plate->Width();
  plate->yScale = (lines.h + 2 * margin) / plate->Height();
  plate->x = lines.x + lines.w / 2;
  plate->y = lines.y + lines.h / 2;
  n->plate = plate;
  // Its right and bottom edges where they belong, as drawn at its scale.
  const Rect drawn = group.ContentBounds();
  n->playX = d.screen.x1 - SaveNoticeFromRight * d.hdmodx - (drawn.x + drawn.w) * SaveNoticeScale;
  n->playY = d.screen.y1 - SaveNoticeFromBottom * d.hdmody - (drawn.y + drawn.h) * SaveNoticeScale;
  n->splashX = d.W / 2 - (drawn.x + drawn.w / 2) * SaveNoticeScale;
  n->splashY = d.screen.y0 + SaveNoticeFromTopOnSplash * d.hdmody - drawn.y * SaveNoticeScale;
  group.x = n->playX;
  group.y = n->playY;
  n->Tick();
  return n;
}
