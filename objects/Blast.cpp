#include "objects/Blast.h"

#include <algorithm>
#include <cmath>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "objects/ObjectsState.h"
#include "objects/Scorch.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"

namespace {
/// Quick out, slow in: how far along a motion is after share u of its time.
double EaseOut(double u) { return 1 - (1 - u) * (1 - u); }
/// A puff's colour runs from white-hot fire to dark smoke: frames of _BlastPuff.
constexpr int PuffFrames = 6;

/// Draws the blast smaller and moves it just inside the visible screen where its flash or its
/// ring, at their widest, would run off the screen's foot, where the bridge is: a blast there
/// goes off on the railing in front of Zibb and shows whole. At the sides and the top the road
/// and the houses run on past the edge, and a blast there stays as it is.
void FitOnScreen(const Game& g, Blast& b) {
  const ScreenRect& s = g.profile.screen;
  const double reach = std::max(std::max(b.ring->Width(), b.ring->Height()) / 2 * BlastRingTo,
                                std::max(b.flash->Width(), b.flash->Height()) / 2 * BlastFlashScale * BlastFlashLater);
  const double room = s.y1 - b.y;
  // One wholly off the screen stays where it is: nothing of it would show anyway.
  if (room >= reach || room <= -reach || b.x < s.x0 - reach || b.x > s.x1 + reach) return;
  const double scale = std::clamp(room / reach, BlastFitMin, 1.0);
  const double r = reach * scale;
  b.group->xScale = b.group->yScale = scale;
  b.group->x = std::clamp(b.x, s.x0 + r, std::max(s.x0 + r, s.x1 - r));
  b.group->y = s.y1 - r;
}
}  // namespace

Blast* NewBlast(Game& g, double x, double y) {
  Blast* b = NewActor<Blast>(g, g);
  b->group = g.display.NewGroup(g.layerTop);
  b->serial = ++Objects(g).blastsMade;
  b->x = b->group->x = x;
  b->y = b->group->y = y;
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
  FitOnScreen(g, *b);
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
    flash->xScale = flash->yScale = BlastFlashScale * (frames == 0 ? 1 : BlastFlashLater);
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
