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
  const double hdmod = g.profile.hdmod;
  const ScreenRect& s = g.profile.screen;
  r->group = g.display.NewGroup();  // on top of the stage: over the area select
  r->group->x = std::round(s.x0 + GiftBurstX * hdmod);
  r->group->y = std::round(s.y0 + GiftBurstY * hdmod);
  r->burst = CreateText(g, 1, "_Sunburst");
  r->group->Insert(r->burst);
  r->text = NewUICharText(g, 0, 0, "_TahomaBold24GoldOutline", 0.85);
  r->group->Insert(r->text->group);
  r->text->SetText(GiftAmountText(amount), true);
  // The amount's middle on the burst's middle, on whole pixels.
  const Rect box = r->text->group->ContentBounds();
  r->text->group->x = std::round(-(box.x + box.w / 2));
  r->text->group->y = std::round(-(box.y + box.h / 2));
  FlyCoins(g, r->group->x, r->group->y + GiftCoinsDrop * hdmod, amount, FlightGiftCoins, CoinPath::Fan);
  r->Tick();
  return r;
}

void GiftReward::Tick() {
  // It pops up past its size and settles, turning all the while.
  const double u = std::min(1.0, static_cast<double>(age) / GiftPopFrames);
  const double pop = u < 1 ? std::sin(u * 3.14159265358979323846 * 0.5) * (1 + 0.25 * (1 - u)) + 0.0 : 1;
  burst->xScale = burst->yScale = GiftBurstScale * std::max(0.05, pop);
  burst->rotation = GiftBurstTurn * age;
  // The number pops with the burst and then stands still at its own size, texel for pixel.
  text->group->xScale = text->group->yScale = age < GiftPopFrames ? std::max(0.05, pop) : 1;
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
