#include "objects/Effect.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "assets/SpriteFactory.h"
#include "frame/Constants.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "objects/ObjectsTuning.h"
#include "platform/Group.h"
#include "platform/Log.h"
#include "traffic/Car.h"
#include "traffic/TrafficState.h"

namespace {
enum class Anim { Once, Still, Loop };
enum class Fade { Absent, Later, Never };

/// One row per effect kind.
struct EffectKind {
  int type;
  const char* name;     ///< its name in the state dump
  const char* set;
  bool fromSolids;      ///< the fire comes from the solids sheet, the rest from the props sheet
  int numFrames;
  Anim anim;
  Fade fade;
  void (Car::*reaction)();  ///< what the search does to every car in reach; null: no search
  double scaleFactor;   ///< the oil puddle is drawn smaller than it is made
  bool turned;          ///< the cat lies turned as it fell
};

constexpr EffectKind EffectKinds[] = {
    {.type = effect_rock, .name = "rock", .set = "_Prop1Effect", .fromSolids = false, .numFrames = 9,
     .anim = Anim::Once, .fade = Fade::Absent, .reaction = nullptr, .scaleFactor = 1, .turned = false},
    {.type = effect_flowerpot, .name = "flowerpot", .set = "_Prop2Effect", .fromSolids = false, .numFrames = 11,
     .anim = Anim::Once, .fade = Fade::Absent, .reaction = nullptr, .scaleFactor = 1, .turned = false},
    {.type = effect_egg, .name = "egg", .set = "_Prop3Effect", .fromSolids = false, .numFrames = 1,
     .anim = Anim::Still, .fade = Fade::Later, .reaction = nullptr, .scaleFactor = 1, .turned = false},
    {.type = effect_redPaint, .name = "redPaint", .set = "_Prop4Effect", .fromSolids = false, .numFrames = 1,
     .anim = Anim::Still, .fade = Fade::Never, .reaction = &Car::RedPaint, .scaleFactor = 1, .turned = false},
    {.type = effect_oil, .name = "oil", .set = "_Prop5Effect", .fromSolids = false, .numFrames = 1,
     .anim = Anim::Still, .fade = Fade::Never, .reaction = &Car::Oil, .scaleFactor = OilScale, .turned = false},
    {.type = effect_cat, .name = "cat", .set = "_Prop7", .fromSolids = false, .numFrames = 1,
     .anim = Anim::Still, .fade = Fade::Never, .reaction = &Car::Cat, .scaleFactor = 1, .turned = true},
    {.type = effect_flame, .name = "flame", .set = "_FlameAnim", .fromSolids = true, .numFrames = 0,
     .anim = Anim::Loop, .fade = Fade::Never, .reaction = nullptr, .scaleFactor = 1, .turned = false},
};

constexpr bool KindsInTypeOrder() {
  for (size_t i = 0; i < std::size(EffectKinds); ++i) {
    if (EffectKinds[i].type != static_cast<int>(i) + 1) return false;
  }
  return true;
}
static_assert(KindsInTypeOrder(), "the effect rows are looked up by kind: row n is effect n");

const EffectKind& EffectKindOf(int type) { return EffectKinds[type - 1]; }

/// The squared distance from (px, py) to the nearest point of the segment (ax, ay)–(bx, by).
double SegmentDistance2(double ax, double ay, double bx, double by, double px, double py) {
  const double dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0.0;
  return Distance2(ax + t * dx, ay + t * dy, px, py);
}
}  // namespace

const char* EffectKindName(int type) {
  return type >= 1 && type <= static_cast<int>(std::size(EffectKinds)) ? EffectKindOf(type).name : "?";
}

