#include "objects/DropButton.h"

#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Frame.h"
#include "frame/Game.h"
#include "objects/ObjectsTuning.h"
#include "objects/Prop.h"
#include "platform/Group.h"

DropButton* NewDropButton(Game& g) {
  DropButton* b = NewActor<DropButton>(g, g);
  b->clip = CreateButtonSprite(g, "_DropButton");
  b->clip->x = g.profile.W * DropButtonX;
  b->clip->y = g.profile.H * DropButtonY;
  b->clip->actor = b;
  g.layerUI->Insert(b->clip);
  b->clip->touch = [b](const TouchEvent& ev) {
    b->Touch(ev);
    return false;
  };
  return b;
}

void DropButton::Touch(const TouchEvent& ev) {
  // A second touch before the button goes at the start of the next frame must not drop again.
  if (killed) return;
  // The finger that is dragging an object carries it across the button; only a free finger drops.
  for (const Prop* p : g.props) {
    if (p->isFocus && p->focusTouch == ev.id) return;
  }
  for (Prop* p : g.props) p->Drop();
  StartRoundTimers(g);
  KillActor(g, this);
  PlaySound(g, g.sound.snd_whistle);
}

void DropButton::Kill() {
  if (clip) clip->RemoveSelf();
  clip = nullptr;
}

void DropButton::OnResetLevel() { KillActor(g, this); }
