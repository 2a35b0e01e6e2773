#include "objects/Effect.h"

#include <algorithm>
#include <string>

#include "assets/SpriteFactory.h"
#include "frame/Constants.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "objects/ObjectsTuning.h"
#include "platform/Group.h"
#include "platform/Log.h"
#include "traffic/Car.h"

namespace {
enum class Anim { Once, Still, Loop };
enum class Fade { Absent, Later, Never };

/// One row per effect kind.
struct EffectKind {
  int type;
  const char* set;
  bool fromSolids;      ///< the fire comes from the solids sheet, the rest from the props sheet
  int numFrames;
  Anim anim;
  Fade fade;
  void (Car::*reaction)();  ///< what the search does to every car in reach; null: no search
  double scaleFactor;   ///< the oil puddle is drawn smaller than it is made
  bool turned;          ///< the cat lies turned as it fell
};

const EffectKind EffectKinds[] = {
    {effect_rock, "_Prop1Effect", false, 9, Anim::Once, Fade::Absent, nullptr, 1, false},
    {effect_flowerpot, "_Prop2Effect", false, 11, Anim::Once, Fade::Absent, nullptr, 1, false},
    {effect_egg, "_Prop3Effect", false, 1, Anim::Still, Fade::Later, nullptr, 1, false},
    {effect_redPaint, "_Prop4Effect", false, 1, Anim::Still, Fade::Never, &Car::RedPaint, 1, false},
    {effect_oil, "_Prop5Effect", false, 1, Anim::Still, Fade::Never, &Car::Oil, OilScale, false},
    {effect_cat, "_Prop7", false, 1, Anim::Still, Fade::Never, &Car::Cat, 1, true},
    {effect_flame, "_FlameAnim", true, 0, Anim::Loop, Fade::Never, nullptr, 1, false},
};

const EffectKind& KindOf(int type) { return EffectKinds[type - 1]; }
}  // namespace

Effect* NewEffect(Game& g, int kind, double x, double y, Group* layer, double scale, double rotation) {
  Effect* e = NewActor<Effect>(g, g);
  const EffectKind& k = KindOf(kind);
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
  const EffectKind& k = KindOf(type);
  // 1. Puddles and the cat frighten or oil the cars that pass their landing point.
  if (k.reaction && nextCheck < g.gtime) {
    nextCheck = TimeAfter(g.gtime, EffectSearchPeriod);
    for (Car* c : CarsInRadius(g, x, y, EffectReach * scale * 0.5)) {
      const double before = c->craze;
      (c->*k.reaction)();
      // A car the puddle or the cat has just reached counts as one of the round's hits.
      if (c->craze > before) ++g.roundHits;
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

void Effect::OtherKilled(Actor* other) {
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
  for (Car* c : g.cars) {
    if (c->group && Distance2(c->group->x, c->group->y, x, y) < reach2) out.push_back(c);
  }
  return out;
}
