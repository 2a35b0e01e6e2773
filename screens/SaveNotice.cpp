#include "screens/SaveNotice.h"

#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Rect.h"
#include "screens/ScreensTuning.h"
#include "screens/UICharText.h"

SaveNotice::SaveNotice(Game& game) : g(game) {}

SaveNotice::~SaveNotice() = default;

bool SaveNotice::Shown() const { return text->group->isVisible; }

void SaveNotice::Tick() {
  text->group->isVisible = g.savesFailing || g.savesBlocked;
  if (!text->group->isVisible) return;
  Group& stage = g.display.Stage();
  if (stage.Child(stage.NumChildren()) != text->group) stage.Insert(text->group);
}

SaveNotice* NewSaveNotice(Game& g) {
  SaveNotice* n = NewActor<SaveNotice>(g, g);
  const DeviceProfile& d = g.profile;
  const double x = (d.screen.x0 + d.screen.x1) / 2;
  const double y = d.screen.y0 + SaveNoticeFromTop * d.hdmody;
  n->text = NewUICharText(g, x, y, SaveNoticeFont, SaveNoticeSpacing);
  n->text->SetBack(SaveNoticeBackFont);
  n->text->group->xScale = n->text->group->yScale = SaveNoticeScale;
  n->text->SetText(SaveNoticeText);
  // Centred as drawn, at its smaller scale.
  const Rect drawn = n->text->group->ContentBounds();
  n->text->group->x = x - (drawn.x + drawn.w / 2) * SaveNoticeScale;
  n->Tick();
  return n;
}
