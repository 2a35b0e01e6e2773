#include "objects/FlashText.h"

#include <algorithm>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "objects/ObjectsState.h"
#include "objects/ObjectsTuning.h"
#include "platform/Affine.h"
#include "platform/Group.h"
#include "platform/Rect.h"
#include "platform/Sprite.h"

namespace {
/// Moves a caption just inside the visible screen where its box would leave it: a car near an edge
/// gets its whole "HIT!". The top keeps room for the rise of the caption's whole life.
void KeepOnScreen(const Game& g, Sprite& clip) {
  const ScreenRect& screen = g.profile.screen;
  const Rect b = clip.ContentBounds();
  double left, top, right, bottom;
  const Affine local = clip.LocalTransform();
  local.Apply(b.x, b.y, left, top);
  local.Apply(b.x + b.w, b.y + b.h, right, bottom);
  const double rise = FlashRise * (FlashHold + 1 / FlashFadeRate);
  double dx = 0, dy = 0;
  if (right > screen.x1) dx = screen.x1 - right;
  if (left + dx < screen.x0) dx = screen.x0 - left;
  if (bottom > screen.y1) dy = screen.y1 - bottom;
  if (top + dy - rise < screen.y0) dy = screen.y0 + rise - top;
  clip.x += dx;
  clip.y += dy;
}
}  // namespace

FlashText* NewFlashText(Game& g, int caption, double x, double y) {
  FlashText* f = NewActor<FlashText>(g, g);
  f->clip = CreateText(g, caption);
  f->clip->x = x;
  f->clip->y = y;
  KeepOnScreen(g, *f->clip);
  g.layerUI->Insert(f->clip);
  f->age = 0;
  return f;
}

void FlashText::Tick() {
  clip->y -= FlashRise * dt;
  age += dt;
  if (age > FlashHold) {
    clip->alpha = std::max(0.0, clip->alpha - FlashFadeRate * dt);
    if (clip->alpha < FlashGone) KillActor(g, this);
  }
}

void FlashText::Kill() {
  if (clip) clip->RemoveSelf();
  clip = nullptr;
}

void QueueFlashText(Game& g, int caption, double x, double y) { Objects(g).flashQueue.push_back(FlashEntry{caption, x, y}); }

bool TakeQueuedCaption(Game& g, FlashEntry& due) {
  ObjectsState& o = Objects(g);
  if (!(o.nextFlashQueue < g.gtime) || o.flashQueue.empty()) return false;
  due = PickAndRemoveFromTable(o.flashQueue);
  o.nextFlashQueue = TimeAfter(g.gtime, FlashTextGap);
  return true;
}

void ShowQueuedCaption(Game& g) {
  if (FlashEntry e; TakeQueuedCaption(g, e)) NewFlashText(g, e.id, e.x, e.y);
}
