#include "traffic/Car.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/Body.h"
#include "platform/Display.h"
#include "platform/PhysicsWorld.h"
#include "platform/Sprite.h"
#include "traffic/TrafficState.h"


Car::Car(Game& game) : g(game) {}

Body* Car::body() const { return group ? group->body() : nullptr; }

Car* NewCar(Game& g, double x, double y, double heading, double speed) {
  Car* c = NewActor<Car>(g, g);
  const double hdmod = g.profile.hdmod;

  c->group = g.display.NewGroup(g.layerCars);
  c->group->x = x;
  c->group->y = y;
  c->group->rotation = heading;

  c->model = RandomInt(g.rng, 1, CarModels);
  c->clip = CreateSolid(g, c->model);
  c->group->Insert(c->clip);
  // Fire and smoke sit along the car's axis and stand upright on the car's side.
  Sprite* flame = CreateSolid(g, 1, "_Flame");
  Sprite* smoke = CreateSolid(g, 1, "_Flame");
  c->flame = flame;
  c->smoke = smoke;
  for (Sprite* f : {flame, smoke}) {
    f->x = CarFireOffset;
    f->rotation = -90;
    f->Play();
    c->group->Insert(f);
    f->isVisible = false;
  }

  // Dents and cracks lie on the picture and the flash over them, under anything that rides on the
  // car and under its fire and smoke.
  c->damage = CreateSolid(g, 1, "_CarDamage");
  c->damage->isVisible = false;
  c->group->Insert(2, c->damage);
  c->hitFlash = CreateSolid(g, CarHitFlashFrame, "_CarDamage");
  c->hitFlash->isVisible = false;
  c->group->Insert(3, c->hitFlash);

  c->craze = 0;
  c->crazeTime = 0;
  c->randomCrazeTime = Random(g.rng, 0, 1000);
  c->ex = CarHalfLength * hdmod;
  c->ey = CarHalfWidth * hdmod;
  // Until the first Tick measures it, the car goes at its launch speed.
  c->speed = speed;

  BodyDef def;
  def.polygon = {-c->ex, -c->ey, c->ex, -c->ey, c->ex, c->ey, -c->ex, c->ey};
  def.density = CarDensity;
  def.friction = CarFriction;
  def.bounce = CarBounce;
  Body* b = g.physics.AddBody(*c->group, def);
  const double h = ToRadians(heading);
  c->vx = std::cos(h) * speed;
  c->vy = std::sin(h) * speed;
  b->SetLinearVelocity(c->vx, c->vy);
  b->SetLinearDamping(0);
  b->SetAngularDamping(0);
  c->group->actor = c;

  c->distTraveled = 0;
  Traffic(g).cars.push_back(c);
  return c;
}

const char* CarLookName(CarLook look) {
  switch (look) {
    case CarLook::Dented:
      return "dented";
    case CarLook::Crumpled:
      return "crumpled";
    case CarLook::Wrecked:
      return "wrecked";
    case CarLook::Whole:
      break;
  }
  return "whole";
}

CarLook CarLookAt(double share) {
  if (share <= CarWreckHealth) return CarLook::Wrecked;
  if (share <= CarCrumpleHealth) return CarLook::Crumpled;
  if (share <= CarDentHealth) return CarLook::Dented;
  return CarLook::Whole;
}

void Car::ShowLook() {
  const CarLook now = CarLookAt(health / maxHealth);
  if (now <= look) return;
  // A new stage: its damage on the picture, and a pop of bits flying off where the car is now.
  look = now;
  const int stage = static_cast<int>(look);
  damage->SetFrame((model - 1) * 3 + stage);
  damage->isVisible = true;
  if (!debris) debris = CreateSolid(g, 1, "_CarDebris");
  g.layerCars->Insert(debris);
  debris->isVisible = true;
  debrisFrame = 1;
  debris->SetFrame((stage - 1) * CarDebrisFrames + debrisFrame);
  debris->x = group->x;
  debris->y = group->y;
  debris->rotation = group->rotation;
}

void Car::ShowHurt() {
  ShowLook();
  if (debris && debris->isVisible) {
    // The pop plays once through its frames and is gone.
    if (debrisFrame < CarDebrisFrames) {
      ++debrisFrame;
      debris->SetFrame((static_cast<int>(look) - 1) * CarDebrisFrames + debrisFrame);
    } else {
      debris->isVisible = false;
    }
  }
  const double k = static_cast<double>(hitFrames) / CarHitFrames;
  hitFlash->isVisible = hitFrames > 0;
  hitFlash->alpha = CarHitFlash * k;
  const double swell = 1 + CarHitSwell * k;
  for (DisplayObject* o : {clip, static_cast<DisplayObject*>(damage), static_cast<DisplayObject*>(hitFlash)}) {
    o->xScale = o->yScale = swell;
  }
  if (hitFrames > 0) --hitFrames;
}

