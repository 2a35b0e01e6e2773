#include "screens/InstallScreens.h"

#include <memory>

#include "frame/Game.h"
#include "screens/Boss.h"
#include "screens/Bridge.h"
#include "screens/Dialog.h"
#include "screens/GoBackToLevelSelect.h"
#include "screens/SaveNotice.h"
#include "screens/Select.h"
#include "screens/Shop.h"
#include "screens/Splash.h"
#include "screens/Zibb.h"

namespace {
class Screens : public ScreenFlow {
 public:
  explicit Screens(Game& game) : g(game) {}
  void OpenRoundScreen() override {
    if (!OpenDueDialog(g)) NewShop(g);
  }
  void InitCharacters() override {
    NewGoBackToLevelSelect(g)->Hide();
    NewBridge(g);
    NewZibb(g);
    NewBoss(g);
  }
  void HideLevelSelect() override { ::HideLevelSelect(g); }
  void ShowBridge() override {
    if (auto* b = static_cast<Bridge*>(g.bridge)) b->Show();
  }
  void TouchSplash() override { ::TouchSplash(g); }

 private:
  Game& g;
};
}  // namespace

void InstallScreens(Game& g) {
  g.screenFlow = std::make_unique<Screens>(g);
  NewSaveNotice(g);
}
