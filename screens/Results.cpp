/*
 * Builds the bill that ends a round, reveals it in timed steps and hands over to the next round.
 * NewResults prices the cars, creates the parts up front with the total, the OK button and any
 * badge hidden, and sets deadlines on the game clock. Tick compares those deadlines with g.gtime,
 * shows what is due and then drives two animations that count frames instead of seconds: the
 * total's pop and, through LandStamp, the badge's landing. The sum is fixed while building, so the
 * total row and the stored best agree.
 */
#include "screens/Results.h"

#include <algorithm>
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
#include "screens/UnlockDialog.h"
#include "traffic/Car.h"
#include "traffic/TrafficState.h"
#include "widgets/Button.h"
#include "widgets/Clipboard.h"
#include "widgets/Picture.h"
#include "widgets/UICharText.h"

Results::Results(Game& game) : g(game) {}
// Defaulted here rather than in the header because the unique_ptr members need the complete
// UICharText, which the header only forward-declares.
Results::~Results() = default;

Results* NewResults(Game& g) {
  Results* r = NewActor<Results>(g, g);
  Screens(g).Open(ShownScreen::results);
  const double hdmod = g.profile.hdmod;
  r->group = NewClipboardGroup(g, r->clipboard);

  // The rows, priced in screen order; the random additions are drawn row by row.
  const std::array<int64_t, NumResultCategories> priced = PriceDamage(Traffic(g).cars);
  double rowY = ResultFirstRowY * hdmod;
  for (size_t i = 0; i < priced.size(); ++i) {
    int64_t amount = priced[i];
    // Amounts at or below the threshold draw nothing, so how far g.rng advances depends on the
    // bill. Adding before the sum and the slot are made keeps the rows consistent with the total.
    if (amount > ResultRandomAbove) amount += RandomInt(g.rng, 0, ResultRandomMax);
    r->sum += amount;
    const ResultCategory& c = ResultCategories[i];
    r->slots[i] = NewResultSlot(g, r->group, c.lineFrame, ResultRowDelay * double(i + 1), c.name, amount,
                                ResultRowsLeft * hdmod, rowY, r->clipboard);
    // No step after the last row: rowY must stay on it, as the total is placed from there. With
    // nine rows that is -70 + 8 × 17 = 66, and the total sits at 86 base units.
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
  // Right-aligns the amount, so its text has to be set before the width is read.
  r->totalAmount->group->x = ResultAmountRight * hdmod - r->totalAmount->group->Width();
  r->totalDollar = CreateSolid(g, ResultTotalSignFrame);
  r->totalGroup->Insert(r->totalDollar);
  PlaceLeftMiddle(*r->totalDollar, (ResultAmountRight + ResultSignGap) * hdmod, 0);
  r->totalGroup->isVisible = false;
  // The total pops about its own middle.
  const Rect totalBox = r->totalGroup->ContentBounds();
  r->totalMiddleX = totalBox.x + totalBox.w / 2;
  r->totalMiddleY = totalBox.y + totalBox.h / 2;
  r->totalRestX = r->totalGroup->x;
  r->totalRestY = r->totalGroup->y;

  r->restY = r->group->y;
  r->okbutton = NewClipboardOk(g, *r->group, OkPlace::InPanel, [&g, r](Actor*) { ResultsClickOk(g, r); }, r);
  r->okbutton->group->isVisible = false;

  r->nextTotalShow = TimeAfter(g.gtime, ResultTotalDelay);
  const std::optional<int64_t>& stored = Progression(g).saveData.best;
  // Without a stored best, a sum above zero counts as a record. Equalling the record does not:
  // with 500 stored, 500 gets no badge and 501 does.
  if ((!stored || *stored < r->sum) && r->sum > 0) {
    r->stampX = std::round(ResultBestX * hdmod);
    r->stampY = std::round(ResultBestY * hdmod);
    r->best = CreateSolid(g, 1, ResultBestSet);
    r->group->Insert(r->best);
    r->best->x = r->stampX;
    r->best->y = r->stampY;
    r->best->isVisible = false;
    for (int i = 0; i < ResultSparks; ++i) {
      Sprite* spark = CreateSolid(g, 1, ResultSparkSet);
      r->group->Insert(spark);
      spark->isVisible = false;
      r->bestSparks.push_back(spark);
    }
    // Counted from the total's deadline, not from now: 4 + 0.5 seconds after opening.
    r->nextBest = TimeAfter(r->nextTotalShow, ResultBestDelay);
  }
  return r;
}

void Results::Tick() {
  if (nextTotalShow >= 0 && nextTotalShow < g.gtime) {
    nextTotalShow = -1;
    totalGroup->isVisible = true;
    totalAge = 0;
    okbutton->group->isVisible = true;
    if (auto* progress = Screens(g).progress.Get(g)) progress->CheckLevelUp();
    PlaySound(g, Assets(g).sound.snd_coinreturn);
  }
  if (nextBest && *nextBest < g.gtime) {
    nextBest.reset();
    best->isVisible = true;
    // Being visible is what lets LandStamp run, while zero alpha keeps the badge unseen until the
    // drop really starts, which an unlock dialog may delay.
    best->alpha = 0;
    Progression(g).saveData.best = sum;
    SaveGame(g);
  }
  if (best && best->isVisible) LandStamp();
  if (totalAge >= 0 && totalAge < ResultTotalPopFrames) {
    // In large, a little under its size, and back.
    const double u = static_cast<double>(++totalAge) / ResultTotalPopFrames;
    const double scale = u < 0.6 ? Lerp(ResultTotalPopScale, 0.94, u / 0.6) : Lerp(0.94, 1.0, (u - 0.6) / 0.4);
    totalGroup->xScale = totalGroup->yScale = scale;
    // Scaling works from the group's origin, so the group shifts to hold its middle still. A
    // middle at 80 and a scale of 1.35 give a shift of -28.
    totalGroup->x = totalRestX + totalMiddleX * (1 - scale);
    totalGroup->y = totalRestY + totalMiddleY * (1 - scale);
  }
}

bool Results::StampLanded() const { return stampAge >= ResultStampSettleFrames; }

void Results::LandStamp() {
  // Checked only before the drop begins; a dialog opening later does not interrupt it.
  if (stampAge < 0) {
    // An unlock dialog over the bill would hide the landing: the stamp waits for it to go.
    for (const auto& a : g.actors) {
      if (const auto* u = dynamic_cast<const UnlockDialog*>(a.get()); u && !u->killed) return;
    }
  }
  // With the present tuning the limit is 20, late enough for the last pass to hide the sparks and
  // leave the bill at rest.
  if (stampAge > std::max(ResultStampSettleFrames, ResultStampHitFrames + ResultSparkFrames)) return;
  // The first pass has t = -1 and so u = 0: the stamp starts at 2.6 times its size, tilted by -10
  // degrees, with alpha 0.3.
  const int t = ++stampAge - 1;
  const double hdmod = g.profile.hdmod;
  // The drop: large and faint, speeding down onto the paper, a little past its size on the hit,
  // then back to its size; it turns back to its own slant as it falls.
  double scale = 1, turn = 0;
  if (t < ResultStampHitFrames) {
    const double u = static_cast<double>(t + 1) / ResultStampHitFrames;
    scale = Lerp(ResultStampFrom, ResultStampUnder, u * u);
    turn = ResultStampTurn * (1 - u);
    best->alpha = std::min(1.0, 0.3 + u);
  } else if (t < ResultStampSettleFrames) {
    const double v = static_cast<double>(t - ResultStampHitFrames + 1) / (ResultStampSettleFrames - ResultStampHitFrames);
    scale = Lerp(ResultStampUnder, 1.0, v * (2 - v));
    best->alpha = 1;
  } else {
    best->alpha = 1;
  }
  best->xScale = best->yScale = scale;
  best->rotation = turn;
  if (t == ResultStampHitFrames - 1) PlaySound(g, Assets(g).sound.snd_thud1);
  // The hit: the bill jolts under the stamp and sparks fly out from all round its edge.
  const int h = t - (ResultStampHitFrames - 1);
  if (h < 0) return;
  // Offset from restY each time rather than accumulated, so the bill ends exactly where it began:
  // 3, 2, 1, then 0 units, before hdmod and rounding.
  group->y = restY + (h < ResultStampJoltFrames ? std::round(ResultStampJolt * hdmod * (1 - double(h) / ResultStampJoltFrames)) : 0);
  const double s = static_cast<double>(h) / ResultSparkFrames;
  for (size_t i = 0; i < bestSparks.size(); ++i) {
    Sprite* spark = bestSparks[i];
    spark->isVisible = s < 1;
    if (!spark->isVisible) continue;
    // Evenly round the stamp, wider than tall like the stamp itself, easing out.
    const double a = 2 * 3.14159265358979323846 * (static_cast<double>(i) + 0.5) / static_cast<double>(bestSparks.size());
    // Fast at first, then slowing: halfway through, a spark has covered 27 of its 36 units.
    const double d = ResultSparkReach * hdmod * (1 - (1 - s) * (1 - s));
    spark->x = std::round(stampX + std::cos(a) * (ResultSparkFromX * hdmod + d * 1.25));
    spark->y = std::round(stampY + std::sin(a) * (ResultSparkFromY * hdmod + d * 0.6));
    spark->rotation = 24.0 * h + 45.0 * static_cast<double>(i);
    spark->xScale = spark->yScale = 1.5 - 0.7 * s;
    spark->alpha = s < 0.5 ? 1 : 2 * (1 - s);
  }
}

void Results::Kill() {
  for (ResultSlot* s : slots) KillActor(g, s);
  if (okbutton) {
    okbutton->group->isVisible = false;
    KillActor(g, okbutton);
  }
  if (group) group->RemoveSelf();
  // Cleared so that a repeated call does not remove the group twice.
  group = nullptr;
}

void ResultsClickOk(Game& g, Results* screen) {
  // The screen goes only at the next frame; a second tap before then starts no second round.
  if (screen->killed) return;
  Screens(g).Close(ShownScreen::results);
  KillActor(g, screen);
  ResetLevel(g);
}
