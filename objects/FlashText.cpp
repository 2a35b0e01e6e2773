#include "objects/FlashText.h"

#include <algorithm>
#include <cmath>

#include "assets/SpriteFactory.h"
#include "frame/Constants.h"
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
/// The box a caption covers at its own size, in content units.
Rect CaptionBox(const Sprite& clip) {
  const Rect b = clip.ContentBounds();
  double x0, y0, x1, y1;
  const Affine local = clip.LocalTransform();
  local.Apply(b.x, b.y, x0, y0);
  local.Apply(b.x + b.w, b.y + b.h, x1, y1);
  return Rect{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// Moves a new caption off the ones still on show: just above the one it lies over, or just
/// below it where the screen's top leaves no room above. Two landings close together give two
/// captions that read, not one garbled word.
void KeepApart(Game& g, FlashText& mine) {
  const double gap = FlashStackGap * g.profile.hdmod;
  for (int tries = 0; tries < 4; ++tries) {
    const Rect me = CaptionBox(*mine.clip);
    const FlashText* under = nullptr;
    for (const auto& a : g.actors) {
      const auto* other = dynamic_cast<const FlashText*>(a.get());
      if (other && other != &mine && !other->killed && other->clip && Overlap(me, CaptionBox(*other->clip))) {
        under = other;
        break;
      }
    }
    if (!under) return;
    const Rect them = CaptionBox(*under->clip);
    const double y = mine.clip->y;
    mine.clip->y += them.y - gap - (me.y + me.h);
    KeepOnScreen(g, *mine.clip);
    if (Overlap(CaptionBox(*mine.clip), them)) {
      mine.clip->y = y + (them.y + them.h + gap - me.y);
      KeepOnScreen(g, *mine.clip);
    }
  }
}
}  // namespace

FlashText* NewFlashText(Game& g, int caption, double x, double y) {
  FlashText* f = NewActor<FlashText>(g, g);
  f->clip = CreateText(g, caption);
  f->clip->x = x;
  f->clip->y = y;
  KeepOnScreen(g, *f->clip);
  KeepApart(g, *f);
  f->miss = caption == flash_miss;
  // A hit goes over every caption on show; a miss under them, so no miss hides a hit.
  int under = -1;
  if (f->miss) {
    for (const auto& a : g.actors) {
      const auto* other = dynamic_cast<const FlashText*>(a.get());
      if (!other || other == f || other->killed || !other->clip || other->clip->parent() != g.layerUI) continue;
      const int at = g.layerUI->IndexOf(other->clip);
      if (under < 0 || at < under) under = at;
    }
  }
  if (under >= 0) {
    g.layerUI->Insert(under, f->clip);
  } else {
    g.layerUI->Insert(f->clip);
  }
  f->age = 0;
  f->size = f->miss ? FlashMissSize : 1;
  f->refX = f->clip->xReference;
  f->refY = f->clip->yReference;
  return f;
}

double FlashText::Look() const {
  // It pops in with weight: small, swelling past its size, and settling back.
  double look = size;
  if (age < FlashPopRise) {
    const double u = age / FlashPopRise;
    look *= Lerp(FlashPopFrom, FlashPopPeak, u * (2 - u));
  } else if (age < FlashPopSettle) {
    const double u = (age - FlashPopRise) / (FlashPopSettle - FlashPopRise);
    look *= Lerp(FlashPopPeak, 1, u * u * (3 - 2 * u));
  }
  if (miss) {
    const double u = Saturate((age - FlashMissRecede) / FlashMissEase);
    look = Lerp(look, FlashMissRest, u * u * (3 - 2 * u));
  }
  if (age > FlashHold) look *= Lerp(1, FlashFadeSize, Saturate((age - FlashHold) * FlashFadeRate));
  return look;
}

void FlashText::Tick() {
  clip->y -= FlashRise * dt;
  age += dt;
  const double look = Look();
  clip->xScale = clip->yScale = look;
  // It swells and shrinks about the middle of its word, which stays where the word lies at its
  // full size: the reference point moves so that the caption's own point keeps rising by the rule.
  const Rect b = clip->ContentBounds();
  const double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
  clip->xReference = cx - (cx - refX) / look;
  clip->yReference = cy - (cy - refY) / look;
  if (miss) clip->brightness = Lerp(1, FlashMissDim, Saturate((age - FlashMissRecede) / FlashMissEase));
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
