#include "screens/ZibbPortrait.h"

#include <algorithm>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "screens/Keyframes.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "screens/Zibb.h"

std::unique_ptr<ZibbPortrait> NewZibbPortrait(Game& g) {
  auto z = std::make_unique<ZibbPortrait>(g);
  const double hdmod = g.profile.hdmod;
  const ScreenRect& screen = g.profile.screen;
  z->group = g.display.NewGroup(g.layerUI);
  z->group->xScale = z->group->yScale = ZibbPortraitScale;
  z->group->x = screen.x1 - ZibbPortraitX * hdmod;
  z->torso = CreateNarrative(g, "_ZibbPortrait", ZibbPortraitTorsoFrame);
  z->head = CreateNarrative(g, "_ZibbPortrait", ZibbPortraitHeadFrame);
  z->face = CreateNarrative(g, "_ZibbPortraitFaces", 1);
  for (Sprite* part : {z->torso, z->head, z->face}) z->group->Insert(part);
  z->y0 = screen.y1 + ZibbPortraitShownDrop * hdmod;
  z->y1 = screen.y1 + ZibbPortraitHiddenDrop * hdmod;
  z->frame = AnimNames_Zibb_idle.a;
  z->Tick(0);
  return z;
}

void ZibbPortrait::Show() {
  shown = true;
  t = 0;
  // In front of the interface already up (the progress meter in his corner), under the dialog
  // that opens after him.
  g.layerUI->Insert(group);
}

void ZibbPortrait::Hide() {
  shown = false;
  t = 0;
}

void ZibbPortrait::Tick(double dt) {
  frame = NextKeyframe(AnimNames_Zibb_idle, frame);
  // He slides at the boss's pace, so that the two come and go together.
  t = std::min(1.0, t + BossSlideRate * dt);
  group->y = shown ? Lerp(y1, y0, t) : Lerp(y0, y1, t);
  group->isVisible = OnScreen();
  const double hdmod = g.profile.hdmod;
  PlacePart(*head, Anim_Zibb_head, frame, hdmod);
  PlacePart(*torso, Anim_Zibb_torso, frame, hdmod);
  PlacePart(*face, Anim_Zibb_head, frame, hdmod);
  head->isVisible = faceShown == 0;
  Present(*group, *face, hdmod, dt);
  // One Zibb at a time: the one on the bridge is out of sight while his close-up is up.
  if (OnScreen() != hidBridgeZibb) {
    hidBridgeZibb = OnScreen();
    if (Zibb* z = Screens(g).zibb.Get(g)) z->group->isVisible = !hidBridgeZibb;
  }
}
