#pragma once
#include "frame/Actor.h"

struct Game;
class Group;
class Sprite;

/// The drag hint of area 1: a caption at the top of the screen telling the player to drag the
/// bought objects onto the road. The shop arms it as it closes; it shows a second later until the
/// last object has left the tray, the next round starts or the game goes back to the menu.
class Tutorial : public Actor {
 public:
  explicit Tutorial(Game& game) : g(game) {}

  Game& g;
  Group* group = nullptr;  ///< in layerUI
  Sprite* drag = nullptr;
  bool shouldShow = false;  ///< the hint is wanted in this round
  double nextShowDrag = 0;  ///< game time after which a wanted hint may show

  /// Whether the hint is wanted in this round.
  void SetShouldShow(bool on) { shouldShow = on; }
  /// The hint is visible exactly while it is wanted and its time has come.
  void Tick() override;
  void OnResetLevel() override { shouldShow = false; }
};

/// Makes the tutorial (hint hidden) and registers it as the screens' `tutorial`.
Tutorial* NewTutorial(Game& g);
