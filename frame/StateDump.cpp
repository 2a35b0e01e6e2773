#include "frame/StateDump.h"

#include "platform/Group.h"
#include "platform/JsonValue.h"
#include "traffic/Car.h"
#include "traffic/CarSpawn.h"

JsonValue DumpState(const Game& g) {
  JsonValue s = JsonValue::Object();
  s.Set("frames", JsonValue(static_cast<double>(g.frames)));
  s.Set("gtime", JsonValue(g.gtime));
  const DeviceProfile& p = g.profile;
  s.Set("W", p.W);
  s.Set("H", p.H);
  s.Set("hdmod", p.hdmod);
  s.Set("hdmodx", p.hdmodx);
  s.Set("hdmody", p.hdmody);
  s.Set("hd", p.hd);
  s.Set("hdStr", p.hdStr);
  s.Set("hdStrForCappedTextures", p.hdStrForCappedTextures);
  JsonValue screen = JsonValue::Object();
  screen.Set("x0", p.screen.x0);
  screen.Set("x1", p.screen.x1);
  screen.Set("y0", p.screen.y0);
  screen.Set("y1", p.screen.y1);
  screen.Set("width", p.screen.width);
  screen.Set("height", p.screen.height);
  screen.Set("centerx", p.screen.centerx);
  screen.Set("centery", p.screen.centery);
  s.Set("screen", screen);
  s.Set("actors", JsonValue(static_cast<double>(g.actors.size())));
  s.Set("CurrentLevel", g.CurrentLevel);
  s.Set("spawningCars", g.spawningCars);
  s.Set("dropped", g.dropped);
  JsonValue cars = JsonValue::Array();
  for (const Car* c : g.cars) {
    JsonValue car = JsonValue::Object();
    car.Set("x", c->group ? c->group->x : 0.0);
    car.Set("y", c->group ? c->group->y : 0.0);
    car.Set("rotation", c->group ? c->group->rotation : 0.0);
    car.Set("health", c->health);
    car.Set("maxHealth", c->maxHealth);
    car.Set("craze", c->craze);
    car.Set("speed", c->speed);
    car.Set("smoke", c->smoke && c->smoke->isVisible);
    car.Set("burning", c->flame && c->flame->isVisible);
    car.Set("oiled", c->oiled);
    car.Set("flatTires", c->flatTires);
    cars.Push(std::move(car));
  }
  s.Set("cars", cars);
  // The lanes of the area being played: one spawn point each.
  JsonValue lanes = JsonValue::Array();
  for (const auto& a : g.actors) {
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
  s.Set("props", JsonValue::Array());
  if (g.seams.dumpExtra) g.seams.dumpExtra(s);
  return s;
}
