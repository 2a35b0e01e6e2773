#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "frame/Actor.h"

struct Game;
class DisplayObject;
class Group;
class Sprite;
class UICharText;

/// One row of the results: a damage category's name, its amount and a small token sign on the
/// row's line. The line shows at once; the rest shows, and the amount is paid as coins and
/// experience, when the row's time has come. Retired by its screen; its pictures go with the
/// screen's group.
class ResultSlot : public Actor {
 public:
  explicit ResultSlot(Game& game);
  ~ResultSlot() override;

  Game& g;
  /// In the screen's group, at the row's left edge and middle.
  Group* group = nullptr;
  Sprite* line = nullptr;
  std::unique_ptr<UICharText> text, textAmount;
  Sprite* dollar = nullptr;
  const DisplayObject* board = nullptr;  ///< the bill the coins go round (null: none)
  int64_t amount = 0;
  double nextShow = 0;
  bool shouldShow = true;
  int shownFor = -1;  ///< frames since it showed (−1: not yet), while it pops in
  double nameX = 0, amountX = 0, dollarX = 0;  ///< where the texts and the sign rest

  /// Shows and pays the row once its time has passed: the coin sound, then GiveMoney with
  /// experience (which saves). As it shows, its line lights up and fades back, and its name and
  /// amount slide in from the right.
  void Tick() override;
};

/// Builds a row in `parent` with its left edge and middle at (x, y): hidden but for its line, due
/// to show `delay` seconds from now.
ResultSlot* NewResultSlot(Game& g, Group* parent, int lineFrame, double delay, const std::string& name,
                          int64_t amount, double x, double y, const DisplayObject* board = nullptr);
