#include "frame/Game.h"

#include <algorithm>
#include <cmath>

#include "platform/Platform.h"

Game::Game(Platform& p, uint64_t seed)
    : platform(p),
      display(p.display),
      touches(p.touches),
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

double TimeAfter(double from, double seconds) {
  // Far below a frame, far above the rounding of sums of a few seconds.
  constexpr double NoiseInFrames = 1e-6;
  const double t = from + seconds;
  const double frames = t * FramesPerSecond;
  const double whole = std::round(frames);
  return std::fabs(frames - whole) < NoiseInFrames ? ClockAt(static_cast<int64_t>(whole)) : t;
}

void KillActor(Game& g, Actor* a) {
  if (!a || a->killed) return;
  a->killed = true;
  g.actorsDead.push_back(a);
}

Actor* FindActor(const Game& g, uint64_t serial) {
  // The registry stays in registration order, so the serial numbers in it only grow.
  auto it = std::lower_bound(g.actors.begin(), g.actors.end(), serial,
                             [](const std::unique_ptr<Actor>& a, uint64_t s) { return a->serial < s; });
  return it != g.actors.end() && (*it)->serial == serial ? it->get() : nullptr;
}
