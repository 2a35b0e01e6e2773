/*
 * Draws a particle's place and spin from ranges its emitter must set first, then ages, moves and
 * shrinks its sprite.
 */
#include "objects/PeffParticle.h"

#include "frame/Constants.h"
#include "frame/MathUtil.h"
#include "platform/Sprite.h"

void PeffParticle::Spawn(Rng& rng) {
  age = 0;
  posx = Random(rng, posx0, posx1);
  posy = Random(rng, posy0, posy1);
  dRotation = Random(rng, rotation0, rotation1);
}

void PeffParticle::Update(double step) {
  age += step;
  posx += velx * step;
  posy += vely * step;
  // Changed after the move, so acceleration first shows in the next step.
  velx += ax * step;
  vely += ay * step;
  clip->rotation += dRotation * step;
  const double t = Clamp(age / maxage, 0, 1);
  clip->alpha = 1;
  // At half of maxage the scale is (1 + Epsilon) / 2.
  clip->xScale = clip->yScale = Clamp(Lerp(1, Epsilon, t), Epsilon, 1);
  if (age >= maxage) clip->isVisible = false;
  clip->x = posx;
  clip->y = posy;
}
