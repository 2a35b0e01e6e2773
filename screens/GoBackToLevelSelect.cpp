#include "screens/GoBackToLevelSelect.h"

#include "frame/Game.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "progression/Economy.h"
#include "widgets/Button.h"
#include "screens/MainMenu.h"
#include "screens/ScreensTuning.h"
#include "screens/Shop.h"
#include "screens/ScreensState.h"

void PlaceInTopRightCorner(const Game& g, Button& b) {
  b.group->x = g.profile.screen.x1 - CornerButtonInset * b.base->Width();
  b.group->y = g.profile.screen.y0 + CornerButtonInset * b.base->Height();
}

GoBackToLevelSelect* NewGoBackToLevelSelect(Game& g) {
  GoBackToLevelSelect* a = NewActor<GoBackToLevelSelect>(g, g);
  a->button = NewButton(g, "GoBack", [&g](Actor*) { TapGoBackToLevelSelect(g); }, a);
  PlaceInTopRightCorner(g, *a->button);
  Screens(g).goBackToLevelSelect = a;
  return a;
}

void GoBackToLevelSelect::Show() { button->group->isVisible = true; }
void GoBackToLevelSelect::Hide() { button->group->isVisible = false; }

void TapGoBackToLevelSelect(Game& g) {
  // The way back is taken once: the shop it refunds stays until the next frame, and so would a
  // button still on show for a second tap before then.
  if (auto* back = Screens(g).goBackToLevelSelect.Get(g)) back->Hide();
  const auto* shop = Screens(g).shop.Get(g);
  if (shop && shop->moneySpent > 0) GiveMoney(g, shop->moneySpent);
  LoadMainMenu(g);
}
