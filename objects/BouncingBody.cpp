#include "objects/BouncingBody.h"

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "platform/Body.h"
#include "platform/Group.h"
#include "platform/PhysicsWorld.h"

namespace {
/// One row per body kind.
struct BodyParams {
  BodyKind kind;
  const char* name;
  const char* set;  ///< the sprite of a body of its own; null for a landed object's own picture
  bool box;         ///< a box of the sprite's half extents, else a circle
  bool fixed;       ///< a static body that never moves
  double density, friction, bounce, linearDamping, angularDamping;
};

const BodyParams BodyTable[] = {
    {BodyKind::BowlingBall, "bowlingBall", "_Prop13", false, false, 4, 0.1, 0.05, 2, 0.4},
    {BodyKind::TV, "tv", "Prop16Effect", true, false, 3, 0.1, 0.1, 3, 1},
    {BodyKind::BeachBall, "beachBall", "_Prop8", false, false, 1, 0.1, 0.15, 1, 0.4},
    {BodyKind::TennisBall, "tennisBall", "Prop18Effect", false, false, 0.5, 0.1, 0.8, 1, 0.4},
    {BodyKind::Anvil, "anvil", nullptr, false, false, 100, 0.1, 0.1, 3, 3},
    {BodyKind::Grenade, "grenade", nullptr, false, false, 0.1, 0.1, 0.1, 2, 2},
    {BodyKind::Bumper, "bumper", nullptr, false, true, 0, 0.1, 0.98, 0, 0},
};

const BodyParams& ParamsOf(BodyKind kind) { return BodyTable[static_cast<int>(kind)]; }

/// The body on a sprite that lies in its layer; a circle of half its scaled width, or a box of its
/// half extents ex, ey.
Body* AddBody(Game& g, DisplayObject& sprite, const BodyParams& p, double ex, double ey) {
  BodyDef def;
  def.type = p.fixed ? BodyDef::Type::Static : BodyDef::Type::Dynamic;
  if (p.box) {
    def.polygon = {-ex, -ey, ex, -ey, ex, ey, -ex, ey};
  } else {
    def.radius = sprite.Width() * sprite.xScale * 0.5;
  }
  def.density = p.density;
  def.friction = p.friction;
  def.bounce = p.bounce;
  return g.physics.AddBody(sprite, def);
}

BouncingBody* NewBody(Game& g, BodyKind kind, double x, double y, double scale, double rotation) {
  BouncingBody* b = NewActor<BouncingBody>(g, g, kind);
  const BodyParams& p = ParamsOf(kind);
  b->isBowlingBall = kind == BodyKind::BowlingBall;
  b->isBeachBall = kind == BodyKind::BeachBall;
  b->isTennisBall = kind == BodyKind::TennisBall;

  b->clip = CreateProp(g, p.set);
  b->clip->xScale = b->clip->yScale = scale;
  // The balls lie turned as they fell; the television turns with its body once that is made.
  if (!p.box) b->clip->rotation = rotation;
  b->clip->x = x;
  b->clip->y = y;
  b->clip->actor = b;
  // The body goes onto the sprite in layerGround's coordinates, on top of what the layer holds.
  g.layerGround->Insert(b->clip);
  b->ex = b->clip->Width() * scale * 0.5;
  b->ey = b->clip->Height() * scale * 0.5;
  Body* body = AddBody(g, *b->clip, p, b->ex, b->ey);
  if (p.box) b->clip->rotation = rotation;
  body->SetLinearDamping(p.linearDamping);
  body->SetAngularDamping(p.angularDamping);
  return b;
}
}  // namespace

BouncingBody* NewBowlingBall(Game& g, double x, double y, double scale, double rotation) {
  return NewBody(g, BodyKind::BowlingBall, x, y, scale, rotation);
}
BouncingBody* NewTV(Game& g, double x, double y, double scale, double rotation) {
  return NewBody(g, BodyKind::TV, x, y, scale, rotation);
}
BouncingBody* NewBeachBall(Game& g, double x, double y, double scale, double rotation) {
  return NewBody(g, BodyKind::BeachBall, x, y, scale, rotation);
}
BouncingBody* NewTennisBall(Game& g, double x, double y, double scale, double rotation) {
  return NewBody(g, BodyKind::TennisBall, x, y, scale, rotation);
}

void MakePropBody(Game& g, DisplayObject& icon, BodyKind kind) {
  const BodyParams& p = ParamsOf(kind);
  Body* body = AddBody(g, icon, p, 0, 0);
  if (!p.fixed) {
    body->SetLinearDamping(p.linearDamping);
    body->SetAngularDamping(p.angularDamping);
  }
}

const char* BodyKindName(BodyKind kind) { return ParamsOf(kind).name; }

void BouncingBody::OnResetLevel() { KillActor(g, this); }

void BouncingBody::Kill() {
  // The sprite takes its body with it.
  if (clip) clip->RemoveSelf();
  clip = nullptr;
}
