#include "widgets/CoinAmount.h"

#include <algorithm>
#include <string>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "progression/ProgressionState.h"
#include "widgets/UICharText.h"

CoinAmount::CoinAmount(Game& game) : g(game) {}
CoinAmount::~CoinAmount() = default;

CoinAmount* NewCoinAmount(Game& g) {
  CoinAmount* c = NewActor<CoinAmount>(g, g);
  const double hdmod = g.profile.hdmod;
  c->group = g.display.NewGroup(g.layerUI);
  c->group->x = g.profile.screen.x0 + CoinAmountX * hdmod;
  c->group->y = g.profile.screen.y0 + CoinAmountY * hdmod;
  c->coin = CreateSolid(g, CoinAmountPictureFrame);
  c->group->Insert(c->coin);
  c->text = NewUICharText(g, CoinAmountTextX * hdmod, CoinAmountTextY * hdmod, "_TahomaBold14", CoinAmountSpacing);
  c->group->Insert(c->text->group);
  c->text->SetText("0");
  return c;
}

void CoinAmount::Tick() {
  // Coins still flying to the counter are not shown yet: it counts them in as they arrive.
  shown = std::max<int64_t>(0, Progression(g).saveData.coins - (heldBack ? heldBack() : 0));
  text->SetText(std::to_string(shown));
}
