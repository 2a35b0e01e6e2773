#include "screens/FlyingCoins.h"

#include <algorithm>
#include <cmath>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "widgets/CoinAmount.h"

namespace {
constexpr double Pi = 3.14159265358979323846;

/// Where the counter's coin is on the screen.
void CounterPlace(const Game& g, const CoinAmount* counter, double& x, double& y) {
  const double hdmod = g.profile.hdmod;
  counter->coin->WorldTransform().Apply(CoinAmountCoinX * hdmod, CoinAmountCoinY * hdmod, x, y);
}
}  // namespace

int FlyingCoins::InFlight() const {
  return static_cast<int>(std::count_if(coins.begin(), coins.end(), [](const Coin& c) { return !c.arrived; }));
}

void FlyingCoins::Tick() {
  ++age;
  double x1 = x0, y1 = y0;
  if (const CoinAmount* counter = Screens(g).coinAmount.Get(g)) CounterPlace(g, counter, x1, y1);
  const double hdmod = g.profile.hdmod;
  bool flying = false;
  for (size_t i = 0; i < coins.size(); ++i) {
    Coin& c = coins[i];
    if (c.arrived) continue;
    const int t = age - c.start;
    if (t < 0) {
      flying = true;
      continue;
    }
    if (t >= FlightFrames) {
      c.arrived = true;
      c.sprite->isVisible = false;
      Screens(g).coinsInFlight = std::max<int64_t>(0, Screens(g).coinsInFlight - c.value);
      continue;
    }
    flying = true;
    const double u = static_cast<double>(t) / FlightFrames;
    // They speed up towards the counter, on an arc that swoops down and fans out by the coin's place.
    const double e = u * u * (3 - 2 * u);
    const double bow = std::sin(u * Pi);
    const double fan = (static_cast<double>(i % 3) - 1) * FlightFan;
    c.sprite->isVisible = true;
    c.sprite->x = Lerp(x0, x1, e) + fan * bow * hdmod;
    c.sprite->y = Lerp(y0, y1, e) + FlightArc * bow * hdmod;
    c.sprite->xScale = c.sprite->yScale = Lerp(FlightScaleFrom, FlightScaleTo, e);
    c.sprite->rotation = 360 * u;
  }
  if (!flying) KillActor(g, this);
}

void FlyingCoins::Kill() {
  for (Coin& c : coins) {
    if (!c.arrived) Screens(g).coinsInFlight = std::max<int64_t>(0, Screens(g).coinsInFlight - c.value);
    c.arrived = true;
    if (c.sprite) c.sprite->RemoveSelf();
    c.sprite = nullptr;
  }
}

void FlyCoins(Game& g, double x, double y, int64_t amount, int most) {
  if (!Screens(g).coinAmount.Get(g) || amount <= 0 || most <= 0) return;
  FlyingCoins* f = NewActor<FlyingCoins>(g, g);
  f->x0 = x;
  f->y0 = y;
  const int n = static_cast<int>(std::min<int64_t>(most, amount));
  for (int i = 0; i < n; ++i) {
    FlyingCoins::Coin c;
    c.sprite = CreateSolid(g, FlightCoinFrame);
    c.sprite->isVisible = false;
    c.sprite->x = x;
    c.sprite->y = y;
    g.layerUI->Insert(c.sprite);
    c.start = i * FlightLaunchGap;
    // The shares add up to the payment; the last coin carries what the division leaves.
    c.value = amount / n + (i == n - 1 ? amount % n : 0);
    f->coins.push_back(c);
  }
  Screens(g).coinsInFlight += amount;
}

void FlyCoinsFrom(Game& g, const DisplayObject& from, int64_t amount, int most) {
  const Rect b = from.ContentBounds();
  double x = 0, y = 0;
  from.WorldTransform().Apply(b.x + b.w / 2, b.y + b.h / 2, x, y);
  FlyCoins(g, x, y, amount, most);
}

int CoinsInFlight(const Game& g) {
  int n = 0;
  for (const auto& a : g.actors) {
    if (const auto* f = dynamic_cast<const FlyingCoins*>(a.get()); f && !f->killed) n += f->InFlight();
  }
  return n;
}