void Car::Tick() {
  Body* b = body();
  if (!b) return;
  ShowHurt();
  // What the physics made of the car since the last frame.
  b->GetLinearVelocity(vx, vy);
  speed = Length(vx, vy);
  distTraveled += speed * dt;

  // The fright that steers and brakes the car, never more than the most a driver can feel.
  const double c = Clamp(craze, 0, MaxCraze);

  // Braking: oil fixes the damping low, flat tires brake hard, fright brakes gently.
  if (oiled) {
    b->SetLinearDamping(OiledDamping);
    b->SetAngularDamping(OiledDamping);
  } else if (flatTires) {
    const double lin = Clamp(b->LinearDamping() + FlatTireBrake * dt, 0, FlatTireMaxDamping);
    b->SetLinearDamping(lin);
    b->SetAngularDamping(Clamp(lin * FlatTireTurnShare, 0, FlatTireMaxTurnDamping));
  } else if (c > 0) {
    const double lin = Clamp(b->LinearDamping() + FrightBrake * dt, 0, FrightMaxDamping);
    b->SetLinearDamping(lin);
    b->SetAngularDamping(Clamp(lin * FrightTurnShare, 0, FrightMaxTurnDamping));
  }

  // Swerving: a little fright wags quickly and gently, a lot swings slowly and wide.
  if (c > 0) {
    crazeTime += oiled ? dt * OiledSwerveClock : dt;
    const double t = Saturate(c / MaxCraze);
    const double f = Lerp(SwerveWagCalm, SwerveWagCrazed, t);
    const double amplitude = Lerp(SwerveSwingCalm, SwerveSwingCrazed, t);
    Swerve(std::sin(randomCrazeTime + crazeTime * f) * amplitude);
  }

  // Oil trails, one pair of marks every OilLineDist of driving.
  if (oiled && nextOilDist < distTraveled) {
    LayOilMarks();
    nextOilDist += g.catalogue.OilLineDist;
  }

  // Lane keeping; an oiled car slides wherever the collisions send it.
  if (!oiled) PreventSideVel();

  // A car that was never frightened leaves for good once it is well off the screen.
  const double margin = CarLeaveMargin * g.profile.hdmod;
  if (craze <= 0 && (group->x < -margin || group->x > g.profile.W + margin)) KillActor(g, this);
}

void Car::Swerve(double turnRate) {
  const double k = Saturate(speed / SwerveGripSpeed);
  if (k > SwerveMinGrip) body()->SetAngularVelocity(turnRate * k);
}

void Car::PreventSideVel() {
  Body* b = body();
  const double r = ToRadians(group->rotation);
  const double hx = std::cos(r), hy = std::sin(r);
  double x, y;
  b->GetLinearVelocity(x, y);
  const double len = Length(x, y);
  if (len == 0) return;  // a car at rest stays at rest
  const double d = Sign(hx * x / len + hy * y / len);
  b->SetLinearVelocity(Lerp(x, hx * speed * d, LaneKeeping), Lerp(y, hy * speed * d, LaneKeeping));
}

void Car::LayOilMarks() {
  const int n = oilLine1->NumChildren();
  if (n >= MaxOilMarks) return;
  const double opacity = Saturate(Lerp(1, OilMarkFade, static_cast<double>(n) / MaxOilMarks));
  const double hdmod = g.profile.hdmod;
  const double r = group->rotation;
  struct Tire {
    double side;
    Group* line;
    std::optional<double>* px;
    std::optional<double>* py;
  } tires[] = {{-OilMarkSide, oilLine1, &tire1x_prev, &tire1y_prev}, {OilMarkSide, oilLine2, &tire2x_prev, &tire2y_prev}};
  for (Tire& t : tires) {
    double ox, oy;
    Rotate(OilMarkBack * hdmod, t.side * hdmod, r, ox, oy);
    const double px = group->x + ox, py = group->y + oy;
    DisplayObject* mark = CreateSolid(g, RandomInt(g.rng, OilMarkFirst, OilMarkLast));
    mark->x = px;
    mark->y = py;
    mark->alpha = opacity;
    if (t.px->has_value()) {
      mark->rotation = ToDegrees(std::atan2(**t.py - py, **t.px - px));
    } else {
      mark->rotation = r + 180;
    }
    *t.px = px;
    *t.py = py;
    t.line->Insert(mark);
  }
}

double Car::SpeedBandDamage(double s) {
  for (const SpeedBand& band : CollisionBands) {
    if (s < band.below) return band.damage;
  }
  return CollisionTopDamage;
}

double Car::CrashVolume(double s) {
  return Lerp(CrashMinVolume, 1, Saturate((s - CrashQuietSpeed) / CrashLoudSpan));
}

double Car::Pan() const { return group ? PanAt(g, group->x) : 0; }

double Car::TireVolume(double s) {
  return Lerp(TireQuietVolume, 1, Saturate((s - ScreechSpeed) / (TireLoudSpeed - ScreechSpeed)));
}

