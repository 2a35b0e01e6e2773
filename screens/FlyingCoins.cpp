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

/// Where the counter's coin is on the screen: its offset is from the picture's registration point,
/// which lies at the sprite's reference in its own coordinates.
void CounterPlace(const Game& g, const CoinAmount* counter, double& x, double& y) {
  const double hdmod = g.profile.hdmod;
  const Sprite& coin = *counter->coin;
  coin.WorldTransform().Apply(coin.xReference + CoinAmountCoinX * hdmod, coin.yReference + CoinAmountCoinY * hdmod, x, y);
}
}  // namespace

int FlyingCoins::InFlight() const {
  return static_cast<int>(std::count_if(coins.begin(), coins.end(), [](const Coin& c) { return !c.arrived; }));
}

bool FlyingCoins::Fly(size_t i, int t, double x1, double y1) {
  Coin& c = coins[i];
  const double hdmod = g.profile.hdmod;
  double x = 0, y = 0;
  if (path == CoinPath::Arc) {
    if (t >= FlightFrames) return true;
    const double u = static_cast<double>(t) / FlightFrames;
    // They speed up towards the counter, on an arc that swoops down and fans out by the coin's place.
    const double e = u * u * (3 - 2 * u);
    const double bow = std::sin(u * Pi);
    const double fan = (static_cast<double>(i % 3) - 1) * FlightFan;
    x = Lerp(x0, x1, e) + fan * bow * hdmod;
    y = Lerp(y0, y1, e) + FlightArc * bow * hdmod;
  } else if (c.homing < 0) {
    // The hop: out of the fan, down onto the floor under the burst and up again once, softer.
    if (!c.launched) {
      c.launched = true;
      const int n = static_cast<int>(coins.size());
      const double share = n > 1 ? static_cast<double>(i) / (n - 1) : 0.5;
      c.x = x0;
      c.y = y0;
      c.vx = Lerp(GiftFanLeft, GiftFanRight, share) * hdmod;
      c.vy = -(GiftFanLift + GiftFanLiftStep * static_cast<double>(i % 3)) * hdmod;
    } else {
      c.x += c.vx;
      c.y += c.vy;
      c.vy += GiftFanGravity * hdmod;
      c.vx *= GiftFanDrag;
      const double floor = y0 + (GiftFanFloor - GiftCoinsDrop) * hdmod;
      if (c.y > floor && c.vy > 0) {
        c.y = floor;
        c.vy = -c.vy * GiftFanBounce;
      }
    }
    x = c.x;
    y = c.y;
    if (t >= GiftHopFrames) {
      c.homing = t;
      c.homeX = c.x;
      c.homeY = c.y;
    }
  } else {
    // Home: level first, under the texts along the top, then up into the counter's coin from below.
    const int h = t - c.homing;
    if (h >= GiftHomeFrames) return true;
    const double u = static_cast<double>(h + 1) / GiftHomeFrames;  // its last picture on the counter's coin
    const double e = u * (GiftHomeEaseStart + (1 - GiftHomeEaseStart) * u);
    const double kx = x1, ky = c.homeY;
    x = (1 - e) * (1 - e) * c.homeX + 2 * e * (1 - e) * kx + e * e * x1;
    y = (1 - e) * (1 - e) * c.homeY + 2 * e * (1 - e) * ky + e * e * y1;
  }
  // Whole pixels, at its own size: drawn texel for pixel, without any filtering.
  c.sprite->isVisible = true;
  c.sprite->x = std::round(x);
  c.sprite->y = std::round(y);
  c.sprite->SetFrame(1 + static_cast<int>((t / FlightSpinFrameGap + i) % FlightSpinFrames));
  return false;
}

void FlyingCoins::Tick() {
  ++age;
  double x1 = x0, y1 = y0;
  CoinAmount* counter = Screens(g).coinAmount.Get(g);
  if (counter) CounterPlace(g, counter, x1, y1);
  bool flying = false;
  for (size_t i = 0; i < coins.size(); ++i) {
    Coin& c = coins[i];
    if (c.arrived) continue;
    const int t = age - c.start;
    if (t < 0) {
      flying = true;
      continue;
    }
    if (Fly(i, t, x1, y1)) {
      c.arrived = true;
      c.sprite->isVisible = false;
      Screens(g).coinsInFlight = std::max<int64_t>(0, Screens(g).coinsInFlight - c.value);
      if (counter) counter->Swell();
      continue;
    }
    flying = true;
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

void FlyCoins(Game& g, double x, double y, int64_t amount, int most, CoinPath path) {
  if (!Screens(g).coinAmount.Get(g) || amount <= 0 || most <= 0) return;
  FlyingCoins* f = NewActor<FlyingCoins>(g, g);
  f->path = path;
  f->x0 = x;
  f->y0 = y;
  const int n = static_cast<int>(std::min<int64_t>(most, amount));
  for (int i = 0; i < n; ++i) {
    FlyingCoins::Coin c;
    c.sprite = CreateText(g, 1, FlightCoinSet);
    c.sprite->isVisible = false;
    c.sprite->x = x;
    c.sprite->y = y;
    g.layerUI->Insert(c.sprite);
    c.start = i * (path == CoinPath::Fan ? GiftLaunchGap : FlightLaunchGap);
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
