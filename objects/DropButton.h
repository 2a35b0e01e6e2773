#pragma once
#include "frame/Actor.h"

struct Game;
struct TouchEvent;
class Sprite;

/// The drop button: shown once every object of the round has left the tray. Any touch on it, of
/// any phase, drops every object, starts the end of the round and plays the whistle; but not the
/// touch of a finger that is dragging an object (that touch belongs to the object). A plain
/// sprite, not a button widget: no pressed look, no clicks, and the touch is not consumed.
class DropButton : public Actor {
 public:
  explicit DropButton(Game& game) : g(game) {}

  Game& g;
  Sprite* clip = nullptr;
  double age = 0;  ///< seconds on show

  void Touch(const TouchEvent& ev);
  /// It pops up when it comes, then swells and settles gently to ask for the tap.
  void Tick() override;
  void Kill() override;
  /// A reset takes the button away with the objects it would drop: the go-back button can still
  /// be touched in the last frames of the shop, after every object has left the tray.
  void OnResetLevel() override;
};

/// Makes the drop button centred at half the content width and three quarters of its height.
DropButton* NewDropButton(Game& g);
