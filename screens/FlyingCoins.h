#pragma once
#include <cstdint>
#include <vector>

#include "frame/Actor.h"

struct Game;
class DisplayObject;
class Sprite;

/// Coins on their way to the coin counter after a payment: they leave a point one after another,
/// fly on an arc to the counter's coin, and each adds its share to what the counter shows when it
/// arrives. The payment itself was made at once (the save record holds it); only the counter waits
/// for the coins, through the screens' coinsInFlight. Their paths follow a fixed pattern (no random
/// draws). They fly on over a reset; whatever has not arrived when they are retired is shown at once.
class FlyingCoins : public Actor {
 public:
  explicit FlyingCoins(Game& game) : g(game) {}

  struct Coin {
    Sprite* sprite = nullptr;
    int start = 0;      ///< the frame of the flight it leaves in
    int64_t value = 0;  ///< its share of the payment
    bool arrived = false;
  };

  Game& g;
  double x0 = 0, y0 = 0;  ///< where they leave from, content units
  int age = 0;            ///< frames since they set out
  std::vector<Coin> coins;

  /// The coins not yet at the counter, those still waiting to leave included.
  int InFlight() const;
  void Tick() override;
  void Kill() override;
};

/// Sends `amount` coins' worth from (x, y) (content units) to the coin counter, as up to `most`
/// coins; nothing when there is no counter or nothing to send.
void FlyCoins(Game& g, double x, double y, int64_t amount, int most);
/// Sends them from the middle of what an object shows.
void FlyCoinsFrom(Game& g, const DisplayObject& from, int64_t amount, int most);
/// All the coins in flight now.
int CoinsInFlight(const Game& g);
