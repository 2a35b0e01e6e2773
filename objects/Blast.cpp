#include "objects/Blast.h"

#include <algorithm>
#include <cmath>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "objects/Scorch.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"

namespace {
/// Quick out, slow in: how far along a motion is after share u of its time.
double EaseOut(double u) { return 1 - (1 - u) * (1 - u); }
/// A puff's colour runs from white-hot fire to dark smoke: frames of _BlastPuff.
constexpr int PuffFrames = 6;
}  // namespace

Blast* NewBlast(Game& g, double x, double y) {
  Blast* b = NewActor<Blast>(g, g);
  b->group = g.display.NewGroup(g.layerTop);
  b->group->x = x;
  b->group->y = y;
  // The pattern is turned by the place of the blast: two blasts side by side do not look alike,
  // and a replay shows the same ones.
  b->turn = std::fmod(std::fabs(x * 12.9898 + y * 78.233), 360.0);
  for (Sprite*& p : b->puffs) {
    p = CreateProp(g, "_BlastPuff");
    b->group->Insert(p);
  }
  b->ring = CreateProp(g, "_BlastRing");
  b->group->Insert(b->ring);
  b->flash = CreateProp(g, "_BlastFlash");
  b->group->Insert(b->flash);
  b->Place(0);
  NewScorch(g, x, y, b->turn);
  return b;
}

bool Blast::Place(int frames) {
  const double hdmod = g.profile.hdmod;
  const double n = frames;
  flash->isVisible = frames < BlastFlashFrames;
  if (flash->isVisible) {
    flash->alpha = frames == 0 ? 1 : 0.55;
    flash->xScale = flash->yScale = BlastFlashScale * (frames == 0 ? 1 : 1.2);
  }
  ring->isVisible = frames < BlastRingFrames;
  if (ring->isVisible) {
    const double u = (n + 1) / BlastRingFrames;
    ring->xScale = ring->yScale = Lerp(BlastRingFrom, BlastRingTo, EaseOut(u));
    ring->alpha = 1 - std::pow(u, 1.5);
  }
  bool any = flash->isVisible || ring->isVisible;
  for (int i = 0; i < BlastPuffs; ++i) {
    Sprite* p = puffs[static_cast<size_t>(i)];
    const bool middle = i == BlastPuffs - 1;
    const int life = BlastPuffLife + 3 * (i % 3);
    const double u = n / life;
    p->isVisible = u < 1;
    if (!p->isVisible) continue;
    any = true;
    const double a = ToRadians(turn + 360.0 * i / (BlastPuffs - 1));
    const double out = middle ? 0 : BlastPuffOut * (i % 2 ? 1.2 : 0.9) * EaseOut(u);
    p->x = std::cos(a) * out * hdmod;
    p->y = (std::sin(a) * out * 0.8 - BlastPuffRise * u) * hdmod;
    p->xScale = p->yScale = Lerp(BlastPuffFrom, BlastPuffTo, EaseOut(u)) * (middle ? BlastMiddlePuff : 1);
    // Rolling: each puff turns its own way as it grows.
    p->rotation = ToDegrees(a) + (i % 2 ? 1 : -1) * 120 * u;
    p->SetFrame(std::min(PuffFrames, 1 + static_cast<int>(PuffFrames * std::pow(u, 0.75))));
    p->alpha = u < BlastPuffHold ? 1 : (1 - u) / (1 - BlastPuffHold);
  }
  return any;
}

void Blast::Tick() {
  ++age;
  if (!Place(age)) KillActor(g, this);
}

void Blast::Kill() {
  if (group) group->RemoveSelf();
  group = nullptr;
  flash = ring = nullptr;
  puffs.fill(nullptr);
}
