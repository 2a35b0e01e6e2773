/*
 * Turns the saved end of the free gift's wait into a countdown or a button. Which of the two is
 * visible is the state: Tick swaps the text for the button once the wait is over, and
 * NextDepositGetFree swaps them back as it takes the gift.
 */
#include "screens/NextDeposit.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/WallClock.h"
#include "progression/Economy.h"
#include "progression/GiftSchedule.h"
#include "progression/ProgressionState.h"
#include "progression/ProgressionTuning.h"
#include "progression/SaveFile.h"
#include "screens/FlyingCoins.h"
#include "screens/GiftReward.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "widgets/Button.h"
#include "widgets/Picture.h"
#include "widgets/UICharText.h"

std::string DepositText(int64_t secondsLeft) {
  // A wait already over reads as none left, not as a count down from the hour before.
  const int64_t left = std::max<int64_t>(secondsLeft, 0);
  const double r = static_cast<double>(left);
  const auto h = static_cast<int64_t>(std::floor(r / SecondsPerHour));
  // Whole minutes past the hours: 3725 seconds give h = 1, then 62.08 - 60 floors to m = 2,
  // leaving s = 5.
  const auto m = static_cast<int64_t>(std::floor(r / SecondsPerMinute - h * 60));
  const int64_t s = left - h * SecondsPerHour - m * SecondsPerMinute;
  std::string text = "FREE ; in ";
  if (h > 0) text += std::to_string(h) + " hrs, ";
  // Zero minutes stay in once there are hours: 3605 seconds read "1 hrs, 0 mins, 5 secs".
  if (h > 0 || m > 0) text += std::to_string(m) + " mins, ";
  return text + std::to_string(s) + " secs";
}

NextDeposit::NextDeposit(Game& game) : g(game) {}
// Defined here because the unique_ptr needs the complete UICharText, which the header only
// declares.
NextDeposit::~NextDeposit() = default;

NextDeposit* NewNextDeposit(Game& g) {
  NextDeposit* d = NewActor<NextDeposit>(g, g);
  const double hdmod = g.profile.hdmod;
  d->group = g.display.NewGroup(g.layerBG);
  d->group->x = g.profile.screen.x0 + DepositX * hdmod;
  d->group->y = g.profile.screen.y0 + DepositY * hdmod;
  d->nextText = NewUICharText(g, DepositTextX * hdmod, DepositTextY * hdmod, "_TahomaBold14", DepositSpacing);
  d->nextText->SetBack("_TahomaBold14Outline");
  d->group->Insert(d->nextText->group);
  d->getFree = NewButton(g, "_GetFreeButton", [&g, d](Actor*) { NextDepositGetFree(g, d); }, d);
  d->group->Insert(d->getFree->group);
  PlaceLeftMiddle(*d->getFree->group, DepositButtonX * hdmod, DepositButtonY * hdmod);
  d->getFree->group->isVisible = false;
  Screens(g).nextDeposit = d;
  return d;
}

void NextDeposit::Tick() {
  // A hidden text means the button is up, so nothing changes until the gift is taken.
  if (!nextText->group->isVisible) return;
  const int64_t r = Progression(g).saveData.nextDeposit - g.clock.Now();
  nextText->SetText(DepositText(r));
  if (r <= 0) {
    nextText->group->isVisible = false;
    getFree->group->isVisible = true;
  }
}

void NextDepositGetFree(Game& g, NextDeposit* widget) {
  widget->getFree->group->isVisible = false;
  widget->nextText->group->isVisible = true;
  // The amount shows large on a burst under the button while its coins fly to the coin counter,
  // which counts them in as they arrive.
  widget->reward = NewGiftReward(g, TakeFreeGift(g));
  // Comes after TakeFreeGift has started the new wait and the text is visible again, as Tick
  // returns early on a hidden text; otherwise the old countdown's text would show until the next
  // Tick.
  widget->Tick();
  PlaySound(g, Assets(g).sound.snd_coinreturn);
}
