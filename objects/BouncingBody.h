#pragma once
#include "frame/Actor.h"
#include "frame/BodyKind.h"

struct Game;
class DisplayObject;
class Sprite;

/// A body of its own that a landed object leaves on the road (bowling ball, television, beach ball,
/// tennis ball). The world has no gravity: it lies still until a car runs into it, and damping slows
/// it down again. It does nothing itself on a collision; the car's collision rule reads its kind.
class BouncingBody : public Actor {
 public:
  BouncingBody(Game& game, BodyKind k) : g(game), kind(k) {}

  Game& g;
  BodyKind kind;
  Sprite* clip = nullptr;  ///< carries the body; in layerGround
  double ex = 0, ey = 0;   ///< the television's half extents, content units

  BodyKind Kind() const override { return kind; }
  void OnResetLevel() override;
  void Kill() override;
};

/// Each makes the body's sprite at (x, y), content units, at a scale and turned by rotation
/// degrees, with its body at rest, in layerGround.
BouncingBody* NewBowlingBall(Game& g, double x, double y, double scale, double rotation);
BouncingBody* NewTV(Game& g, double x, double y, double scale, double rotation);
BouncingBody* NewBeachBall(Game& g, double x, double y, double scale, double rotation);
BouncingBody* NewTennisBall(Game& g, double x, double y, double scale, double rotation);
/// The same for any kind that is a body of its own (see IsBodyOfItsOwn).
BouncingBody* NewBouncingBody(Game& g, BodyKind kind, double x, double y, double scale, double rotation);

/// Whether a kind is a body of its own (BouncingBody) rather than a landed object's own picture.
bool IsBodyOfItsOwn(BodyKind kind);

/// Gives a landed object's own picture its body (anvil, grenade or bumper): a circle of half the
/// picture's scaled width. The picture must already lie in its layer.
void MakePropBody(Game& g, DisplayObject& icon, BodyKind kind);

/// The name of an object's body kind in the state dump ("bowlingBall", "tv", ...); "?" for a car
/// or none.
const char* BodyKindName(BodyKind kind);
