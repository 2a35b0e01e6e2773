#include "screens/Zibb.h"

#include <algorithm>
#include <cmath>

#include "assets/SpriteFactory.h"
#include "frame/Constants.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "objects/Blast.h"
#include "objects/DropButton.h"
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
  z->body = CreateNarrative(g, "_ZibbBody", ZibbCheerBody);
  z->head = CreateNarrative(g, "_ZibbParts", ZibbHeadFrame);
  z->bareHead = CreateNarrative(g, "_ZibbHead");
  z->cap = CreateNarrative(g, "_ZibbCap");
  z->sweat = CreateNarrative(g, "_ZibbSweat");
  z->hands = CreateNarrative(g, "_ZibbHands");
  // The story's faces lie over his head.
  z->face = CreateNarrative(g, "_ZibbFaces", 1);
  for (Sprite* part : {z->torso, z->body, z->head, z->face, z->bareHead, z->cap, z->hands, z->sweat}) z->group->Insert(part);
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
    case ZibbPose::Flinch:
      return "flinch";
    case ZibbPose::Idle:
      break;
  }
  return "idle";
}

void Zibb::Start(ZibbPose p) {
  pose = p;
  frame = 1;
  ticks = 0;
}

void Zibb::Flinch() {
  const int made = Objects(g).blastsMade;
  if (made == blastsSeen) return;
  // Of the explosions since he last looked, the one closest to the bridge's height.
  const Blast* closest = nullptr;
  for (const auto& a : g.actors) {
    const auto* b = dynamic_cast<const Blast*>(a.get());
    if (!b || b->killed || b->serial <= blastsSeen) continue;
    if (!closest || std::fabs(b->y - group->y) < std::fabs(closest->y - group->y)) closest = b;
  }
  blastsSeen = made;
  if (!closest || std::fabs(closest->y - group->y) > ZibbFlinchReach * g.profile.hdmod) return;
  away = closest->x < group->x ? 1 : -1;
  Start(ZibbPose::Flinch);
}

void Zibb::React() {
  // An explosion on the bridge comes before anything else; what it did to the cars he sees after.
  Flinch();
  if (!g.dropped) {
    hitsSeen = 0;
    winced = false;
    return;
  }
  if (pose == ZibbPose::Flinch) return;
  // He cheers as the hit's HIT! pops up, not while the misses queued after it show first.
  const auto& queue = Objects(g).flashQueue;
  const bool hitToShow = std::any_of(queue.begin(), queue.end(), [](const FlashEntry& e) { return e.id == flash_hit; });
  if (Traffic(g).roundHits > hitsSeen && !hitToShow) {
    hitsSeen = Traffic(g).roundHits;
    if (pose != ZibbPose::Cheer) Start(ZibbPose::Cheer);
    return;
  }
  if (!winced && Traffic(g).roundHits == 0 && PropsSettled(g) && Objects(g).lastImpact + WinceDelay < g.gtime) {
    winced = true;
    Start(ZibbPose::Wince);
  }
}

bool Zibb::Pointing() const { return aside == ZibbStepFrames && pose == ZibbPose::Idle && FirstLive<DropButton>(g); }

void Zibb::StepAside() {
  // He runs aside while the drop button is up, and back once it has gone: out facing left as he
  // is drawn, turned round once there to point back at the button, and back facing right.
  const bool button = FirstLive<DropButton>(g) != nullptr;
  aside = std::clamp(aside + (button ? 1 : -1), 0, ZibbStepFrames);
  const double u = static_cast<double>(aside) / ZibbStepFrames;
  const double hdmod = g.profile.hdmod;
  group->x -= ZibbStepAside * hdmod * u * u * (3 - 2 * u);
  // Little hops as he runs, and down low while he passes under the button.
  group->y -= ZibbStepHop * hdmod * std::fabs(std::sin(u * 3 * M_PI));
  const double down = std::min(Saturate((u - ZibbDuckFrom + ZibbDuckEase) / ZibbDuckEase),
                               Saturate((ZibbDuckTo + ZibbDuckEase - u) / ZibbDuckEase));
  duck = 1 - ZibbDuckDepth * down * down * (3 - 2 * down);
  facing = aside > 0 && (!button || aside == ZibbStepFrames) ? -1 : 1;
}

void Zibb::ShowParts(int bodyFrame, bool bare) {
  torso->isVisible = bodyFrame == 0;
  body->isVisible = bodyFrame != 0;
  if (bodyFrame != 0) body->SetFrame(bodyFrame);
  head->isVisible = !bare;
  bareHead->isVisible = cap->isVisible = bare;
  sweat->isVisible = hands->isVisible = false;
}

