#include "objects/Peff.h"

#include <cmath>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "objects/ObjectsTuning.h"
#include "platform/Display.h"
#include "platform/Group.h"

const std::vector<int> ExpFrames = {47, 48, 49};
const std::vector<int> ExpWaterFrames = {51, 52, 53, 54};
const std::vector<int> PeffRainbowStarFrames = {37, 38, 39, 40, 41, 42};

namespace {
/// A particle of a random frame of the list, its sprite in the emitter's group.
PeffParticle& AddParticle(Game& g, Peff& e, const std::vector<int>& frames) {
  Sprite* s = CreateSolid(g, RandomTable(g.rng, frames));
  e.group->Insert(s);
  e.particles.emplace_back(s);
  return e.particles.back();
}
}  // namespace

Peff* NewPeff(Game& g) {
  Peff* e = NewActor<Peff>(g, g);
  e->group = g.display.NewGroup();
  e->age = 0;
  return e;
}

Peff* DefaultPeff(Game& g, double x, double y, double hw, double hh, double speed, const std::vector<int>& frames,
                  Group* layer, double lifeFactor, int count) {
  Peff* e = NewPeff(g);
  e->particles.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    PeffParticle& p = AddParticle(g, *e, frames);
    p.posx0 = x - hw;
    p.posx1 = x + hw;
    p.posy0 = y - hh;
    p.posy1 = y + hh;
    // One draw per statement: the order of the draws is fixed whatever the compiler does with a
    // product's operands, so a seed gives the same cloud in every build.
    const double dirx = Random(g.rng, -CloudDrift, CloudDrift);
    p.velx = dirx * speed * Random(g.rng, 0, 1);
    const double diry = Random(g.rng, -CloudDrift, CloudDrift);
    p.vely = diry * speed * Random(g.rng, 0, 1);
    p.rotation0 = -CloudSpin;
    p.rotation1 = CloudSpin;
    p.maxage = Random(g.rng, ParticleLifeMin, ParticleLifeMax) * lifeFactor;
    p.Spawn(g.rng);
  }
  e->layer = layer;
  layer->Insert(e->group);
  return e;
}

Peff* ExplosionPeff(Game& g, double x, double y, const std::vector<int>* frames) {
  Peff* e = NewPeff(g);
  const bool fire = frames == nullptr;
  const std::vector<int>& list = fire ? ExpFrames : *frames;
  const double groupScale = fire ? FireBurstScale : WaterBurstScale;
  const double baseSpeed = fire ? FireBurstSpeed : WaterBurstSpeed;
  const double b = Random(g.rng, 0, 2 * M_PI);
  e->particles.reserve(BurstParticles);
  for (int i = 1; i <= BurstParticles; ++i) {
    // Five directions 60 degrees apart, leaving a gap of 120 degrees.
    const double dir = b + 2 * M_PI * (i - 5) / 6;
    PeffParticle& p = AddParticle(g, *e, list);
    const double speed = baseSpeed * g.profile.hdmod * Random(g.rng, BurstSpeedMin, BurstSpeedMax);
    p.velx = std::cos(dir) * speed;
    p.vely = std::sin(dir) * speed;
    // The scaled group shows the spawn point a quarter second of travel out from (x, y).
    p.posx0 = p.posx1 = (x + BurstLead * p.velx) / groupScale;
    p.posy0 = p.posy1 = (y + BurstLead * p.vely) / groupScale;
    p.clip->rotation = ToDegrees(dir);
    p.rotation0 = p.rotation1 = 0;
    p.maxage = Random(g.rng, ParticleLifeMin, ParticleLifeMax);
    p.Spawn(g.rng);
  }
  e->layer = g.layerTop;
  g.layerTop->Insert(e->group);
  e->group->xScale = e->group->yScale = groupScale;
  return e;
}

void Peff::Tick() {
  age += dt;
  int alive = 0;
  for (PeffParticle& p : particles) {
    p.Update(dt);
    if (p.Alive()) ++alive;
  }
  if (alive == 0) KillActor(g, this);
}

void Peff::Kill() {
  if (group) group->RemoveSelf();
  group = nullptr;
  particles.clear();
}
