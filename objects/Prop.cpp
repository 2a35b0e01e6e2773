#include "objects/Prop.h"

#include <cmath>

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/AudioRamps.h"
#include "frame/Frame.h"
#include "frame/Game.h"
#include "frame/Kinds.h"
#include "frame/MathUtil.h"
#include "objects/BouncingBody.h"
#include "objects/DropButton.h"
#include "objects/Effect.h"
#include "objects/FlashText.h"
#include "objects/ObjectsState.h"
#include "objects/ObjectsTuning.h"
#include "objects/Peff.h"
#include "objects/ScreenShake.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/TouchDelivery.h"
#include "platform/TouchEvent.h"
#include "traffic/Car.h"
#include "traffic/TrafficState.h"

namespace {
/// Where the four tennis balls lie around the landing point, base units.
constexpr double TennisBallOffsets[4][2] = {{-0.5, -5.8}, {-3, -8.3}, {15, 5.45}, {-15, 1.35}};
}  // namespace

void Prop::TrayPosition(const Game& g, int n, double& x, double& y) {
  const DeviceProfile& p = g.profile;
  x = p.screen.x0 + (TrayFirstX + TraySpacing * n) * p.hdmodx;
  y = p.screen.y1 - TrayFromBottom * p.hdmody;
}

Prop* NewProp(Game& g, const ShopItem& row) {
  Prop* p = NewActor<Prop>(g, g, row);
  p->group = g.display.NewGroup();
  p->icon = CreateProp(g, "_Prop" + std::to_string(row.index));
  p->box = CreateSolid(g, TrayBoxFrame);

  double x, y;
  Prop::TrayPosition(g, static_cast<int>(Objects(g).props.size()), x, y);
  p->box->x = p->icon->x = x;
  p->box->y = p->icon->y = y;

  p->icon->actor = p;
  p->icon->touchListener = [p](const TouchEvent& ev) {
    p->Drag(ev);
    return false;
  };
  // The landing marker lies under the icon, where the object will land: the icon's own place.
  p->shadow = CreateProp(g, "_LandingShadow");
  p->shadow->alpha = LandingShadowAlpha;
  p->shadow->isVisible = false;
  p->group->Insert(p->box);
  p->group->Insert(p->icon);
  Objects(g).props.push_back(p);
  g.layerUI->Insert(p->group);
  // Every landing marker lies under every object, so that one object's ring never covers another
  // object: the markers go just below the round's first object.
  Group* first = Objects(g).props.front()->group;
  g.layerUI->Insert(g.layerUI->IndexOf(first), p->shadow);
  p->nextCheck = TimeAfter(g.gtime, LandedCheckPeriod);
  return p;
}

Prop* NewProp(Game& g, int id) { return NewProp(g, g.catalogue.Item(id)); }

bool PropsSettled(const Game& g) {
  for (const Prop* p : Objects(g).props) {
    if (p->killed) continue;
    if (!p->landed || p->type->index == prop_grenade) return false;
  }
  return true;
}

void Prop::Drag(const TouchEvent& ev) {
  if (dropping || landed) return;
  if (ev.phase == TouchPhase::Began) {
    // One finger drags one object: an object under another one that this finger already took
    // stays put.
    if (!g.touches.Hold(*icon, ev.id)) return;
    markX = icon->x;
    markY = icon->y;
    return;
  }
  if (g.touches.FingerOf(*icon) != ev.id) return;
  if (ev.phase == TouchPhase::Moved) {
    // The drag is relative: the icon never jumps to the finger.
    icon->x = markX + (ev.x - ev.xStart);
    icon->y = markY + (ev.y - ev.yStart);
    const double reach = DragThreshold * g.profile.hdmod;
    if (Distance2(icon->x, icon->y, box->x, box->y) > reach * reach) fading = true;
  }
  // A release or cancel lifts the finger, and the icon with it.
}

bool Prop::Dragged() const { return icon && g.touches.FingerOf(*icon) >= 0; }

void Prop::Drop() {
  spin = type->index == prop_tennisBalls ? 0 : Random(g.rng, -MaxDropSpin, MaxDropSpin);
  dropping = true;
  // A drag under way ends here: the object falls where it is.
  g.touches.LetGo(*icon);
}

void Prop::Tick() {
  FadeTray();
  Fall();
  MarkLanding();
  if (landed) LandedBehaviour();
}

void Prop::FadeTray() {
  if (!fading || !box->isVisible) return;
  const double alpha = box->alpha - TrayFadeRate * dt;
  if (alpha > 0) {
    box->alpha = alpha;
    return;
  }
  ready = true;
  box->isVisible = false;
  for (const Prop* p : Objects(g).props) {
    if (!p->ready) return;
  }
  NewDropButton(g);
  Need(g.entries.showDragHint, "the drag hint")(false);
}

bool Prop::ShadowShown() const { return shadow && shadow->isVisible; }

void Prop::MarkLanding() {
  if (!shadow) return;
  // From the moment the object is dragged off its tray box until it lands.
  shadow->isVisible = fading && !landed;
  if (!shadow->isVisible) return;
  shadow->x = icon->x;
  shadow->y = icon->y;
  const double w = shadow->Width();
  double s = w > 0 ? icon->Width() * LandingShadowSize / w : 1;
  if (dropping) {
    // It shrinks with the falling object down to the spot it lands on.
    s *= icon->xScale;
  } else {
    // A gentle pulse while the object waits, on the game clock.
    s *= 1 + LandingPulse * std::sin(2 * M_PI * g.gtime / LandingPulsePeriod);
  }
  shadow->xScale = shadow->yScale = s;
}

