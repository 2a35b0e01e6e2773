/*
 * Fills the game's table of entry points with callbacks that make, show or update screens. Each
 * captures the game by reference, so the game must outlive the table, and those that drive an
 * existing actor look it up when called and do nothing if it is gone.
 */
#include "screens/InstallScreens.h"

#include <memory>

#include "frame/Game.h"
#include "screens/Boss.h"
#include "screens/Bridge.h"
#include "screens/Dialog.h"
#include "screens/GoBackToLevelSelect.h"
#include "screens/Progress.h"
#include "screens/Results.h"
#include "screens/SaveNotice.h"
#include "screens/ScreensState.h"
#include "screens/Select.h"
#include "screens/Shop.h"
#include "screens/Tutorial.h"
#include "screens/Zibb.h"
#include "widgets/CoinAmount.h"

void InstallPlayWidgets(Game& g) {
  EntryPoints& e = g.entries;
  e.openResults = [&g] { NewResults(g); };
  e.newPlayWidgets = [&g] {
    CoinAmount* coins = NewCoinAmount(g);
    // Reads the number anew at each call, since it changes while coins fly.
    coins->heldBack = [&g] { return Screens(g).coinsInFlight; };
    Screens(g).coinAmount = coins;
    NewProgress(g);
  };
  e.showExpPaid = [&g] {
    if (auto* p = Screens(g).progress.Get(g)) {
      p->Pulse();
      p->Update();
    }
  };
}

void InstallScreens(Game& g) {
  InstallPlayWidgets(g);
  EntryPoints& e = g.entries;
  e.openRoundScreen = [&g] {
    // The shop is made only when no dialog opened, so a round starts with one or the other.
    if (!OpenDueDialog(g)) NewShop(g);
  };
  e.newCharacters = [&g] {
    // It is made with its button visible, so it is hidden until wanted.
    NewGoBackToLevelSelect(g)->Hide();
    NewBridge(g);
    NewZibb(g);
    NewBoss(g);
  };
  e.leaveSelect = [&g] { HideLevelSelect(g); };
  e.raiseBridge = [&g] {
    if (auto* b = Screens(g).bridge.Get(g)) b->Show();
  };
  // The drag hint of the tutorial, while there is one.
  e.showDragHint = [&g](bool on) {
    if (auto* t = Screens(g).tutorial.Get(g)) t->SetShouldShow(on);
  };
  NewSaveNotice(g);
}
