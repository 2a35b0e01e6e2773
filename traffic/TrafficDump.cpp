/*
 * Builds the traffic's part of a state dump from two sources: the live cars come from the
 * traffic's state, the spawn points from a search through the game's actors. Each becomes one JSON
 * object in an array.
 */
#include "traffic/TrafficDump.h"

#include "frame/Game.h"
#include "platform/Group.h"
#include "platform/JsonValue.h"
#include "traffic/Car.h"
#include "traffic/CarSpawn.h"
#include "traffic/TrafficState.h"

void DumpTraffic(const Game& g, JsonValue& s) {
  JsonValue cars = JsonValue::Array();
  for (const Car* c : Traffic(g).cars) {
    JsonValue car = JsonValue::Object();
    // A car without a group gets zeros, so its entry keeps the same keys.
    car.Set("x", c->group ? c->group->x : 0.0);
    car.Set("y", c->group ? c->group->y : 0.0);
    car.Set("rotation", c->group ? c->group->rotation : 0.0);
    car.Set("health", c->health);
    car.Set("maxHealth", c->maxHealth);
    car.Set("craze", c->craze);
    car.Set("speed", c->speed);
    // Smoke and fire are reported as shown on screen, not worked out from health.
    car.Set("smoke", c->smoke && c->smoke->isVisible);
    car.Set("burning", c->flame && c->flame->isVisible);
    car.Set("oiled", c->oiled);
    car.Set("flatTires", c->flatTires);
    car.Set("look", CarLookName(c->look));
    cars.Push(std::move(car));
  }
  s.Set("cars", cars);
  // The lanes of the area being played: one spawn point each.
  JsonValue lanes = JsonValue::Array();
  for (const auto& a : g.actors) {
    // The cast picks the spawn points out of the mixed actors; killed ones are left out.
    if (const auto* sp = dynamic_cast<const CarSpawn*>(a.get()); sp && !sp->killed) {
      JsonValue lane = JsonValue::Object();
      lane.Set("x", sp->x);
      lane.Set("y", sp->y);
      lane.Set("dir", sp->dir);
      lane.Set("speedMod", sp->speedMod);
      lane.Set("nextSpawn", sp->nextSpawn);
      lanes.Push(std::move(lane));
    }
  }
  s.Set("lanes", lanes);
}
