#include "screens/Zibb.h"

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "screens/Bridge.h"
#include "screens/Keyframes.h"
#include "screens/ScreensTuning.h"
#include "screens/ScreensState.h"

Zibb* NewZibb(Game& g) {
  Zibb* z = NewActor<Zibb>(g, g);
  z->group = g.display.NewGroup(g.layerTop);
  z->torso = CreateNarrative(g, "_ZibbParts", 2);
  z->head = CreateNarrative(g, "_ZibbParts", 1);
  z->group->Insert(z->torso);
  z->group->Insert(z->head);
  z->frame = AnimNames_Zibb_idle.a;
  Screens(g).zibb = z;
  z->Tick();
  return z;
}

void Zibb::Tick() {
  const double hdmod = g.profile.hdmod;
  const ScreenRect& screen = g.profile.screen;
  group->x = (screen.x1 - screen.x0) / 2 + ZibbX * hdmod;
  const Bridge* b = Screens(g).bridge.Get(g);
  if (b) {
    group->y = b->group->y + BridgeBaseLine(g);
    // Zibb stands on the bridge: drawn just above it, in whatever group it is drawn in.
    Group* under = b->group->parent();
    if (under && group->parent() != under) under->Insert(under->IndexOf(b->group) + 1, group);
  }
  frame = NextKeyframe(AnimNames_Zibb_idle, frame);
  PlacePart(*head, Anim_Zibb_head, frame, hdmod);
  PlacePart(*torso, Anim_Zibb_torso, frame, hdmod);
}
