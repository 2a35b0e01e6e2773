#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "frame/Actor.h"
#include "screens/ScreensState.h"

struct Game;
class Group;
class Sprite;
class UICharText;

/// The amount of a gift as the reward shows it: a plus sign and the decimal digits in groups of
/// three set apart by commas ("+2,431").
std::string GiftAmountText(int64_t amount);

/// The free gift's reward moment: a card with the amount large on it pops up on the area's
/// thumbnail, on a turning sunburst, while the gift's coins spring out of its top, bounce on it and
/// fly into the coin counter; it fades once they are all in. When the screen changes under it
/// first, the card moves to a place of its own under the counter and waits there for them. It shows
/// only: the gift was paid when it was taken.
class GiftReward : public Actor {
 public:
  explicit GiftReward(Game& game);
  ~GiftReward() override;

  Game& g;
  int64_t amount = 0;
  Group* group = nullptr;  ///< on top of the stage, at the card's middle
  Sprite* burst = nullptr;
  Sprite* card = nullptr;
  std::unique_ptr<UICharText> text;  ///< the amount large, on the card on the thumbnail
  std::unique_ptr<UICharText> tag;   ///< the amount small, once it waits under the counter
  int age = 0;         ///< frames since it popped up
  int fading = -1;     ///< frames into the fade (-1: not fading)
  bool atCounter = false;  ///< waiting under the counter
  ShownScreen bornOn = ShownScreen::none;  ///< the screen it popped up on
  double fromX = 0, fromY = 0, toX = 0, toY = 0;  ///< the card's middle on the thumbnail, under the counter

  void Tick() override;
  void Kill() override;
};

/// Shows the reward for a gift of `amount` and sends its coins to the counter.
GiftReward* NewGiftReward(Game& g, int64_t amount);