void Zibb::PlaceOnHead(Sprite& s, double ox, double oy, double tilt) {
  const double hdmod = g.profile.hdmod;
  const double r = ToRadians(head->rotation);
  s.x = head->x + (ox * std::cos(r) - oy * std::sin(r)) * hdmod;
  s.y = head->y + (ox * std::sin(r) + oy * std::cos(r)) * hdmod;
  s.rotation = head->rotation + tilt;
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
  StepAside();
  group->xScale = facing;
  group->yScale = duck;
  // In a story dialog: the line's face over his head, a bob while he talks, the shade while he
  // listens.
  Present(*group, *face, hdmod, dt);
  React();
  // A reaction plays out over its frames and Zibb takes up his idle from its first keyframe.
  if (pose != ZibbPose::Idle) {
    const int keys = AnimNames_Zibb_wince.b;
    const int length = pose == ZibbPose::Cheer   ? AnimNames_Zibb_cheer.b
                       : pose == ZibbPose::Wince ? keys * ZibbWinceHold
                                                 : ZibbFlinchFrames;
    if (ticks >= length) {
      pose = ZibbPose::Idle;
      frame = AnimNames_Zibb_idle.a;
    } else {
      // The flinch runs through the wince's keyframes faster.
      frame = pose == ZibbPose::Cheer   ? ticks + 1
              : pose == ZibbPose::Wince ? ticks / ZibbWinceHold + 1
                                        : 1 + ticks * (keys - 1) / (ZibbFlinchFrames - 1);
      ++ticks;
    }
  } else {
    frame = NextKeyframe(AnimNames_Zibb_idle, frame);
  }
  // He screws up his eyes and grits his teeth while he winces or flinches.
  const bool cheer = pose == ZibbPose::Cheer;
  head->SetFrame(pose == ZibbPose::Idle || cheer ? ZibbHeadFrame : ZibbWinceHeadFrame);
  group->rotation = 0;
  if (pose == ZibbPose::Idle) {
    // At rest, or pointing at the drop button from where he stepped to.
    ShowParts(Pointing() ? ZibbPointBody : 0, false);
    PlacePart(*head, Anim_Zibb_head, frame, hdmod);
    PlacePart(*torso, Anim_Zibb_torso, frame, hdmod);
    PlacePart(*body, Anim_Zibb_torso, frame, hdmod);
    PlacePart(*face, Anim_Zibb_head, frame, hdmod);
    return;
  }
  ShowParts(cheer ? ZibbCheerBody : ZibbWinceBody, cheer);
  PlacePart(*head, cheer ? Anim_Zibb_cheer_head : Anim_Zibb_wince_head, frame, hdmod);
  PlacePart(*face, cheer ? Anim_Zibb_cheer_head : Anim_Zibb_wince_head, frame, hdmod);
  PlacePart(*body, cheer ? Anim_Zibb_cheer_torso : Anim_Zibb_wince_torso, frame, hdmod);
  const size_t k = static_cast<size_t>(frame - 1) * 3;
  if (cheer) {
    // Arms up, bare-headed and grinning, his cap flying off; squashed and stretched about his feet.
    PlacePart(*bareHead, Anim_Zibb_cheer_head, frame, hdmod);
    PlaceOnHead(*cap, ZibbCapX + Anim_Zibb_cheer_cap[k], ZibbCapY + Anim_Zibb_cheer_cap[k + 1], Anim_Zibb_cheer_cap[k + 2]);
    group->xScale = facing * Anim_Zibb_cheer_squash[k];
    group->yScale = duck * Anim_Zibb_cheer_squash[k + 1];
  } else {
    // Hunched, his hands to his head, which they hold still, with a drop of sweat running down
    // beside his brow.
    head->rotation *= ZibbWinceShake;
    face->rotation *= ZibbWinceShake;
    hands->isVisible = true;
    PlacePart(*hands, Anim_Zibb_wince_torso, frame, hdmod);
    hands->x += ZibbHandsX * hdmod;
    hands->y += ZibbHandsY * hdmod;
    const double u = static_cast<double>(frame - 1) / (AnimNames_Zibb_wince.b - 1);
    sweat->isVisible = true;
    PlaceOnHead(*sweat, ZibbSweatX, ZibbSweatY + ZibbSweatSlide * u, 0);
    sweat->alpha = std::min(1.0, 4 * u) * std::min(1.0, 6 * (1 - u));
    if (pose == ZibbPose::Flinch) {
      // Startled: a jump straight up, leaning away from the blast, and down again.
      const double v = static_cast<double>(ticks) / ZibbFlinchFrames;
      group->y -= ZibbFlinchHop * hdmod * std::sin(M_PI * std::min(1.0, 1.8 * v));
      group->rotation = away * ZibbFlinchLean * std::sin(M_PI * v);
    }
  }
}
