#include "screens/GiftReward.h"

#include <algorithm>
#include <cmath>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "screens/FlyingCoins.h"
#include "screens/ScreensTuning.h"
#include "widgets/UICharText.h"

std::string GiftAmountText(int64_t amount) {
  const std::string digits = std::to_string(amount < 0 ? -amount : amount);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return (amount < 0 ? "-" : "+") + out;
}

GiftReward::GiftReward(Game& game) : g(game) {}
GiftReward::~GiftReward() = default;

GiftReward* NewGiftReward(Game& g, int64_t amount) {
  GiftReward* r = NewActor<GiftReward>(g, g);
  r->amount = amount;
  r->bornOn = Screens(g).OnShow(g);
  const double hdmod = g.profile.hdmod;
  const ScreenRect& s = g.profile.screen;
  r->fromX = std::round(g.profile.W / 2 + GiftCardX * hdmod);
  r->fromY = std::round(g.profile.H / 2 + GiftCardY * hdmod);
  r->toX = std::round(s.x0 + GiftTagX * hdmod);
  r->toY = std::round(s.y0 + GiftTagY * hdmod);
  r->group = g.display.NewGroup();  // on top of the stage: over the area select and the shop
  r->group->x = r->fromX;
  r->group->y = r->fromY;
  r->burst = CreateText(g, 1, "_Sunburst");
  r->group->Insert(r->burst);
  r->card = CreateText(g, 1, "_GiftCard");
  r->group->Insert(r->card);
  r->text = NewUICharText(g, 0, 0, "_TahomaBold24GoldOutline", 0.85);
  r->group->Insert(r->text->group);
  r->text->SetText(GiftAmountText(amount), true);
  // The amount's middle on the card's middle, on whole pixels.
  const Rect box = r->text->group->ContentBounds();
  r->text->group->x = std::round(-(box.x + box.w / 2));
  r->text->group->y = std::round(-(box.y + box.h / 2));
  r->tag = NewUICharText(g, 0, 0, "_TahomaBold14", 0.85);
  r->tag->SetBack("_TahomaBold14Outline");
  r->group->Insert(r->tag->group);
  r->tag->SetText(GiftAmountText(amount), true);
  const Rect small = r->tag->group->ContentBounds();
  r->tag->group->x = std::round(-(small.x + small.w / 2));
  r->tag->group->y = std::round(-(small.y + small.h / 2));
  r->tag->group->isVisible = false;
  FlyCoins(g, r->fromX, r->fromY + GiftCoinsDrop * hdmod, amount, FlightGiftCoins, CoinPath::Fan);
  r->Tick();
  return r;
}

void GiftReward::Tick() {
  // It pops up past its size and settles, the burst turning all the while.
  const double u = std::min(1.0, static_cast<double>(age) / GiftPopFrames);
  const double pop = u < 1 ? std::sin(u * 3.14159265358979323846 * 0.5) * (1 + 0.25 * (1 - u)) + 0.0 : 1;
  burst->rotation = GiftBurstTurn * age;
  // The card and its amount pop with the burst and then stand still at their own size, texel for
  // pixel.
  const double cardScale = age < GiftPopFrames ? std::max(0.05, pop) : 1;
  // When another screen takes the place of the one it came on, it goes to wait under the counter,
  // clear of what that screen shows; the coins keep on their way.
  if (!atCounter && Screens(g).OnShow(g) != bornOn) {
    atCounter = true;
    group->x = toX;
    group->y = toY;
    burst->isVisible = false;
    text->group->isVisible = false;
    tag->group->isVisible = true;
    card->xScale = card->yScale = GiftTagScale;
  }
  if (!atCounter) {
    burst->xScale = burst->yScale = GiftBurstScale * std::max(0.05, pop);
    card->xScale = card->yScale = cardScale;
    text->group->xScale = text->group->yScale = cardScale;
  }
  ++age;
  // Once the last coin has left, and a moment more, it fades.
  bool coinsOut = false;
  for (const auto& a : g.actors) {
    if (const auto* f = dynamic_cast<const FlyingCoins*>(a.get()); f && !f->killed && f->path == CoinPath::Fan) {
      coinsOut = true;
    }
  }
  if (fading < 0 && !coinsOut && age > GiftLingerFrames) fading = 0;
  if (fading >= 0) {
    group->alpha = std::max(0.0, 1 - static_cast<double>(fading) / GiftFadeFrames);
    if (++fading > GiftFadeFrames) KillActor(g, this);
  }
}

void GiftReward::Kill() {
  if (group) group->RemoveSelf();
  group = nullptr;
}
