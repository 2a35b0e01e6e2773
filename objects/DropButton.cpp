#include "objects/DropButton.h"

#include <cmath>

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Frame.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "objects/ObjectsState.h"
#include "objects/ObjectsTuning.h"
#include "objects/Prop.h"
#include "platform/Group.h"
#include "platform/TouchDelivery.h"
#include "traffic/TrafficState.h"

DropButton* NewDropButton(Game& g) {
  DropButton* b = NewActor<DropButton>(g, g);
  b->clip = CreateButtonSprite(g, "_DropButton");
  b->clip->x = g.profile.W * DropButtonX;
  b->clip->y = g.profile.H * DropButtonY;
  b->clip->actor = b;
  b->clip->xScale = b->clip->yScale = DropPopFrom;
  g.layerUI->Insert(b->clip);
  b->clip->touchListener = [b](const TouchEvent& ev) {
    b->Touch(ev);
    return false;
  };
  return b;
}

void DropButton::Touch(const TouchEvent& ev) {
  // A second touch before the button goes at the start of the next frame must not drop again.
  if (killed) return;
  // The finger that is dragging an object carries it across the button; only a free finger drops.
  if (g.touches.Holder(ev.id)) return;
  for (Prop* p : Objects(g).props) p->Drop();
  StartRoundTimers(g);
  // The show counts the round's hits and its latest impact from the drop.
  Traffic(g).roundHits = 0;
  Objects(g).lastImpact = g.gtime;
  KillActor(g, this);
  PlaySound(g, Assets(g).sound.snd_whistle);
}

void DropButton::Tick() {
  age += dt;
  double scale;
  if (age < DropPopSeconds) {
    const double u = age / DropPopSeconds;
    // Up from small past its size, and back: one quick overshoot.
    scale = u < 0.6 ? Lerp(DropPopFrom, DropPopPeak, u / 0.6) : Lerp(DropPopPeak, 1, (u - 0.6) / 0.4);
  } else {
    const double beat = std::sin(2 * M_PI * (age - DropPopSeconds) / DropPulsePeriod);
    scale = 1 + DropPulse * beat * beat;
  }
  clip->xScale = clip->yScale = scale;
}

void DropButton::Kill() {
  if (clip) clip->RemoveSelf();
  clip = nullptr;
}

void DropButton::OnResetLevel() { KillActor(g, this); }
