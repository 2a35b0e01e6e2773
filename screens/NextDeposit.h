#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "frame/Actor.h"
#include "frame/ActorHandle.h"

struct Game;
class Button;
class GiftReward;
class Group;
class UICharText;

/// The countdown to the wait left until the next free gift, in whole seconds: "FREE ; in " and then
/// hours, minutes and seconds, leaving out leading units that are 0 (";" shows as the token sign);
/// a wait already over reads "0 secs".
std::string DepositText(int64_t secondsLeft);
/// The free gift at the top left of the area select: a countdown on the wall clock while the gift
/// is pending, and in its place a button while it is due; the button pays 2000 to 3000 coins and
/// starts the next wait. Exactly one of the two shows. Made once, the first time the main menu
/// opens; held in the screens' `nextDeposit`. It lies in the background layer, where an area's
/// background covers it during play; it goes on counting all the same.
class NextDeposit : public Actor {
 public:
  explicit NextDeposit(Game& game);
  ~NextDeposit() override;

  Game& g;
  Group* group = nullptr;
  std::unique_ptr<UICharText> nextText;
  Button* getFree = nullptr;
  /// The last gift's reward moment, while it shows.
  ActorHandle<GiftReward> reward;

  /// While counting down: the text of the wait left, and the button once it is over.
  void Tick() override;
};

/// Builds the widget in the background layer, countdown shown and button hidden, and registers it
/// as the screens' `nextDeposit`.
NextDeposit* NewNextDeposit(Game& g);
/// The button's callback: the gift is taken (TakeFreeGift), its reward shows (the amount on a
/// burst, the coins flying to the counter), the new wait shows at once and the coin sound plays.
void NextDepositGetFree(Game& g, NextDeposit* widget);
