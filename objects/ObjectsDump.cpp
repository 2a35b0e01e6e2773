/*
 * Writes a snapshot of the objects into the JSON value s and leaves the game unchanged. Props come
 * from the round's own list, while effects, bodies, blasts, scorches, particles and captions come
 * from one pass over g.actors that sorts the live ones by their dynamic type. Bodies are gathered
 * in two passes, because some are actors of their own and others are landed props. The caption
 * queue, the round's fields and the screen shake follow from the game's state.
 */
#include "objects/ObjectsDump.h"

#include <algorithm>

#include "frame/Game.h"
#include "objects/Blast.h"
#include "objects/BouncingBody.h"
#include "objects/Effect.h"
#include "objects/FlashText.h"
#include "objects/InstallObjects.h"
#include "objects/ObjectsState.h"
#include "objects/Peff.h"
#include "objects/Prop.h"
#include "objects/Scorch.h"
#include "objects/ScreenShake.h"
#include "platform/Group.h"
#include "platform/JsonValue.h"
#include "platform/Sprite.h"
#include "traffic/TrafficState.h"

namespace {

// The latest stage is tested first because the flags pile up: fading and ready stay set when Drop
// sets dropping, so a falling prop would read "ready" if the order were turned round.
const char* PropState(const Prop& p) {
  if (p.landed) return "landed";
  if (p.dropping) return "falling";
  if (p.ready) return "ready";
  if (p.fading) return "fading";
  return "tray";
}

JsonValue Place(const char* key, const char* kind, double x, double y) {
  JsonValue v = JsonValue::Object();
  v.Set(key, kind);
  v.Set("x", x);
  v.Set("y", y);
  return v;
}
}  // namespace

void DumpObjects(const Game& g, JsonValue& s) {
  JsonValue props = JsonValue::Array();
  for (const Prop* p : Objects(g).props) {
    // A prop without an icon is still listed, at 0, 0, so the array keeps one entry for each prop
    // in the list.
    JsonValue v = Place("kind", PropName(p->type->index), p->icon ? p->icon->x : 0, p->icon ? p->icon->y : 0);
    v.Set("state", PropState(*p));
    if (p->ShadowShown()) {
      v.Set("shadow", true);
      // Both widths are as drawn, scale included. In the fall the ring shrinks with the icon: a
      // 40-unit icon at scale 0.5 gives width 20 and shadowWidth 34, which is LandingShadowSize
      // (1.7) times as much.
      v.Set("shadowWidth", p->shadow->Width() * p->shadow->xScale);
      v.Set("width", p->icon->Width() * p->icon->xScale);
    }
    props.Push(std::move(v));
  }
  s.Set("props", props);

  JsonValue effects = JsonValue::Array();
  JsonValue bodies = JsonValue::Array();
  JsonValue blasts = JsonValue::Array();
  JsonValue scorches = JsonValue::Array();
  JsonValue captions = JsonValue::Array();
  int particles = 0, flashTexts = 0;
  for (const auto& a : g.actors) {
    // A killed actor can still be in the list, and must be neither listed nor counted.
    if (a->killed) continue;
    if (const auto* e = dynamic_cast<const Effect*>(a.get())) {
      JsonValue v = Place("kind", EffectKindName(e->type), e->x, e->y);
      // The car is looked up by its pointer and never followed, so an effect whose car has left
      // the list gets null, just like one on the road. The third car in the list gives 2.
      const auto it = std::find(Traffic(g).cars.begin(), Traffic(g).cars.end(), e->car);
      v.Set("car", e->car && it != Traffic(g).cars.end() ? JsonValue(static_cast<int>(it - Traffic(g).cars.begin())) : JsonValue());
      effects.Push(std::move(v));
    } else if (const auto* b = dynamic_cast<const BouncingBody*>(a.get()); b && b->clip) {
      JsonValue v = Place("kind", BodyKindName(b->kind), b->clip->x, b->clip->y);
      v.Set("angle", b->clip->rotation);
      bodies.Push(std::move(v));
    } else if (const auto* pe = dynamic_cast<const Peff*>(a.get())) {
      // Spent particles stay in the vector until the whole emitter is killed, so only those alive
      // count: a burst of five with two spent adds 3.
      for (const PeffParticle& pp : pe->particles) particles += pp.Alive() ? 1 : 0;
    } else if (const auto* ft = dynamic_cast<const FlashText*>(a.get())) {
      // Counted before the clip is tested, so flashTexts can exceed the length of captions.
      ++flashTexts;
      // Each caption as it shows: its word, its place, its size and how bright (a miss steps back).
      if (ft->clip) {
        JsonValue v = Place("word", ft->miss ? "miss" : "hit", ft->clip->x, ft->clip->y);
        v.Set("scale", ft->clip->xScale);
        v.Set("brightness", ft->clip->brightness);
        v.Set("alpha", ft->clip->alpha);
        captions.Push(std::move(v));
      }
    } else if (const auto* bl = dynamic_cast<const Blast*>(a.get()); bl && bl->group) {
      // What of the blast is on show: the flash, the ring, and how many puffs of its fireball.
      JsonValue v = Place("kind", "blast", bl->x, bl->y);
      // Where it is drawn and how large: moved in and smaller where it would run off the screen.
      v.Set("drawnX", bl->group->x);
      v.Set("drawnY", bl->group->y);
      v.Set("drawnScale", bl->group->xScale);
      v.Set("flash", bl->flash->isVisible);
      v.Set("ring", bl->ring->isVisible);
      int puffs = 0;
      for (const Sprite* p : bl->puffs) puffs += p->isVisible ? 1 : 0;
      v.Set("puffs", puffs);
      blasts.Push(std::move(v));
    } else if (const auto* sc = dynamic_cast<const Scorch*>(a.get()); sc && sc->clip) {
      scorches.Push(Place("kind", "scorch", sc->clip->x, sc->clip->y));
    }
  }
  // The landed objects that are bodies themselves.
  for (const Prop* p : Objects(g).props) {
    // MakePropBody gives the prop's own icon a body, as for the grenade on its fuse. Such an
    // object shows up twice in the dump: among the props as "landed", and here with its angle.
    if (!p->landed || p->killed || !p->icon || !p->icon->body()) continue;
    JsonValue v = Place("kind", BodyKindName(p->Kind()), p->icon->x, p->icon->y);
    v.Set("angle", p->icon->rotation);
    bodies.Push(std::move(v));
  }
  s.Set("effects", effects);
  s.Set("bodies", bodies);
  s.Set("particles", particles);
  s.Set("flashTexts", flashTexts);
  s.Set("captions", captions);
  s.Set("blasts", blasts);
  s.Set("scorches", scorches);
  // Captions still waiting; those already floating are in flashTexts.
  s.Set("flashQueue", static_cast<int>(Objects(g).flashQueue.size()));

  JsonValue round = JsonValue::Object();
  round.Set("dropped", g.dropped);
  round.Set("spawningCars", g.spawningCars);
  round.Set("nextStopSpawningCars", g.nextStopSpawningCars);
  round.Set("showResults", g.showResults);
  round.Set("nextResults", g.nextResults);
  s.Set("round", round);

  JsonValue shake = JsonValue::Object();
  // There may be no shake under way; the offsets are then written as 0, so the keys are there in
  // either case.
  const ScreenShake* shaking = CurrentShake(g);
  shake.Set("x", shaking ? shaking->x : 0.0);
  shake.Set("y", shaking ? shaking->y : 0.0);
  s.Set("shake", shake);
}
