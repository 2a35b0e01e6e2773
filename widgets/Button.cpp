/*
 * Builds sprite buttons and turns a press and its release into one callback. NewButton hands the
 * group's touches to Touch, and beingPressed carries the press over to the release or to the
 * cancellation in OnTouchSomethingElse.
 */
#include "widgets/Button.h"

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "widgets/WidgetsTuning.h"

Button* NewButton(Game& g, const std::string& set, ButtonEvent event, Actor* eventData) {
  Button* b = NewActor<Button>(g, g);
  b->group = g.display.NewGroup();
  b->base = CreateButtonSprite(g, set);
  b->group->Insert(b->base);
  b->event = std::move(event);
  b->eventData = eventData;
  b->Toggle(true);
  b->Enable(true);
  b->group->touchListener = [b](const TouchEvent& ev) { return b->Touch(ev); };
  b->group->hitReach = ButtonHitReach * g.profile.hdmod;
  return b;
}

void Button::Toggle(bool on) {
  toggled = on;
  base->SetFrame(on ? frames[0] : frames[1]);
}

// The frame follows this argument alone, as in Toggle, so the later of the two calls decides the
// look.
void Button::Enable(bool on) {
  enabled = on;
  base->SetFrame(on ? frames[0] : frames[2]);
}

bool Button::Touch(const TouchEvent& ev) {
  if (!enabled) return true;
  if (ev.phase == TouchPhase::Began) {
    if (toggled) {
      PlaySound(g, Assets(g).sound.snd_clickdown);
      beingPressed = true;
      base->SetFrame(frames[1]);
    }
  } else if (ev.phase == TouchPhase::Ended) {
    // A release counts only after a press that began here; a finger slid on from elsewhere runs
    // nothing.
    if (beingPressed) {
      PlaySound(g, Assets(g).sound.snd_clickup);
      beingPressed = false;
      Toggle(toggled);
      // The callback may retire this button or its screen; nothing of the button is used after it.
      if (event) event(eventData);
    }
  }
  return true;
}

void Button::OnTouchSomethingElse() {
  beingPressed = false;
  // Toggle would draw over the disabled look, hence the test.
  if (enabled) Toggle(toggled);
}

void Button::Kill() {
  // The test makes a second call harmless.
  if (group) group->RemoveSelf();
  group = nullptr;
  base = nullptr;
}
