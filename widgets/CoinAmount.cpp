#include "widgets/CoinAmount.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "progression/ProgressionState.h"
#include "widgets/UICharText.h"

CoinAmount::CoinAmount(Game& game) : g(game) {}
// Defined here because unique_ptr needs the complete UICharText to delete it, and the header only
// declares that class.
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
  // The coin a size larger, over the counter's own while it swells.
  c->swell = CreateText(g, 1, "_CoinSwell");
  c->group->Insert(c->swell);
  c->swell->x = std::round(CoinAmountCoinX * hdmod);
  c->swell->y = std::round(CoinAmountCoinY * hdmod);
  c->swell->isVisible = false;
  return c;
}

void CoinAmount::Swell() { swellLeft = CoinSwellFrames; }

void CoinAmount::CoinPlace(double& x, double& y) const {
  // The coin's offset is from the picture's registration point, which lies at the sprite's
  // reference in its own coordinates.
  const double hdmod = g.profile.hdmod;
  coin->WorldTransform().Apply(coin->xReference + CoinAmountCoinX * hdmod, coin->yReference + CoinAmountCoinY * hdmod, x, y);
}

void CoinAmount::Tick() {
  // Coins still flying to the counter are not shown yet: it counts them in as they arrive, rolling
  // up to each new balance over a few frames; a payment out shows at once.
  const int64_t balance = std::max<int64_t>(0, Progression(g).saveData.coins - (heldBack ? heldBack() : 0));
  if (shown < balance && counted) {
    const auto step = static_cast<int64_t>(std::ceil(static_cast<double>(balance - shown) * CoinCountShare));
    shown = std::min(balance, shown + std::max<int64_t>(1, step));
  } else {
    shown = balance;
  }
  counted = true;
  text->SetText(std::to_string(shown));
  swell->isVisible = swellLeft > 0;
  if (swellLeft > 0) --swellLeft;
}
