#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "frame/Actor.h"
#include "progression/ProgressionTuning.h"

struct Game;
class Button;
class Car;
class DisplayObject;
class Group;
class Sprite;
class UICharText;
class ResultSlot;

/// The repair bill at the end of a round, on a clipboard: nine rows that show and pay one after
/// another, then the total with the OK button and the level-up check, then, for a new best total,
/// the badge. OK starts the next round.
class Results : public Actor {
 public:
  explicit Results(Game& game);
  ~Results() override;

  Game& g;
  /// Centred on the visible screen, in the interface layer.
  Group* group = nullptr;
  DisplayObject* clipboard = nullptr;
  Sprite* title = nullptr;
  Sprite* car = nullptr;
  std::array<ResultSlot*, NumResultCategories> slots{};
  int64_t sum = 0;
  /// The total row, hidden until the total shows.
  Group* totalGroup = nullptr;
  std::unique_ptr<UICharText> total, totalAmount;
  Sprite* totalDollar = nullptr;
  int totalAge = -1;  ///< frames since the total showed (−1: not yet), while it pops in
  double totalRestX = 0, totalRestY = 0, totalMiddleX = 0, totalMiddleY = 0;  ///< where it rests, its middle
  /// Hidden until the total shows; in the panel, at the clipboard's lower right.
  Button* okbutton = nullptr;
  /// When the total shows; −1 once it has.
  double nextTotalShow = 0;
  /// Only for a new best total: the badge and when it shows (cleared once it has).
  Sprite* best = nullptr;
  std::optional<double> nextBest;
  /// The badge's landing: a stamp dropping onto the bill, sparks flying out from round it and the
  /// bill jolting under it. Frames since it started to land (−1: not yet; it waits while an unlock
  /// dialog covers the bill), where it lands and where the bill rests.
  std::vector<Sprite*> bestSparks;
  int stampAge = -1;
  double stampX = 0, stampY = 0, restY = 0;
  /// Whether the stamp has landed and settled.
  bool StampLanded() const;

  /// The total, the OK button, the level-up check and the coin sound; then the badge, which stores
  /// the new best and saves.
  void Tick() override;
  /// Retires the rows and the OK button and removes the pictures.
  void Kill() override;

 private:
  /// One frame of the stamp's landing.
  void LandStamp();
};

/// Prices every car on the road and opens the results screen; the frame loop calls it once per
/// round, nine seconds after the drop.
Results* NewResults(Game& g);
/// The OK button's callback: retires the screen and starts the next round (ResetLevel).
void ResultsClickOk(Game& g, Results* screen);
