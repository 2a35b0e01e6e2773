/*
 * Places a transparent mark in the skid layer, raises its alpha tick by tick to a cap, and removes
 * it on kill.
 */
#include "objects/Scorch.h"

#include <algorithm>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "objects/ObjectsTuning.h"
#include "platform/Group.h"
#include "platform/Sprite.h"

Scorch* NewScorch(Game& g, double x, double y, double rotation) {
  Scorch* s = NewActor<Scorch>(g, g);
  s->clip = CreateProp(g, "_Scorch");
  s->clip->x = x;
  s->clip->y = y;
  s->clip->rotation = rotation;
  s->clip->alpha = 0;
  g.layerSkids->Insert(s->clip);
  return s;
}

void Scorch::Tick() {
  // Equal steps reach ScorchAlpha after about ScorchDarken ticks; the min stops the last from
  // overshooting.
  if (clip && clip->alpha < ScorchAlpha) clip->alpha = std::min(ScorchAlpha, clip->alpha + ScorchAlpha / ScorchDarken);
}

void Scorch::Kill() {
  if (clip) clip->RemoveSelf();
  // With clip null, a later Tick or second Kill does nothing.
  clip = nullptr;
}

void Scorch::OnResetLevel() { KillActor(g, this); }
