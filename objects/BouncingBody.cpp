#include "objects/BouncingBody.h"

#include <stdexcept>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "platform/Body.h"
#include "platform/Group.h"
#include "platform/PhysicsWorld.h"

namespace {
/// One row per kind of body that landed objects make.
struct BodyParams {
  BodyKind kind;
  const char* name;
  const char* set;  ///< the sprite of a body of its own; null for a landed object's own picture
  bool box;         ///< a box of the sprite's half extents, else a circle
  bool fixed;       ///< a static body that never moves
  double density, friction, bounce, linearDamping, angularDamping;
};

constexpr BodyParams BodyTable[] = {
    {.kind = BodyKind::BowlingBall, .name = "bowlingBall", .set = "_Prop13", .box = false, .fixed = false,
     .density = 4, .friction = 0.1, .bounce = 0.05, .linearDamping = 2, .angularDamping = 0.4},
    {.kind = BodyKind::TV, .name = "tv", .set = "Prop16Effect", .box = true, .fixed = false,
     .density = 3, .friction = 0.1, .bounce = 0.1, .linearDamping = 3, .angularDamping = 1},
    {.kind = BodyKind::BeachBall, .name = "beachBall", .set = "_Prop8", .box = false, .fixed = false,
     .density = 1, .friction = 0.1, .bounce = 0.15, .linearDamping = 1, .angularDamping = 0.4},
    {.kind = BodyKind::TennisBall, .name = "tennisBall", .set = "Prop18Effect", .box = false, .fixed = false,
     .density = 0.5, .friction = 0.1, .bounce = 0.8, .linearDamping = 1, .angularDamping = 0.4},
    {.kind = BodyKind::Anvil, .name = "anvil", .set = nullptr, .box = false, .fixed = false,
     .density = 100, .friction = 0.1, .bounce = 0.1, .linearDamping = 3, .angularDamping = 3},
    {.kind = BodyKind::Grenade, .name = "grenade", .set = nullptr, .box = false, .fixed = false,
     .density = 0.1, .friction = 0.1, .bounce = 0.1, .linearDamping = 2, .angularDamping = 2},
    {.kind = BodyKind::Bumper, .name = "bumper", .set = nullptr, .box = false, .fixed = true,
     .density = 0, .friction = 0.1, .bounce = 0.98, .linearDamping = 0, .angularDamping = 0},
};

/// The row of a kind; null for a car or none.
const BodyParams* FindParams(BodyKind kind) {
  for (const BodyParams& p : BodyTable) {
    if (p.kind == kind) return &p;
  }
  return nullptr;
}

const BodyParams& ParamsOf(BodyKind kind) {
  const BodyParams* p = FindParams(kind);
  if (!p) throw std::logic_error("no body of this kind is made by a landed object");
  return *p;
}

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

}  // namespace

BouncingBody* NewBouncingBody(Game& g, BodyKind kind, double x, double y, double scale, double rotation) {
  BouncingBody* b = NewActor<BouncingBody>(g, g, kind);
  const BodyParams& p = ParamsOf(kind);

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

BouncingBody* NewBowlingBall(Game& g, double x, double y, double scale, double rotation) {
  return NewBouncingBody(g, BodyKind::BowlingBall, x, y, scale, rotation);
}
BouncingBody* NewTV(Game& g, double x, double y, double scale, double rotation) {
  return NewBouncingBody(g, BodyKind::TV, x, y, scale, rotation);
}
BouncingBody* NewBeachBall(Game& g, double x, double y, double scale, double rotation) {
  return NewBouncingBody(g, BodyKind::BeachBall, x, y, scale, rotation);
}
BouncingBody* NewTennisBall(Game& g, double x, double y, double scale, double rotation) {
  return NewBouncingBody(g, BodyKind::TennisBall, x, y, scale, rotation);
}

void MakePropBody(Game& g, DisplayObject& icon, BodyKind kind) {
  const BodyParams& p = ParamsOf(kind);
  Body* body = AddBody(g, icon, p, 0, 0);
  if (!p.fixed) {
    body->SetLinearDamping(p.linearDamping);
    body->SetAngularDamping(p.angularDamping);
  }
}

bool IsBodyOfItsOwn(BodyKind kind) {
  const BodyParams* p = FindParams(kind);
  return p && p->set;
}

const char* BodyKindName(BodyKind kind) {
  const BodyParams* p = FindParams(kind);
  return p ? p->name : "?";
}

void BouncingBody::OnResetLevel() { KillActor(g, this); }

void BouncingBody::Kill() {
  // The sprite takes its body with it.
  if (clip) clip->RemoveSelf();
  clip = nullptr;
}
