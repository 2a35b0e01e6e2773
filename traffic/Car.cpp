#include "traffic/Car.h"

#include <algorithm>
#include <cmath>

#include "assets/Sound.h"
#include "assets/SpriteFactory.h"
#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/Body.h"
#include "platform/Display.h"
#include "platform/PhysicsWorld.h"

namespace {
constexpr int MaxOilMarks = 25;

/// A picture of the solids sheet. Without sprite data (rule tests run without it) the car is
/// drawn as empty groups, which keeps every rule that looks at its pictures working.
DisplayObject* SolidPicture(Game& g, int frame, const char* set = "_Solids") {
  if (g.sprites.IsOpen()) return CreateSolid(g, frame, set);
  return g.display.NewGroup();
}

void StartPlaying(DisplayObject* obj) {
  if (auto* s = dynamic_cast<Sprite*>(obj)) s->Play();
}
}  // namespace

Car::Car(Game& game) : g(game) { isCar = true; }

Body* Car::body() const { return group ? group->body() : nullptr; }

Car* NewCar(Game& g, double x, double y, double heading, double speed) {
  Car* c = NewActor<Car>(g, g);
  const double hdmod = g.profile.hdmod;

  c->group = g.display.NewGroup(g.layerCars);
  c->group->x = x;
  c->group->y = y;
  c->group->rotation = heading;

  c->clip = SolidPicture(g, RandomInt(g.rng, 1, 6));
  c->group->Insert(c->clip);
  // Fire and smoke sit 5 units along the car's axis and stand upright on the car's side.
  c->flame = SolidPicture(g, 1, "_Flame");
  c->smoke = SolidPicture(g, 1, "_Flame");
  for (DisplayObject* f : {c->flame, c->smoke}) {
    f->x = 5;
    f->rotation = -90;
    StartPlaying(f);
    c->group->Insert(f);
    f->isVisible = false;
  }

  c->maxHealth = 300;
  c->health = 300;
  c->craze = 0;
  c->crazeTime = 0;
  c->randomCrazeTime = Random(g.rng, 0, 1000);
  c->ex = 15.75 * hdmod;
  c->ey = 7.35 * hdmod;
  // Until the first Tick measures it, the car goes at its launch speed.
  c->speed = speed;

  BodyDef def;
  def.polygon = {-c->ex, -c->ey, c->ex, -c->ey, c->ex, c->ey, -c->ex, c->ey};
  def.density = 10;
  def.friction = 0.1;
  def.bounce = 0.75;
  Body* b = g.physics.AddBody(*c->group, def);
  const double h = ToRadians(heading);
  c->vx = std::cos(h) * speed;
  c->vy = std::sin(h) * speed;
  b->SetLinearVelocity(c->vx, c->vy);
  b->SetLinearDamping(0);
  b->SetAngularDamping(0);
  c->group->actor = c;

  c->distTraveled = 0;
  g.cars.push_back(c);
  return c;
}

void Car::Tick() {
  Body* b = body();
  if (!b) return;
  // 1. What the physics made of the car since the last frame.
  b->GetLinearVelocity(vx, vy);
  speed = Length(vx, vy);
  distTraveled += speed * dt;

  // 2.
  const double c = Clamp(craze, 0, MaxCraze);

  // 3. Damping: oil fixes it low, flat tires brake hard, fright brakes gently.
  if (oiled) {
    b->SetLinearDamping(0.1);
    b->SetAngularDamping(0.1);
  } else if (flatTires) {
    const double lin = Clamp(b->LinearDamping() + 2 * dt, 0, 6);
    b->SetLinearDamping(lin);
    b->SetAngularDamping(Clamp(lin * 0.5, 0, 2));
  } else if (c > 0) {
    const double lin = Clamp(b->LinearDamping() + 0.4 * dt, 0, 4);
    b->SetLinearDamping(lin);
    b->SetAngularDamping(Clamp(lin * 0.25, 0, 1.25));
  }

  // 4. Swerving: a little fright wags quickly and gently, a lot swings slowly and wide.
  if (c > 0) {
    crazeTime += oiled ? dt * 0.1 : dt;
    const double t = Saturate(c / MaxCraze);
    const double f = Lerp(5, 1, t);
    const double amplitude = Lerp(40, 120, t);
    Swerve(std::sin(randomCrazeTime + crazeTime * f) * amplitude);
  }

  // 5. Oil trails, one pair of marks every OilLineDist of driving.
  if (oiled && nextOilDist < distTraveled) {
    LayOilMarks();
    nextOilDist += g.catalogue.OilLineDist;
  }

  // 6. Lane keeping; an oiled car slides wherever the collisions send it.
  if (!oiled) PreventSideVel();

  // 7. A car that was never frightened leaves for good once it is well off the screen.
  const double margin = 200 * g.profile.hdmod;
  if (craze <= 0 && (group->x < -margin || group->x > g.profile.W + margin)) KillActor(g, this);
}