void Car::OnCollision(double relativeSpeed, Actor* other) {
  const double s = relativeSpeed / g.profile.hdmod;
  double damage = SpeedBandDamage(s);
  // Every sound of a collision is heard where the car is.
  const double pan = Pan();
  switch (other ? other->Kind() : BodyKind::None) {
    case BodyKind::BeachBall:
      if (s > BallSoundSpeed) {
        damage = BeachBallDamage;
        PlaySound(g, Assets(g).sound.arrBounce, 1, pan);
      }
      break;
    case BodyKind::BowlingBall:
      damage = BowlingBallDamage;
      if (s > BallSoundSpeed) PlaySound(g, Assets(g).sound.arrThud, 1, pan);
      break;
    case BodyKind::TennisBall:
      damage = TennisBallDamage;
      if (s > BallSoundSpeed) PlaySound(g, Assets(g).sound.arrThud, 1, pan);
      break;
    case BodyKind::Car:
      if (s > CrashSoundSpeed) {
        PlayHitSound(g, CrashVolume(s), pan);
        if (g.rng.Next() < GlassChance) PlaySound(g, Assets(g).sound.arrGlass, 1, pan);
      }
      break;
    case BodyKind::Bumper:
      if (s > BallSoundSpeed) {
        damage = BumperDamage;
        PlayPinball(g, 1, pan);
      }
      break;
    case BodyKind::None:
    case BodyKind::TV:
    case BodyKind::Anvil:
    case BodyKind::Grenade:
      // By its speed alone.
      break;
  }
  // A thrown object's body (a ball, the TV, the anvil, the bumper) striking a car is one of the
  // round's hits.
  const BodyKind by = other ? other->Kind() : BodyKind::None;
  if (by != BodyKind::None && by != BodyKind::Car) {
    if (g.dropped) ++Traffic(g).roundHits;
    hitFrames = CarHitFrames;
  }
  if (health > 0) health -= damage;
  OnDamage();
  Craze(BumpCraze);
}

void Car::OnResetLevel() { KillActor(g, this); }

void Car::Kill() {
  // The group takes the picture, the body, the fire, the smoke and anything riding on the car.
  if (group) group->RemoveSelf();
  group = nullptr;
  clip = flame = smoke = nullptr;
  damage = hitFlash = nullptr;
  if (debris) debris->RemoveSelf();
  debris = nullptr;
  RemoveFromTable(Traffic(g).cars, this);
  if (oilLine1) oilLine1->RemoveSelf();
  if (oilLine2) oilLine2->RemoveSelf();
  oilLine1 = oilLine2 = nullptr;
}

void Car::OnDamage() {
  const double h = Saturate(health / maxHealth);
  if (h < SmokeHealth) {
    smoke->isVisible = true;
    if (h < FlameHealth) ShowFlame();
  }
  if (health < 0) health = 0;
  ShowLook();
}

void Car::TakeDamage(double amount) {
  // A blow from a thrown object flashes the car; the knocks of cars jostling each other only dent it.
  if (amount > 0) hitFrames = CarHitFrames;
  if (health > 0) health -= amount;
  if (health < 0) health = 0;
  OnDamage();
}

void Car::ShowFlame() {
  if (flame->isVisible) return;
  PlaySound(g, Assets(g).sound.arrFlame, 1, Pan());
  flame->isVisible = true;
}

void Car::Ignite(double amount) {
  if (flame->isVisible) return;
  Craze(IgnitionCraze);
  health = std::max(0.0, health - amount);
  ShowLook();
  ShowFlame();
}

void Car::Craze(double amount) {
  craze += amount;
  const double s = speed / g.profile.hdmod;
  if (s > ScreechSpeed) PlayTireSound(g, TireVolume(s), Pan());
}

void Car::RedPaint() {
  if (redPaint) return;
  redPaint = true;
  Craze(g.catalogue.Item(prop_paintBucket).crazeAmb);
}

void Car::Cat() {
  if (cat) return;
  cat = true;
  Craze(g.catalogue.Item(prop_stuffedCat).crazeAmb);
}

void Car::Oil() {
  if (oiled) return;
  Craze(BumpCraze);
  oiled = true;
  nextOilDist = distTraveled + g.catalogue.OilLineDist;
  oilLine1 = g.display.NewGroup(g.layerSkids);
  oilLine2 = g.display.NewGroup(g.layerSkids);
}

void Car::PopTires() {
  if (flatTires) return;
  PlaySound(g, Assets(g).sound.arrTirePop, 1, Pan());
  TakeDamage(FlatTireDamage);
  flatTires = true;
  Craze(BumpCraze);
}

bool Car::CheckAABB(const Box& box) const {
  RotatedRect rect;
  rect.x = group->x;
  rect.y = group->y;
  rect.rotation = group->rotation;
  rect.ex = ex;
  rect.ey = ey;
  return IsAABBTouchingRectangle(rect, box);
}

int ExplodeWithDamage(Game& g, double x, double y, double damage, double radius, std::optional<double> crazeAmount) {
  Need(g.entries.showExplosion, "the explosions")(x, y);
  const double r2 = radius * radius;
  int reached = 0;
  for (size_t i = 0; i < Traffic(g).cars.size(); ++i) {
    Car* c = Traffic(g).cars[i];
    if (!c->group || Distance2(c->group->x, c->group->y, x, y) > r2) continue;
    c->TakeDamage(damage);
    c->Ignite(0);
    if (crazeAmount) c->Craze(*crazeAmount);
    ++reached;
  }
  return reached;
}
