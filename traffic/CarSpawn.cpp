#include "traffic/CarSpawn.h"

#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "traffic/Car.h"

CarSpawn* NewCarSpawn(Game& g, double baseX, double baseY, double heading, double speedFactor) {
  CarSpawn* s = NewActor<CarSpawn>(g, g);
  s->x = baseX * g.profile.hdmod;
  s->y = baseY * g.profile.hdmody;
  s->dir = heading;
  s->speedMod = speedFactor;
  return s;
}

void CarSpawn::Tick() {
  if (nextSpawn < g.gtime && g.spawningCars) {
    NewCar(g, x, y, dir, CarLaunchSpeed * speedMod * g.profile.hdmod);
    // Added to the time it was due, not to the clock: the rate stays one car a second on average,
    // and at most one car leaves per frame.
    nextSpawn += Random(g.rng, SpawnGapMin, SpawnGapMax);
  }
}

void CarSpawn::OnResetLevel() { nextSpawn = g.gtime + Random(g.rng, FirstSpawnMin, FirstSpawnMax); }

void CarSpawn::OnGoToMM() { KillActor(g, this); }
