#include "screens/ResultSlot.h"

#include <cmath>

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "progression/Economy.h"
#include "progression/ProgressionTuning.h"
#include "screens/FlyingCoins.h"
#include "screens/ScreensTuning.h"
#include "widgets/Picture.h"
#include "widgets/UICharText.h"

ResultSlot::ResultSlot(Game& game) : g(game) {}
ResultSlot::~ResultSlot() = default;

ResultSlot* NewResultSlot(Game& g, Group* parent, int lineFrame, double delay, const std::string& name,
                          int64_t amount, double x, double y, const DisplayObject* board) {
  ResultSlot* r = NewActor<ResultSlot>(g, g);
  r->board = board;
  const double hdmod = g.profile.hdmod;
  r->amount = amount;
  r->nextShow = TimeAfter(g.gtime, delay);
  r->group = g.display.NewGroup(parent);
  r->group->x = x;
  r->group->y = y;
  r->line = CreateSolid(g, lineFrame);
  r->group->Insert(r->line);
  PlaceLeftMiddle(*r->line, 0, 0);

  const char* font = "_TahomaBold12Dark";
  const double top = -FontLineHeight(g, font) / 2;
  r->text = NewUICharText(g, ResultRowNameX * hdmod, top, font, ResultNameSpacing);
  r->group->Insert(r->text->group);
  r->text->SetText(name);
  r->textAmount = NewUICharText(g, 0, top, font, ResultAmountSpacing);
  r->group->Insert(r->textAmount->group);
  r->textAmount->SetText(std::to_string(amount));
  r->textAmount->group->x = ResultAmountRight * hdmod - r->textAmount->group->Width();
  r->dollar = CreateSolid(g, ResultRowSignFrame);
  r->group->Insert(r->dollar);
  PlaceLeftMiddle(*r->dollar, (ResultAmountRight + ResultSignGap) * hdmod, 0);

  r->text->group->isVisible = r->textAmount->group->isVisible = r->dollar->isVisible = false;
  return r;
}

void ResultSlot::Tick() {
  if (shownFor >= 0 && shownFor < ResultRowPopFrames) {
    // Lit up as it showed, and fading back; the texts easing in from the right.
    const double u = static_cast<double>(++shownFor) / ResultRowPopFrames;
    line->brightness = 1 + (ResultRowFlash - 1) * (1 - u);
    const double slide = std::round(ResultRowSlide * g.profile.hdmod * (1 - u) * (1 - u));
    text->group->x = nameX + slide;
    textAmount->group->x = amountX + slide;
    dollar->x = dollarX + slide;
  }
  if (!(shouldShow && nextShow < g.gtime)) return;
  shouldShow = false;
  shownFor = 0;
  nameX = text->group->x;
  amountX = textAmount->group->x;
  dollarX = dollar->x;
  PlaySound(g, Assets(g).sound.snd_coin1);
  text->group->isVisible = textAmount->group->isVisible = dollar->isVisible = true;
  GiveMoney(g, amount, true);
  // The row's coins leave from its coin sign and go round the bill to the coin counter, which
  // counts them in as they arrive: they never pass over the rows.
  if (board) {
    FlyCoinsAround(g, *dollar, *board, amount, FlightRowCoins);
  } else {
    FlyCoinsFrom(g, *dollar, amount, FlightRowCoins);
  }
  // Lit up, and the texts a little to the right, to ease in from there.
  const double slide = std::round(ResultRowSlide * g.profile.hdmod);
  line->brightness = ResultRowFlash;
  text->group->x = nameX + slide;
  textAmount->group->x = amountX + slide;
  dollar->x = dollarX + slide;
}
