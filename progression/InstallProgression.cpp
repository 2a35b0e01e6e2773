/*
 * Hands the game two maker objects, which it then owns, so that its ResultsMaker and WidgetsMaker
 * interfaces lead to the results screen and the play widgets.
 */
#include "progression/InstallProgression.h"

#include <memory>

#include "frame/Game.h"
#include "progression/Progress.h"
#include "progression/Results.h"
#include "screens/CoinAmount.h"

namespace {
class ResultsOpener : public ResultsMaker {
 public:
  explicit ResultsOpener(Game& game) : g(game) {}
  // Without the :: the name would find this method, which takes no argument, instead of the free
  // function.
  void NewResults() override { ::NewResults(g); }

 private:
  Game& g;
};

class PlayWidgets : public WidgetsMaker {
 public:
  explicit PlayWidgets(Game& game) : g(game) {}
  void NewWidgets() override {
    NewCoinAmount(g);
    NewProgress(g);
  }

 private:
  Game& g;
};
}  // namespace

void InstallProgression(Game& g) {
  g.resultsMaker = std::make_unique<ResultsOpener>(g);
  g.widgetsMaker = std::make_unique<PlayWidgets>(g);
}