void Prop::Fall() {
  if (!dropping || icon->xScale <= LandedScale) return;
  const double s = Clamp(icon->xScale - FallShrinkRate * dt, LandedScale, 1);
  icon->xScale = icon->yScale = s;
  icon->rotation += spin * dt;
  if (s <= LandedScale) {
    dropping = false;
    HitGround();
  }
}

void Prop::HitGround() {
  const ShopItem& item = *type;
  const KindRow& rule = KindOf(item.index);
  // 1-5: onto the road, under skid marks, ground effects and cars; the ambience fades out.
  g.layerBG->Insert(icon);
  FadeTrafficNoises(g, false);
  landed = true;
  const double x = icon->x, y = icon->y;
  Box landing;
  landing.x = x;
  landing.y = y;
  landing.ex = icon->Width() * icon->xScale * 0.5;
  landing.ey = icon->Height() * icon->yScale * 0.5;
  MoveStopOfSpawning(g);

  // 6. The first car under the landing box, oldest first, is the only one hit.
  Car* hit = nullptr;
  for (Car* c : Traffic(g).cars) {
    if (c->group && c->CheckAABB(landing)) {
      hit = c;
      break;
    }
  }
  if (hit) ++Traffic(g).roundHits;
  Objects(g).lastImpact = g.gtime;
  if (hit && item.damage > 0) hit->TakeDamage(item.damage);
  // 7.
  if (item.crazeHit > 0) {
    if (hit) {
      hit->Craze(item.crazeHit);
      QueueFlashText(g, flash_hit, x, y - FlashLift * g.profile.hdmod);
    } else if (rule.missCaption) {
      QueueFlashText(g, flash_miss, x, y - FlashLift * g.profile.hdmod);
    }
  }

  // 8. The kind's own rule.
  // The landing is heard where it lands.
  const double pan = PanAt(g, x);
  for (KindSound s : rule.sounds) {
    if (s != KindSound::None) PlaySound(g, SoundOf(g, s), 1, pan);
  }
  if (rule.effect) {
    Effect* e = NewEffect(g, rule.effect, x, y, g.*rule.effectLayer, rule.effectScale, icon->rotation);
    if (hit && rule.attachOnHit) e->AttachToCar(hit);
  }
  if (rule.crazeAround > 0) {
    for (Car* c : CarsInRadius(g, x, y, rule.crazeAround)) {
      c->Craze(item.crazeHit);
      ++Traffic(g).roundHits;
    }
  }
  if (rule.burst == LandingBurst::Fire) ExplosionPeff(g, x, y);
  if (rule.burst == LandingBurst::Water) ExplosionPeff(g, x, y, &ExpWaterFrames);
  if (rule.hideIcon) icon->isVisible = false;

  const double scale = icon->xScale, rotation = icon->rotation;
  const double hdmod = g.profile.hdmod;
  if (rule.body == BodyKind::TennisBall) {
    for (const auto& o : TennisBallOffsets) NewTennisBall(g, x + o[0] * hdmod, y + o[1] * hdmod, scale, rotation);
  } else if (IsBodyOfItsOwn(rule.body)) {
    NewBouncingBody(g, rule.body, x, y, scale, rotation);
  } else if (rule.body != BodyKind::None) {
    bodyKind = rule.body;
    MakePropBody(g, *icon, rule.body);
    if (rule.body == BodyKind::Grenade) nextGrenadeExplode = TimeAfter(g.gtime, Random(g.rng, GrenadeFuseMin, GrenadeFuseMax));
  }

  if (rule.body != BodyKind::Grenade) ShakeScreen(g, rule.shake);

  if (!rule.stays) KillActor(g, this);
  if (rule.explodes) Traffic(g).roundHits += ExplodeWithDamage(g, x, y, item.damage, item.radius, ExplosionCraze);
}

void Prop::LandedBehaviour() {
  const KindRow& rule = KindOf(type->index);
  // 1. The nails and the fire reach the cars that pass them.
  if (nextCheck < g.gtime) {
    if (rule.lingering != Lingering::None) {
      for (Car* c : CarsInRadius(g, icon->x, icon->y, rule.lingerReach)) {
        const double before = c->craze;
        if (rule.lingering == Lingering::PopTires) {
          c->PopTires();
        } else {
          c->Ignite(type->damage);
        }
        // A car that has just run over the nails or into the fire counts as one of the round's hits.
        if (c->craze > before) ++Traffic(g).roundHits;
      }
    }
    nextCheck = TimeAfter(g.gtime, LandedCheckPeriod);
  }
  // 2. The grenade's fuse.
  if (type->index == prop_grenade && nextGrenadeExplode < g.gtime) {
    PlaySound(g, Assets(g).sound.arrBoom, 1, PanAt(g, icon->x));
    KillActor(g, this);
    Objects(g).lastImpact = g.gtime;
    ShakeScreen(g, rule.shake);
    Traffic(g).roundHits += ExplodeWithDamage(g, icon->x, icon->y, type->damage, type->radius, ExplosionCraze);
  }
  // 3. The sounds that follow the landing, in the landing frame (these kinds are retired at landing).
  if (rule.landedSound != KindSound::None) PlaySound(g, SoundOf(g, rule.landedSound), 1, PanAt(g, icon->x));
}

void Prop::Kill() {
  if (icon) icon->RemoveSelf();
  if (box) box->RemoveSelf();
  if (shadow) shadow->RemoveSelf();
  if (group) group->RemoveSelf();
  icon = box = shadow = nullptr;
  group = nullptr;
  RemoveFromTable(Objects(g).props, this);
}

void Prop::OnResetLevel() { KillActor(g, this); }
