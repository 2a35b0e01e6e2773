/*
 * Flattens the game's counters, device profile and round state into one JSON object, read from a
 * const Game, so taking a dump changes nothing in it. Keys repeat the field names, and the screen
 * rectangle nests as its own object.
 */
#include "frame/StateDump.h"

#include "platform/Group.h"
#include "platform/JsonValue.h"

JsonValue DumpState(const Game& g) {
  JsonValue s = JsonValue::Object();
  // Integer counts are cast to double before they are stored; a double holds them exactly up to
  // 2^53.
  s.Set("frames", JsonValue(static_cast<double>(g.frames)));
  s.Set("gtime", JsonValue(g.gtime));
  s.Set("roundsPlayed", JsonValue(static_cast<double>(g.roundsPlayed)));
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
  return s;
}
