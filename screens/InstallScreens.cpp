#include "screens/InstallScreens.h"

#include <memory>

#include "frame/Game.h"
#include "progression/ProgressionState.h"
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

namespace {
class RoundOpener : public RoundScreen {
 public:
  explicit RoundOpener(Game& game) : g(game) {}
  void OpenRoundScreen() override {
    if (!OpenDueDialog(g)) NewShop(g);
  }

 private:
  Game& g;
};

class Characters : public CharactersMaker {
 public:
  explicit Characters(Game& game) : g(game) {}
  void NewCharacters() override {
    NewGoBackToLevelSelect(g)->Hide();
    NewBridge(g);
    NewZibb(g);
    NewBoss(g);
  }

 private:
  Game& g;
};

class Entrance : public AreaEntrance {
 public:
  explicit Entrance(Game& game) : g(game) {}
  void LeaveSelect() override { HideLevelSelect(g); }
  void RaiseBridge() override {
    if (auto* b = Screens(g).bridge.Get(g)) b->Show();
  }

 private:
  Game& g;
};

/// The drag hint of the tutorial, while there is one.
class DragHint : public TutorialHint {
 public:
  explicit DragHint(Game& game) : g(game) {}
  void SetShouldShow(bool on) override {
    if (auto* t = Screens(g).tutorial.Get(g)) t->SetShouldShow(on);
  }

 private:
  Game& g;
};

class ResultsOpener : public ResultsMaker {
 public:
  explicit ResultsOpener(Game& game) : g(game) {}
  void NewResults() override { ::NewResults(g); }

 private:
  Game& g;
};

class PlayWidgets : public WidgetsMaker {
 public:
  explicit PlayWidgets(Game& game) : g(game) {}
  void NewWidgets() override {
    CoinAmount* coins = NewCoinAmount(g);
    coins->heldBack = [&g = g] { return Screens(g).coinsInFlight; };
    Screens(g).coinAmount = coins;
    NewProgress(g);
  }

 private:
  Game& g;
};

class Meter : public ExpMeter {
 public:
  explicit Meter(Game& game) : g(game) {}
  void ShowExpPaid() override {
    if (auto* p = Screens(g).progress.Get(g)) {
      p->Pulse();
      p->Update();
    }
  }

 private:
  Game& g;
};
}  // namespace

void InstallPlayWidgets(Game& g) {
  g.resultsMaker = std::make_unique<ResultsOpener>(g);
  g.widgetsMaker = std::make_unique<PlayWidgets>(g);
  Progression(g).meter = std::make_unique<Meter>(g);
}

void InstallScreens(Game& g) {
  InstallPlayWidgets(g);
  g.roundScreen = std::make_unique<RoundOpener>(g);
  g.charactersMaker = std::make_unique<Characters>(g);
  g.areaEntrance = std::make_unique<Entrance>(g);
  g.tutorialHint = std::make_unique<DragHint>(g);
  NewSaveNotice(g);
}