void Car::Swerve(double turnRate) {
  const double k = Saturate(speed / 50);
  if (k > 0.1) body()->SetAngularVelocity(turnRate * k);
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
  b->SetLinearVelocity(Lerp(x, hx * speed * d, 0.75), Lerp(y, hy * speed * d, 0.75));
}

void Car::LayOilMarks() {
  const int n = oilLine1->NumChildren();
  if (n >= MaxOilMarks) return;
  const double opacity = Saturate(Lerp(1, 0.15, static_cast<double>(n) / MaxOilMarks));
  const double hdmod = g.profile.hdmod;
  const double r = group->rotation;
  struct Tire {
    double side;
    Group* line;
    std::optional<double>* px;
    std::optional<double>* py;
  } tires[] = {{-6, oilLine1, &tire1x_prev, &tire1y_prev}, {6, oilLine2, &tire2x_prev, &tire2y_prev}};
  for (Tire& t : tires) {
    double ox, oy;
    Rotate(9 * hdmod, t.side * hdmod, r, ox, oy);
    const double px = group->x + ox, py = group->y + oy;
    DisplayObject* mark = SolidPicture(g, RandomInt(g.rng, 43, 46));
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
  if (s < 10) return 2;
  if (s < 50) return 5;
  if (s < 100) return 10;
  if (s < 150) return 20;
  if (s < 250) return 30;
  if (s < 350) return 40;
  return 50;
}

double Car::CrashVolume(double s) { return Lerp(0.1, 1, Saturate((s - 100) / 350)); }

void Car::OnCollision(double relativeSpeed, Actor* other) {
  const double s = relativeSpeed / g.profile.hdmod;
  double damage = SpeedBandDamage(s);
  if (other) {
    if (other->isBeachBall) {
      if (s > 50) {
        damage = 2;
        PlaySound(g, g.sound.arrBounce);
      }
    } else if (other->isBowlingBall) {
      damage = 20;
      if (s > 50) PlaySound(g, g.sound.arrThud);
    } else if (other->isTennisBall) {
      damage = 6;
      if (s > 50) PlaySound(g, g.sound.arrThud);
    } else if (other->isCar) {
      if (s > 100) {
        PlayHitSound(g, CrashVolume(s));
        if (g.rng.Next() < 0.25) PlaySound(g, g.sound.arrGlass);
      }
    } else if (other->isBumper) {
      if (s > 50) {
        damage = 1;
        PlayPinball(g);
      }
    }
  }
  if (health > 0) health -= damage;
  OnDamage();
  Craze(0.1);
}

void Car::OnResetLevel() { KillActor(g, this); }

void Car::Kill() {
  // The group takes the picture, the body, the fire, the smoke and anything riding on the car.
  if (group) group->RemoveSelf();
  group = nullptr;
  clip = flame = smoke = nullptr;
  RemoveFromTable(g.cars, this);
  if (oilLine1) oilLine1->RemoveSelf();
  if (oilLine2) oilLine2->RemoveSelf();
  oilLine1 = oilLine2 = nullptr;
}

void Car::OnDamage() {
  const double h = Saturate(health / maxHealth);
  if (h < 0.4) {
    smoke->isVisible = true;
    if (h < 0.05) ShowFlame();
  }
  if (health < 0) health = 0;
}

void Car::TakeDamage(double amount) {
  if (health > 0) health -= amount;
  if (health < 0) health = 0;
  OnDamage();
}

void Car::ShowFlame() {
  if (flame->isVisible) return;
  PlaySound(g, g.sound.arrFlame);
  flame->isVisible = true;
}

void Car::Ignite(double amount) {
  if (flame->isVisible) return;
  Craze(2);
  health = std::max(0.0, health - amount);
  ShowFlame();
}

void Car::Craze(double amount) {
  craze += amount;
  if (speed / g.profile.hdmod > 100) PlayTireSound(g);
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
  Craze(0.1);
  oiled = true;
  nextOilDist = distTraveled + g.catalogue.OilLineDist;
  oilLine1 = g.display.NewGroup(g.layerSkids);
  oilLine2 = g.display.NewGroup(g.layerSkids);
}

void Car::PopTires() {
  if (flatTires) return;
  PlaySound(g, g.sound.arrTirePop);
  TakeDamage(80);
  flatTires = true;
  Craze(0.1);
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

void ExplodeWithDamage(Game& g, double x, double y, double damage, double radius, std::optional<double> crazeAmount) {
  if (g.seams.explosionPeff) g.seams.explosionPeff(x, y);
  const double r2 = radius * radius;
  for (size_t i = 0; i < g.cars.size(); ++i) {
    Car* c = g.cars[i];
    if (!c->group || Distance2(c->group->x, c->group->y, x, y) > r2) continue;
    c->TakeDamage(damage);
    c->Ignite(0);
    if (crazeAmount) c->Craze(*crazeAmount);
  }
}
