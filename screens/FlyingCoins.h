#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "frame/Actor.h"

struct Game;
class DisplayObject;
class Sprite;

/// How coins make their way to the counter: on one arc each, straight from where they were paid;
/// around a panel (the repair bill's rows): out past its right edge, up, along the top of the
/// screen and down under the counter's amount into its coin from below, one behind the other, so
/// that they never cross a text; or first fanning out from under the free gift's burst, bouncing
/// once on a floor below it and then curving in to the counter's coin from below, clear of the
/// texts along the top of the screen.
enum class CoinPath { Arc, Around, Fan };

/// Coins on their way to the coin counter after a payment: they leave a point one after another,
/// spinning, and each adds its share to what the counter shows when it arrives (the counter swells
/// as it takes one in). The payment itself was made at once (the save record holds it); only the
/// counter waits for the coins, through the screens' coinsInFlight. Their paths follow a fixed
/// pattern (no random draws) and they are drawn at their own size on whole pixels, so their edges
/// stay as clean as the counter's coin. They fly on over a reset; whatever has not arrived when
/// they are retired is shown at once.
class FlyingCoins : public Actor {
 public:
  explicit FlyingCoins(Game& game) : g(game) {}

  struct Coin {
    Sprite* sprite = nullptr;
    int start = 0;      ///< the frame of the flight it leaves in
    int64_t value = 0;  ///< its share of the payment
    bool arrived = false;
    // A fanned coin's hop: where it is and how fast it moves (content units, per frame), and from
    // where and in which frame it turned towards the counter (-1: not yet).
    double x = 0, y = 0, vx = 0, vy = 0;
    double homeX = 0, homeY = 0;
    int homing = -1;
    bool launched = false;
  };

  Game& g;
  CoinPath path = CoinPath::Arc;
  double x0 = 0, y0 = 0;  ///< where they leave from, content units
  int age = 0;            ///< frames since they set out
  std::vector<Coin> coins;
  /// The way around a panel: points a content unit or so apart, and the distance along the way at
  /// each of them.
  std::vector<std::pair<double, double>> route;
  std::vector<double> routeAt;
  int routeFrames = 0;  ///< frames a coin takes along it

  /// The coins not yet at the counter, those still waiting to leave included.
  int InFlight() const;
  void Tick() override;
  void Kill() override;

 private:
  /// Moves a coin along its path; true once it has reached the counter's coin at (x1, y1).
  bool Fly(size_t i, int t, double x1, double y1);
};

/// Sends `amount` coins' worth from (x, y) (content units) to the coin counter, as up to `most`
/// coins along `path`; nothing (null) when there is no counter or nothing to send.
FlyingCoins* FlyCoins(Game& g, double x, double y, int64_t amount, int most, CoinPath path = CoinPath::Arc);
/// Sends them on arcs from the middle of what an object shows.
void FlyCoinsFrom(Game& g, const DisplayObject& from, int64_t amount, int most);
/// Sends them from just right of what `from` shows around the panel `around` to the counter.
void FlyCoinsAround(Game& g, const DisplayObject& from, const DisplayObject& around, int64_t amount, int most);
/// All the coins in flight now.
int CoinsInFlight(const Game& g);
