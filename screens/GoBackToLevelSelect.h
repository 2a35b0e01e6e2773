#pragma once
#include "frame/Actor.h"

struct Game;
class Button;

/// The go-back button in the top-right corner while a shop is open: it refunds what that shop took
/// and returns to the menu. Drawn above every layer. Made once when play starts.
class GoBackToLevelSelect : public Actor {
 public:
  explicit GoBackToLevelSelect(Game& game) : g(game) {}

  Game& g;
  Button* button = nullptr;

  void Show();
  void Hide();
};

/// Makes the go-back actor with its button visible and registers it as `goBackToLevelSelect`.
GoBackToLevelSelect* NewGoBackToLevelSelect(Game& g);
/// The button's action: the open shop's spending back (without experience), then the menu.
void TapGoBackToLevelSelect(Game& g);
/// Places a button's group so that it stands in the visible screen's top-right corner.
void PlaceInTopRightCorner(const Game& g, Button& b);
