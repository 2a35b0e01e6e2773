#include "frame/Constants.h"

#include <cmath>

#include "frame/MathUtil.h"

namespace {
struct Row {
  const char* name;
  double damage;  // < 0: none
  double radius;  // base units, 0: none
  double crazeAmb, crazeHit;
  const char* desc;
};

const Row ItemRows[NumItems] = {
    {"Rock", 100, 0, 0, 1, "Very Cheap!\n(Must land on a car)"},
    {"Flower Pot", 150, 0, 0, 1, "Does a lot of damage!\n(Must land on a car)"},
    {"Egg", 100, 0, 0, 1, "Cheap!\n(Must land on a car)"},
    {"Paint Bucket", -1, 0, 0.25, 0, "Looks like blood! Cars\nswerve to avoid it!"},
    {"Oil Container", -1, 0, 0, 0, "Splatters a puddle of\noil on the road, causing\ncars to lose traction!"},
    {"Board of Nails", -1, 0, 0, 0, "Punctures tires, causing\ncars to stop quickly!"},
    {"Stuffed Cat", -1, 0, 0.25, 2, "It looks so real! Cars\nswerve quickly to avoid\nrunning over it. Meow!"},
    {"Beach Ball", -1, 0, 0, 0.5, "Bounces around\neverywhere! Spooks\ndrivers!"},
    {"Anvil", 150, 0, 0, 1, "So heavy that it can\nstop a vehicle almost\ninstantly!"},
    {"Molotov", 50, 0, 0, 0, "Explodes into a burst\nof flames!"},
    {"Propane Tank", 15, 50, 0, 0, "Explodes instantly!"},
    {"Grenade", 15, 50, 0, 0, "Bounces off cars until\nit explodes!"},
    {"Bowling Ball", -1, 0, 0, 1, "Very heavy and bounces\noff cars, inflicting a lot\nof damage."},
    {"Water Balloon", 100, 0, 0, 2, "Cheap! Spooks nearby\ndrivers!"},
    {"Can of Soda", 100, 0, 0, 2, "Cheap!\n(Must land on a car)"},
    {"Television", 100, 0, 0, 2, "Very heavy!"},
    {"Large Bumper", -1, 0, 0, 0.5, "Large stationary pinball\nbumper that causes cars\nto bounce around!"},
    {"Tennis Balls", -1, 0, 0, 0.5, "Four tennis balls that\nbounce off cars in traffic!"},
};
}  // namespace

Catalogue::Catalogue(double hdmod) {
  ShopItems.resize(NumItems);
  for (int i = 0; i < NumItems; ++i) {
    const Row& r = ItemRows[i];
    ShopItem& it = ShopItems[static_cast<size_t>(i)];
    it.index = i + 1;
    it.name = r.name;
    it.desc = r.desc;
    it.hasDamage = r.damage >= 0;
    it.damage = r.damage >= 0 ? r.damage : 0;
    it.radius = r.radius * hdmod;
    it.crazeAmb = r.crazeAmb;
    it.crazeHit = r.crazeHit;
  }
  // Prices rise along the unlock walk: all six items of area 1, then the three new ones of each
  // later area, from MinCost to MaxCost in steps rounded to multiples of 5.
  int k = 1;
  for (int a = 1; a <= 5; ++a) {
    for (int p = (a == 1 ? 1 : 4); p <= 6; ++p) {
      ShopItem& it = ShopItems[static_cast<size_t>(LevelItems[static_cast<size_t>(a - 1)][static_cast<size_t>(p - 1)] - 1)];
      it.order = k;
      it.cost = 5 * static_cast<int>(std::lround(Lerp(MinCost, MaxCost, (k - 1) / 17.0) / 5));
      ++k;
    }
  }
  OilLineDist = 16 * hdmod;
}
