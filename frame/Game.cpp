#include "frame/Game.h"

#include "platform/Platform.h"

Game::Game(Platform& p, uint64_t seed)
    : platform(p),
      display(p.display),
      physics(p.physics),
      mixer(*p.mixer),
      clock(p.clock),
      docs(p.docs),
      dataDir(p.dataDir),
      profile(DeviceProfile::From(p.device)),
      catalogue(profile.hdmod),
      rng(seed) {}

Game::~Game() {
  // Actors go first; the display objects they still hold belong to the display tree.
  actors.clear();
}

void KillActor(Game& g, Actor* a) {
  if (!a || a->killed) return;
  a->killed = true;
  g.actorsDead.push_back(a);
}
