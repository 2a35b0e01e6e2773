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

/// The screen rectangle of what an object shows.
Rect ScreenBounds(const DisplayObject& o) {
  const Rect b = o.ContentBounds();
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  o.WorldTransform().Apply(b.x, b.y, x0, y0);
  o.WorldTransform().Apply(b.x + b.w, b.y + b.h, x1, y1);
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

/// A way through the corners, each corner rounded off by up to `radius`, as points about `step`
/// apart.
std::vector<std::pair<double, double>> RoundedWay(const std::vector<std::pair<double, double>>& corners, double radius,
                                                  double step) {
  std::vector<std::pair<double, double>> way;
  auto line = [&](double ax, double ay, double bx, double by) {
    const int n = std::max(1, static_cast<int>(std::ceil(std::hypot(bx - ax, by - ay) / step)));
    for (int k = way.empty() ? 0 : 1; k <= n; ++k) way.emplace_back(Lerp(ax, bx, double(k) / n), Lerp(ay, by, double(k) / n));
  };
  double px = corners.front().first, py = corners.front().second;
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    const auto [cx, cy] = corners[i];
    const auto [nx, ny] = corners[i + 1];
    const double in = std::hypot(cx - px, cy - py), out = std::hypot(nx - cx, ny - cy);
    const double r = std::min({radius, in / 2, out / 2});
    if (in <= 0 || out <= 0) continue;
    const double ax = cx - (cx - px) / in * r, ay = cy - (cy - py) / in * r;
    const double bx = cx + (nx - cx) / out * r, by = cy + (ny - cy) / out * r;
    line(px, py, ax, ay);
    const int n = std::max(2, static_cast<int>(std::ceil(r * 1.6 / step)));
    for (int k = 1; k <= n; ++k) {
      const double u = double(k) / n;
      way.emplace_back((1 - u) * (1 - u) * ax + 2 * u * (1 - u) * cx + u * u * bx,
                       (1 - u) * (1 - u) * ay + 2 * u * (1 - u) * cy + u * u * by);
    }
    px = bx;
    py = by;
  }
  line(px, py, corners.back().first, corners.back().second);
  return way;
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
  } else if (path == CoinPath::Around) {
    if (t >= routeFrames || route.empty()) return true;
    // Out of the row's coin briskly, easing along the long way, quickening into the counter.
    const double u = static_cast<double>(t + 1) / routeFrames;
    const double d = routeAt.back() * (u * (AroundEaseStart + (1 - AroundEaseStart) * u));
    const size_t k = static_cast<size_t>(std::lower_bound(routeAt.begin(), routeAt.end(), d) - routeAt.begin());
    const size_t j = std::min(k, route.size() - 1), h = j > 0 ? j - 1 : 0;
    const double span = routeAt[j] - routeAt[h];
    const double f = span > 0 ? std::clamp((d - routeAt[h]) / span, 0.0, 1.0) : 1.0;
    x = Lerp(route[h].first, route[j].first, f);
    y = Lerp(route[h].second, route[j].second, f);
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
    // Home: level first, above the gift's card and under the texts along the top, and only at the
    // counter's coin up into it from below.
    const int h = t - c.homing;
    if (h >= GiftHomeFrames) return true;
    const double u = static_cast<double>(h + 1) / GiftHomeFrames;  // its last picture on the counter's coin
    const double e = u * (GiftHomeEaseStart + (1 - GiftHomeEaseStart) * u);
    const double level = std::min(c.homeY, y0 + (GiftFanFloor - GiftCoinsDrop - AroundCoinHalf) * hdmod);
    const double f = 1 - e;
    x = x1 + f * f * f * (c.homeX - x1);
    y = f * f * f * c.homeY + 3 * e * f * level + e * e * e * y1;
  }
  // Whole pixels, at its own size: drawn texel for pixel, without any filtering.
  c.sprite->isVisible = true;
  c.sprite->x = std::round(x);
  c.sprite->y = std::round(y);
  // It rocks between its broad faces rather than turning edge-on, so that it always reads as a coin.
  c.sprite->SetFrame(FlightSpinOrder[(static_cast<size_t>(t / FlightSpinFrameGap) + i) % std::size(FlightSpinOrder)]);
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

FlyingCoins* FlyCoins(Game& g, double x, double y, int64_t amount, int most, CoinPath path) {
  if (!Screens(g).coinAmount.Get(g) || amount <= 0 || most <= 0) return nullptr;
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
  return f;
}

void FlyCoinsFrom(Game& g, const DisplayObject& from, int64_t amount, int most) {
  const Rect b = from.ContentBounds();
  double x = 0, y = 0;
  from.WorldTransform().Apply(b.x + b.w / 2, b.y + b.h / 2, x, y);
  FlyCoins(g, x, y, amount, most);
}

void FlyCoinsAround(Game& g, const DisplayObject& from, const DisplayObject& around, int64_t amount, int most) {
  CoinAmount* counter = Screens(g).coinAmount.Get(g);
  if (!counter || amount <= 0 || most <= 0) return;
  const double hdmod = g.profile.hdmod;
  const double m = AroundMargin * hdmod, half = AroundCoinHalf * hdmod;
  // They pop out just right of `from`, so as not to cover the text before it.
  const Rect f = ScreenBounds(from), panel = ScreenBounds(around);
  const double sx = f.x + f.w + half, sy = f.y + f.h / 2;
  double x1 = 0, y1 = 0;
  CounterPlace(g, counter, x1, y1);
  // Out to the right of the panel, up to the counter's height (kept on the screen), left past the
  // panel's left edge, down and under the counter's amount, and up into its coin.
  const double right = std::min(panel.x + panel.w + m, g.profile.W - half);
  const double top = std::max(y1, half);
  const double left = std::max(panel.x - m, x1 + m);
  const double below = y1 + AroundDip * hdmod;
  const std::vector<std::pair<double, double>> corners = {
      {sx, sy}, {right, sy}, {right, top}, {left, top}, {left, below}, {x1, below}, {x1, y1}};
  FlyingCoins* flight = FlyCoins(g, sx, sy, amount, most, CoinPath::Around);
  if (!flight) return;
  flight->route = RoundedWay(corners, AroundCorner * hdmod, hdmod);
  flight->routeAt.assign(flight->route.size(), 0.0);
  for (size_t k = 1; k < flight->route.size(); ++k)
    flight->routeAt[k] = flight->routeAt[k - 1] + std::hypot(flight->route[k].first - flight->route[k - 1].first,
                                                             flight->route[k].second - flight->route[k - 1].second);
  flight->routeFrames = std::max(FlightFrames, static_cast<int>(std::ceil(flight->routeAt.back() / (AroundSpeed * hdmod))));
}

int CoinsInFlight(const Game& g) {
  int n = 0;
  for (const auto& a : g.actors) {
    // Retired flights may still be in the actor list, so they are skipped.
    if (const auto* f = dynamic_cast<const FlyingCoins*>(a.get()); f && !f->killed) n += f->InFlight();
  }
  return n;
}
