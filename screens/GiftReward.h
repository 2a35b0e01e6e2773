#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "frame/Actor.h"

struct Game;
class Group;
class Sprite;
class UICharText;

/// The amount of a gift as the reward shows it: a plus sign and the decimal digits in groups of
/// three set apart by commas ("+2,431").
std::string GiftAmountText(int64_t amount);

/// The free gift's reward moment: a turning sunburst that pops up under the gift's button with the
/// amount large on it, while the gift's coins fan out from under it, bounce and fly into the coin
/// counter; it fades once they are all in. It shows only: the gift was paid when it was taken.
class GiftReward : public Actor {
 public:
  explicit GiftReward(Game& game);
  ~GiftReward() override;

  Game& g;
  int64_t amount = 0;
  Group* group = nullptr;  ///< on top of the stage, at the burst's middle
  Sprite* burst = nullptr;
  std::unique_ptr<UICharText> text;
  int age = 0;         ///< frames since it popped up
  int fading = -1;     ///< frames into the fade (-1: not fading)

  void Tick() override;
  void Kill() override;
};

/// Shows the reward for a gift of `amount` and sends its coins to the counter.
GiftReward* NewGiftReward(Game& g, int64_t amount);
