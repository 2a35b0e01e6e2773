#include "screens/Results.h"

#include <cmath>
#include <string>

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Frame.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "progression/Pricing.h"
#include "progression/ProgressionState.h"
#include "progression/ProgressionTuning.h"
#include "progression/SaveFile.h"
#include "screens/Progress.h"
#include "screens/ResultSlot.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "traffic/Car.h"
#include "traffic/TrafficState.h"
#include "widgets/Button.h"
#include "widgets/Clipboard.h"
#include "widgets/Picture.h"
#include "widgets/UICharText.h"

Results::Results(Game& game) : g(game) {}
Results::~Results() = default;

Results* NewResults(Game& g) {
  Results* r = NewActor<Results>(g, g);
  const double hdmod = g.profile.hdmod;
  r->group = NewClipboardGroup(g, r->clipboard);

  // The rows, priced in screen order; the random additions are drawn row by row.
  const std::array<int64_t, NumResultCategories> priced = PriceDamage(Traffic(g).cars);
  double rowY = ResultFirstRowY * hdmod;
  for (size_t i = 0; i < priced.size(); ++i) {
    int64_t amount = priced[i];
    if (amount > ResultRandomAbove) amount += RandomInt(g.rng, 0, ResultRandomMax);
    r->sum += amount;
    const ResultCategory& c = ResultCategories[i];
    r->slots[i] = NewResultSlot(g, r->group, c.lineFrame, ResultRowDelay * double(i + 1), c.name, amount,
                                ResultRowsLeft * hdmod, rowY, r->clipboard);
    if (i + 1 < priced.size()) rowY += ResultRowStep * hdmod;
  }

  r->title = CreateSolid(g, ResultTitleFrame);
  r->group->Insert(r->title);
  PlaceTopLeft(*r->title, ResultTitleLeft * hdmod, ResultTitleTop * hdmod);
  r->car = CreateSolid(g, ResultCarFrame);
  r->group->Insert(r->car);
  PlaceTopRight(*r->car, ResultCarRight * hdmod, ResultCarTop * hdmod);

  // The total row, in the column of the amounts.
  r->totalGroup = g.display.NewGroup(r->group);
  r->totalGroup->x = ResultRowsLeft * hdmod;
  r->totalGroup->y = rowY + ResultTotalBelow * hdmod;
  const char* font = "_TahomaBold18Blue";
  const double top = -FontLineHeight(g, font) / 2;
  r->total = NewUICharText(g, ResultRowNameX * hdmod, top, font, ResultTotalSpacing);
  r->totalGroup->Insert(r->total->group);
  r->total->SetText("Total");
  r->totalAmount = NewUICharText(g, 0, top, font, ResultTotalSpacing);
  r->totalGroup->Insert(r->totalAmount->group);
  r->totalAmount->SetText(std::to_string(r->sum));
  r->totalAmount->group->x = ResultAmountRight * hdmod - r->totalAmount->group->Width();
  r->totalDollar = CreateSolid(g, ResultTotalSignFrame);
  r->totalGroup->Insert(r->totalDollar);
  PlaceLeftMiddle(*r->totalDollar, (ResultAmountRight + ResultSignGap) * hdmod, 0);
  r->totalGroup->isVisible = false;

  r->okbutton = NewClipboardOk(g, *r->group, OkPlace::InPanel, [&g, r](Actor*) { ResultsClickOk(g, r); }, r);
  r->okbutton->group->isVisible = false;

  r->nextTotalShow = TimeAfter(g.gtime, ResultTotalDelay);
  const std::optional<int64_t>& stored = Progression(g).saveData.best;
  if ((!stored || *stored < r->sum) && r->sum > 0) {
    r->best = CreateSolid(g, 1, ResultBestSet);
    r->group->Insert(r->best);
    PlaceCentre(*r->best, ResultBestX * hdmod, ResultBestY * hdmod);
    r->best->isVisible = false;
    r->nextBest = TimeAfter(r->nextTotalShow, ResultBestDelay);
  }
  return r;
}

void Results::Tick() {
  if (nextTotalShow >= 0 && nextTotalShow < g.gtime) {
    nextTotalShow = -1;
    totalGroup->isVisible = true;
    okbutton->group->isVisible = true;
    if (auto* progress = Screens(g).progress.Get(g)) progress->CheckLevelUp();
    PlaySound(g, Assets(g).sound.snd_coinreturn);
  }
  if (nextBest && *nextBest < g.gtime) {
    nextBest.reset();
    best->isVisible = true;
    Progression(g).saveData.best = sum;
    SaveGame(g);
  }
}

void Results::Kill() {
  for (ResultSlot* s : slots) KillActor(g, s);
  if (okbutton) {
    okbutton->group->isVisible = false;
    KillActor(g, okbutton);
  }
  if (group) group->RemoveSelf();
  group = nullptr;
}

void ResultsClickOk(Game& g, Results* screen) {
  // The screen goes only at the next frame; a second tap before then starts no second round.
  if (screen->killed) return;
  KillActor(g, screen);
  ResetLevel(g);
}
