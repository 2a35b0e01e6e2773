#include "objects/FlashText.h"

#include <algorithm>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "objects/ObjectsTuning.h"
#include "platform/Group.h"

FlashText* NewFlashText(Game& g, int caption, double x, double y) {
  FlashText* f = NewActor<FlashText>(g, g);
  f->clip = CreateText(g, caption);
  f->clip->x = x;
  f->clip->y = y;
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
