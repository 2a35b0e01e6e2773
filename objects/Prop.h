#pragma once
#include "frame/Actor.h"

struct Game;
struct ShopItem;
struct TouchEvent;
class Group;
class Sprite;

/// One bought object on its way from the shop to the road: it waits on its tray box at the bottom
/// of the screen until it is dragged over the road; once every object of the round has left the
/// tray the drop button shows; the drop makes it shrink and spin for 25 frames, and then it lands
/// and does what its kind does (its landing rule and landed behaviour).
class Prop : public Actor {
 public:
  Prop(Game& game, const ShopItem& row) : g(game), type(&row) {}

  Game& g;
  const ShopItem* type;     ///< the catalogue row: its index is the kind
  Group* group = nullptr;   ///< holds box and icon; in layerUI
  Sprite* icon = nullptr;   ///< the object itself; moves to layerBG when it lands
  Sprite* box = nullptr;    ///< the tray box
  Sprite* shadow = nullptr; ///< the landing marker under the icon, from leaving the tray to landing
  double nextCheck = 0;     ///< next periodic test of the landed behaviour
  double markX = 0, markY = 0;  ///< the icon's position when the drag began
  bool fading = false;      ///< dragged far enough once; never cleared
  bool ready = false;       ///< the tray box has faded out
  double spin = 0;          ///< degrees per second while falling
  bool dropping = false;
  bool landed = false;
  double nextGrenadeExplode = 0;
  /// Once landed as a body itself (anvil, grenade, bumper), that body's kind; else None.
  BodyKind bodyKind = BodyKind::None;

  /// The icon's touch listener: a finger that presses the icon holds it (unless it already holds
  /// another object) and drags it, relative to where it began, until it lifts or the drop.
  void Drag(const TouchEvent& ev);
  /// Whether a finger drags the icon.
  bool Dragged() const;
  /// Starts the fall (the drop button calls it).
  void Drop();
  void Tick() override;
  BodyKind Kind() const override { return bodyKind; }
  /// The landing: onto the road, the hit on the first car under the landing box, the kind's rule.
  void HitGround();
  void Kill() override;
  void OnResetLevel() override;

  /// Whether the landing marker shows: the object has left its tray box and not yet landed.
  bool ShadowShown() const;

  /// Where the tray box of the n-th prop of a round (from 0) is centred, content units.
  static void TrayPosition(const Game& g, int n, double& x, double& y);

 private:
  void FadeTray();
  void MarkLanding();
  void Fall();
  void LandedBehaviour();
};

/// Makes a prop for a catalogue row and puts it on the next tray box; appends it to props.
Prop* NewProp(Game& g, const ShopItem& row);
/// A prop of an item id (1 to 18).
Prop* NewProp(Game& g, int id);
/// Whether every object of the round has come down: none is falling, none waits on its fuse.
bool PropsSettled(const Game& g);