Effect* NewEffect(Game& g, int kind, double x, double y, Group* layer, double scale, double rotation) {
  Effect* e = NewActor<Effect>(g, g);
  const EffectKind& k = EffectKindOf(kind);
  e->layer = layer ? layer : g.layerUI;
  e->scale = scale * k.scaleFactor;
  e->type = kind;
  e->numFrames = k.numFrames;

  e->clip = k.fromSolids ? CreateSolid(g, 1, k.set) : CreateProp(g, k.set);
  if (k.anim != Anim::Still) e->clip->Play();
  if (k.fade == Fade::Later) e->nextFade = TimeAfter(g.gtime, EggFadeDelay);
  if (k.fade == Fade::Never) e->nextFade = -1;
  if (k.reaction) e->ex = e->ey = EffectReach * e->scale * 0.5 * g.profile.hdmod;
  if (k.turned) e->clip->rotation = rotation;

  e->clip->x = x;
  e->clip->y = y;
  e->clip->xScale = e->clip->yScale = e->scale;
  e->x = x;
  e->y = y;
  e->layer->Insert(e->clip);
  e->nextCheck = 0;
  e->nextWarn = TimeAfter(g.gtime, ImpactDeadline);
  return e;
}

void Effect::AttachToCar(Car* c) {
  if (!c || !c->group || !clip) return;
  attached = true;
  car = c;
  // Keep the picture where it is on the screen: its place in the car's own coordinates.
  Affine toCar;
  // Both lie in playing layers, which a shake moves together, so the car's place within its layer
  // is all that counts.
  c->group->LocalTransform().Invert(toCar);
  double lx, ly;
  toCar.Apply(clip->x, clip->y, lx, ly);
  clip->x = lx;
  clip->y = ly;
  clip->rotation -= c->group->rotation;
  c->group->Insert(CarEffectPosition, clip);
  clip->xScale = clip->yScale = scale;
  if (nextFade && *nextFade > 0) nextFade = -1;
}

void Effect::Tick() {
  const EffectKind& k = EffectKindOf(type);
  // 1. Puddles and the cat frighten or oil the cars that pass their landing point.
  if (k.reaction && nextCheck < g.gtime) {
    nextCheck = TimeAfter(g.gtime, EffectSearchPeriod);
    for (Car* c : CarsReached()) {
      const double before = c->craze;
      (c->*k.reaction)();
      // A car the puddle or the cat has just reached counts as one of the round's hits.
      if (c->craze > before) ++Traffic(g).roundHits;
    }
  }
  // 2. Fading, or the end of an impact animation.
  if (nextFade) {
    if (*nextFade > 0 && *nextFade < g.gtime && clip) {
      clip->alpha = std::max(0.0, clip->alpha - EffectFadeRate * dt);
    }
  } else {
    if (clip && clip->Frame() == numFrames) {
      KillActor(g, this);
    } else if (nextWarn < g.gtime) {
      KillActor(g, this);
      ConsoleLine("Effect nextWarn < gtime type " + std::to_string(type));
    }
  }
}

std::vector<Car*> Effect::CarsReached() {
  // A car covers more than a puddle's width between two searches at full speed: a car is reached
  // when the straight way from where the previous search saw it to where it is now comes strictly
  // closer than the reach to the check point. A car not seen before is tested where it is.
  const double reach = EffectReach * scale * 0.5 * g.profile.hdmod;
  std::vector<Car*> out;
  for (Car* c : Traffic(g).cars) {
    if (!c->group) continue;
    const double cx = c->group->x, cy = c->group->y;
    const auto seen = seenAt.find(c);
    const double d2 = seen == seenAt.end() ? Distance2(cx, cy, x, y)
                                           : SegmentDistance2(seen->second.first, seen->second.second, cx, cy, x, y);
    if (d2 < reach * reach) out.push_back(c);
    seenAt[c] = {cx, cy};
  }
  return out;
}

void Effect::OtherKilled(Actor* other) {
  seenAt.erase(other);
  // The car's group takes the picture with it.
  if (other == car) {
    car = nullptr;
    clip = nullptr;
  }
}

void Effect::OnResetLevel() { KillActor(g, this); }

void Effect::Kill() {
  if (clip && !attached) clip->RemoveSelf();
  clip = nullptr;
}

std::vector<Car*> CarsInRadius(const Game& g, double x, double y, double r) {
  const double reach = r * g.profile.hdmod;
  const double reach2 = reach * reach;
  std::vector<Car*> out;
  for (Car* c : Traffic(g).cars) {
    if (c->group && Distance2(c->group->x, c->group->y, x, y) < reach2) out.push_back(c);
  }
  return out;
}
