#include "objects/ScreenShake.h"

#include <algorithm>
#include <cmath>

#include "frame/Constants.h"
#include "frame/Game.h"
#include "objects/ObjectsState.h"
#include "objects/ObjectsTuning.h"
#include "platform/Group.h"

// The area's background reaches ShakeReach past the screen's edges; no kick may carry the layers
// farther (a kick never starts above the largest of these, see Kick).
static_assert(ShakePropaneTank <= ShakeReach && ShakeGrenade <= ShakeReach && ShakeAnvil <= ShakeReach &&
              ShakeBowlingBall <= ShakeReach);

namespace {
/// How much of the first wobble is left after `age` frames: a quick ease down to nothing.
double Left(int age) {
  const double u = 1 - static_cast<double>(age) / ShakeFrames;
  return u > 0 ? u * u : 0;
}
}  // namespace

void ScreenShake::Kick(double s) {
  strength = std::max(strength * Left(age), s);
  age = 0;
}

void ScreenShake::Tick() {
  ++age;
  const double a = strength * Left(age) * g.profile.hdmod;
  if (a <= 0) {
    KillActor(g, this);
    Place(0, 0);
    return;
  }
  // Two different beats across and down, so the screen judders rather than swings.
  Place(a * std::cos(age * ShakeBeatX), a * std::sin(age * ShakeBeatY + 1));
}

void ScreenShake::Place(double ox, double oy) {
  x = ox;
  y = oy;
  for (Group* layer : {g.layerBG, g.layerSkids, g.layerGround, g.layerCars, g.layerTop}) {
    if (!layer) continue;
    layer->x = ox;
    layer->y = oy;
  }
}

void ScreenShake::Kill() {
  // A shake that died out has already put the layers back, and a newer one may be moving them.
  if (x != 0 || y != 0) Place(0, 0);
}

void ScreenShake::OnResetLevel() { KillActor(g, this); }

void ShakeScreen(Game& g, double strength) {
  if (Objects(g).calm || strength <= 0) return;
  ScreenShake* s = FirstLive<ScreenShake>(g);
  if (!s) s = NewActor<ScreenShake>(g, g);
  s->Kick(strength);
}

const ScreenShake* CurrentShake(const Game& g) { return FirstLive<ScreenShake>(g); }
