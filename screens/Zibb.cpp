#include "screens/Zibb.h"

#include <cmath>

#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "objects/ObjectsState.h"
#include "objects/Prop.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Sprite.h"
#include "screens/Bridge.h"
#include "screens/Keyframes.h"
#include "screens/ScreensState.h"
#include "screens/ScreensTuning.h"
#include "traffic/TrafficState.h"

Zibb* NewZibb(Game& g) {
  Zibb* z = NewActor<Zibb>(g, g);
  z->group = g.display.NewGroup(g.layerTop);
  z->torso = CreateNarrative(g, "_ZibbParts", ZibbTorsoFrame);
  z->head = CreateNarrative(g, "_ZibbParts", ZibbHeadFrame);
  z->group->Insert(z->torso);
  z->group->Insert(z->head);
  z->face = CreateNarrative(g, "_ZibbFaces", 1);
  z->group->Insert(z->face);
  z->frame = AnimNames_Zibb_idle.a;
  Screens(g).zibb = z;
  z->Tick();
  return z;
}

const char* ZibbPoseName(ZibbPose p) {
  switch (p) {
    case ZibbPose::Cheer:
      return "cheer";
    case ZibbPose::Wince:
      return "wince";
    case ZibbPose::Idle:
      break;
  }
  return "idle";
}

void Zibb::Start(ZibbPose p) {
  pose = p;
  frame = 1;
}

void Zibb::React() {
  if (!g.dropped) {
    hitsSeen = 0;
    winced = false;
    return;
  }
  if (Traffic(g).roundHits > hitsSeen) {
    hitsSeen = Traffic(g).roundHits;
    if (pose != ZibbPose::Cheer) Start(ZibbPose::Cheer);
    return;
  }
  if (!winced && Traffic(g).roundHits == 0 && PropsSettled(g) && Objects(g).lastImpact + WinceDelay < g.gtime) {
    winced = true;
    Start(ZibbPose::Wince);
  }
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
  // In a story dialog: the line's face over his head, a bob while he talks, the shade while he
  // listens.
  face->isVisible = faceShown != 0;
  if (faceShown != 0) face->SetFrame(faceShown);
  if (talking) {
    group->y -= std::round(TalkBobHeight * hdmod * std::fabs(std::sin(TalkBobRate * talkTime)));
    talkTime += dt;
  }
  group->brightness = listening ? ListenerBrightness : 1;
  const ZibbPose before = pose;
  React();
  // He screws up his eyes and grits his teeth while he winces.
  head->SetFrame(pose == ZibbPose::Wince ? ZibbWinceHeadFrame : ZibbHeadFrame);
  if (pose == ZibbPose::Idle) {
    frame = NextKeyframe(AnimNames_Zibb_idle, frame);
    PlacePart(*head, Anim_Zibb_head, frame, hdmod);
    PlacePart(*torso, Anim_Zibb_torso, frame, hdmod);
    PlacePart(*face, Anim_Zibb_head, frame, hdmod);
    return;
  }
  const bool cheer = pose == ZibbPose::Cheer;
  const AnimName& anim = cheer ? AnimNames_Zibb_cheer : AnimNames_Zibb_wince;
  // A reaction that has just begun shows its first keyframe; it ends on its last one and Zibb
  // takes up his idle from its first.
  if (pose == before && frame >= anim.b) {
    pose = ZibbPose::Idle;
    frame = AnimNames_Zibb_idle.a;
    PlacePart(*head, Anim_Zibb_head, frame, hdmod);
    PlacePart(*torso, Anim_Zibb_torso, frame, hdmod);
    return;
  }
  if (pose == before) frame = NextKeyframe(anim, frame);
  PlacePart(*head, cheer ? Anim_Zibb_cheer_head : Anim_Zibb_wince_head, frame, hdmod);
  PlacePart(*torso, cheer ? Anim_Zibb_cheer_torso : Anim_Zibb_wince_torso, frame, hdmod);
}
