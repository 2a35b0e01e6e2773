#pragma once
#include <optional>

#include "frame/Actor.h"
#include "frame/Constants.h"

struct Game;
struct Box;
class Body;
class DisplayObject;
class Group;
class Sprite;

/// How hurt a car looks, from its share of health left: 80 %, 50 % and 25 % or less.
enum class CarLook { Whole, Dented, Crumpled, Wrecked };

/// "whole", "dented", "crumpled" or "wrecked".
const char* CarLookName(CarLook look);
/// The look of a car with `share` of its full health left (0 to 1).
CarLook CarLookAt(double share);

/// A car: a rectangular physics body driving along its lane, the target of everything thrown.
/// It holds its lane by pulling its velocity onto its heading every frame; once crazed it swerves
/// and is never retired for leaving the screen; it smokes below 40 % health and burns below 5 %.
/// Every one-time reaction (paint, cat, oil, nails, ignition) is guarded by its own flag.
class Car : public Actor {
 public:
  explicit Car(Game& game);

  Game& g;
  Group* group = nullptr;         ///< carries the body; in layerCars
  DisplayObject* clip = nullptr;  ///< the car's picture, first child of group
  int model = 1;                  ///< which of the CarModels pictures it is
  Sprite* damage = nullptr;       ///< this picture's dents, crumples and soot as health falls, second child
  Sprite* hitFlash = nullptr;     ///< the car's shape in white for a moment after a blow, third child
  DisplayObject* flame = nullptr; ///< fire, fourth child, hidden until the car burns
  DisplayObject* smoke = nullptr; ///< smoke, fifth child, hidden until health is below 40 %
  int hitFrames = 0;              ///< frames left of the hit's flash and swell
  CarLook look = CarLook::Whole;  ///< the stage of damage on show
  Sprite* debris = nullptr;       ///< the pop of bits thrown off at the latest stage; in layerCars
  int debrisFrame = 0;            ///< frames of that pop shown so far

  double maxHealth = CarHealth;
  double health = CarHealth;
  double craze = 0;  ///< accumulated fright; only ever grows
  double crazeTime = 0;
  double randomCrazeTime = 0;
  double ex = 0, ey = 0;  ///< half length and half width, content units
  double distTraveled = 0;
  double vx = 0, vy = 0, speed = 0;  ///< measured at the start of each Tick

  bool redPaint = false, cat = false, oiled = false, flatTires = false;
  double nextOilDist = 0;
  Group* oilLine1 = nullptr;
  Group* oilLine2 = nullptr;
  std::optional<double> tire1x_prev, tire1y_prev, tire2x_prev, tire2y_prev;

  Body* body() const;

  void Tick() override;
  BodyKind Kind() const override { return BodyKind::Car; }
  void OnCollision(double speed, Actor* other) override;
  void OnResetLevel() override;
  void Kill() override;

  /// Shows smoke below 40 % health and fire below 5 %, then keeps health from going below 0.
  void OnDamage();
  void TakeDamage(double amount);
  void ShowFlame();
  /// Once: catch fire, lose health, craze 2. A burning car is not ignited again.
  void Ignite(double amount);
  /// Adds fright; asks for a tire screech when the car is fast.
  void Craze(double amount);
  void RedPaint();
  void Cat();
  /// Once: the car loses its grip and lays two oil trails as it slides.
  void Oil();
  /// Once: flat tires, 80 health.
  void PopTires();
  /// Whether an axis-aligned box overlaps the car's turned rectangle.
  bool CheckAABB(const Box& box) const;
  /// Where the car's sounds are heard between the speakers (see PanAt).
  double Pan() const;

  /// The damage of a collision at s base units per second, by speed band alone.
  static double SpeedBandDamage(double s);
  /// The volume of the crash sound of two cars meeting at s base units per second (above 100).
  static double CrashVolume(double s);
  /// The volume of a car's tire screech at s base units per second (above ScreechSpeed).
  static double TireVolume(double s);

 private:
  /// Shows the stage of damage the health has come to, with its pop of debris when it is new.
  void ShowLook();
  /// The look, the pop's next frame, and the flash and swell of a blow.
  void ShowHurt();
  void Swerve(double turnRate);
  void PreventSideVel();
  void LayOilMarks();
};

/// Sends a car from (x, y), content units, heading in degrees, at speed content units per second.
Car* NewCar(Game& g, double x, double y, double heading, double speed);

/// An explosion at (x, y): a fire burst, and every car whose centre lies within radius (content
/// units, boundary included) takes the damage, is ignited and, if given, crazed. Returns how many
/// cars it reached.
int ExplodeWithDamage(Game& g, double x, double y, double damage, double radius,
                       std::optional<double> crazeAmount = std::nullopt);
