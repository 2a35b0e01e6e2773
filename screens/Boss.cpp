/*
 * Builds the boss once in his hidden place and slides him in and out by a single parameter. Show
 * and Hide only set the state and restart `t` at 0; Tick advances `t`, turns it into a height and
 * lays head, torso and face out from the idle keyframes. Zibb's close-up is owned here and moves
 * only because these methods pass Show, Hide and Tick on to it.
 */
#include "screens/Boss.h"

#include <algorithm>
#include <cmath>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "screens/DialogText.h"
#include "screens/Keyframes.h"
#include "screens/ScreensTuning.h"
#include "screens/ScreensState.h"

Boss* NewBoss(Game& g) {
  Boss* b = NewActor<Boss>(g, g);
  const double hdmod = g.profile.hdmod;
  const ScreenRect& screen = g.profile.screen;
  b->group = g.display.NewGroup(g.layerTop);
  b->group->xScale = -1;
  b->group->x = screen.x0 + BossX * hdmod;
  b->torso = CreateNarrative(g, "_BossParts", 2);
  b->head = CreateNarrative(g, "_BossParts", 1);
  b->group->Insert(b->torso);
  b->group->Insert(b->head);
  b->face = CreateNarrative(g, "_BossFaces", BossCalm);
  b->group->Insert(b->face);
  b->y0 = screen.y1 + BossShownDrop * hdmod;
  b->y1 = screen.y1 + BossHiddenDrop * hdmod;
  b->state = Boss::Hidden;
  // With `t` at its end the hiding slide counts as finished, so the Tick below places him straight
  // at `y1`.
  b->t = 1;
  b->zibbCloseUp = NewZibbPortrait(g);
  Screens(g).boss = b;
  b->Tick();
  return b;
}

void Boss::Show() {
  state = Shown;
  t = 0;
  zibbCloseUp->Show();
}

void Boss::Hide() {
  state = Hidden;
  t = 0;
  zibbCloseUp->Hide();
}

void Boss::Tick() {
  frame = NextKeyframe(AnimNames_Boss_idle, frame);
  t = std::min(1.0, t + BossSlideRate * dt);
  group->y = state == Hidden ? Lerp(y0, y1, t) : Lerp(y1, y0, t);
  const double hdmod = g.profile.hdmod;
  PlacePart(*head, Anim_Boss_head, frame, hdmod);
  PlacePart(*torso, Anim_Boss_torso, frame, hdmod);
  PlacePart(*face, Anim_Boss_head, frame, hdmod);
  // The face follows the head's keyframes, so exactly one of the two must show; `faceShown` 0
  // means no dialog face is pulled.
  head->isVisible = faceShown == 0;
  // Talking, he bobs on his heels; listening, he stands back in the shade.
  Present(*group, *face, hdmod, dt);
  zibbCloseUp->Tick(dt);
}
