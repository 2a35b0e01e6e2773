/*
 * Holds the table of throwable objects and turns it into the shop's catalogue. Rows are found by
 * position, id minus 1, and a compile-time check keeps the table in that order. The catalogue is
 * filled in two passes: the first copies every row and scales its radius, the second walks the
 * areas' offers to number and price the items.
 */
#include "frame/Constants.h"

#include <cmath>

#include "frame/MathUtil.h"

namespace {
// A field left out keeps its default from ItemDef, so a row without .damage has -1, which means
// the object takes no health.
constexpr ItemDef ItemDefs[NumItems] = {
    {.id = prop_rock, .key = "rock", .name = "Rock", .damage = 100, .crazeHit = 1,
     .desc = "Very Cheap!\n(Must land on a car)"},
    {.id = prop_flowerpot, .key = "flowerpot", .name = "Flower Pot", .damage = 150, .crazeHit = 1,
     .desc = "Does a lot of damage!\n(Must land on a car)"},
    {.id = prop_egg, .key = "egg", .name = "Egg", .damage = 100, .crazeHit = 1,
     .desc = "Cheap!\n(Must land on a car)"},
    {.id = prop_paintBucket, .key = "paintBucket", .name = "Paint Bucket", .crazeAmb = 0.25,
     .desc = "Looks like blood! Cars\nswerve to avoid it!"},
    {.id = prop_oil, .key = "oil", .name = "Oil Container",
     .desc = "Splatters a puddle of\noil on the road, causing\ncars to lose traction!"},
    {.id = prop_nails, .key = "nails", .name = "Board of Nails",
     .desc = "Punctures tires, causing\ncars to stop quickly!"},
    {.id = prop_stuffedCat, .key = "stuffedCat", .name = "Stuffed Cat", .crazeAmb = 0.25, .crazeHit = 2,
     .desc = "It looks so real! Cars\nswerve quickly to avoid\nrunning over it. Meow!"},
    {.id = prop_beachBall, .key = "beachBall", .name = "Beach Ball", .crazeHit = 0.5,
     .desc = "Bounces around\neverywhere! Spooks\ndrivers!"},
    {.id = prop_anvil, .key = "anvil", .name = "Anvil", .damage = 150, .crazeHit = 1,
     .desc = "So heavy that it can\nstop a vehicle almost\ninstantly!"},
    {.id = prop_moletov, .key = "moletov", .name = "Molotov", .damage = 50,
     .desc = "Explodes into a burst\nof flames!"},
    {.id = prop_propaneTank, .key = "propaneTank", .name = "Propane Tank", .damage = 15, .radius = 50,
     .desc = "Explodes instantly!"},
    {.id = prop_grenade, .key = "grenade", .name = "Grenade", .damage = 15, .radius = 50,
     .desc = "Bounces off cars until\nit explodes!"},
    {.id = prop_bowlingBall, .key = "bowlingBall", .name = "Bowling Ball", .crazeHit = 1,
     .desc = "Very heavy and bounces\noff cars, inflicting a lot\nof damage."},
    {.id = prop_balloon, .key = "balloon", .name = "Water Balloon", .damage = 100, .crazeHit = 2,
     .desc = "Cheap! Spooks nearby\ndrivers!"},
    {.id = prop_sodaCan, .key = "sodaCan", .name = "Can of Soda", .damage = 100, .crazeHit = 2,
     .desc = "Cheap!\n(Must land on a car)"},
    {.id = prop_tv, .key = "tv", .name = "Television", .damage = 100, .crazeHit = 2,
     .desc = "Very heavy!"},
    {.id = prop_bumper, .key = "bumper", .name = "Large Bumper", .crazeHit = 0.5,
     .desc = "Large stationary pinball\nbumper that causes cars\nto bounce around!"},
    {.id = prop_tennisBalls, .key = "tennisBalls", .name = "Tennis Balls", .crazeHit = 0.5,
     .desc = "Four tennis balls that\nbounce off cars in traffic!"},
};

constexpr bool RowsInIdOrder() {
  for (int i = 0; i < NumItems; ++i) {
    if (ItemDefs[i].id != i + 1) return false;
  }
  return true;
}
static_assert(RowsInIdOrder(), "the item rows are looked up by id: row n is item n");
}  // namespace

// Nothing checks the id here, so it must already be 1 to NumItems.
const ItemDef& ItemDefOf(int id) { return ItemDefs[id - 1]; }

Catalogue::Catalogue(double hdmod) {
  ShopItems.resize(NumItems);
  for (int i = 0; i < NumItems; ++i) {
    const ItemDef& r = ItemDefs[i];
    ShopItem& it = ShopItems[static_cast<size_t>(i)];
    it.index = i + 1;
    it.name = r.name;
    it.desc = r.desc;
    // The sign carries the meaning: -1 becomes hasDamage false with damage 0, so code that reads
    // damage alone gets no negative number.
    it.hasDamage = r.damage >= 0;
    it.damage = r.damage >= 0 ? r.damage : 0;
    it.radius = r.radius * hdmod;
    it.crazeAmb = r.crazeAmb;
    it.crazeHit = r.crazeHit;
  }
  // Prices rise along the unlock walk: all six items of area 1, then the three new ones of each
  // later area, from MinCost to MaxCost in steps rounded to multiples of 5.
  int k = 1;
  for (int a = 1; a <= NumAreas; ++a) {
    // Later areas start at p = 4, because their first three objects repeat the previous area's
    // last three and already have a price. That gives 6 + 4 * 3 = 18 steps, one for each item.
    for (int p = (a == 1 ? 1 : OpenItemsPerArea + 1); p <= ItemsPerArea; ++p) {
      ShopItem& it = ShopItems[static_cast<size_t>(LevelItems[static_cast<size_t>(a - 1)][static_cast<size_t>(p - 1)] - 1)];
      it.order = k;
      // The share runs from 0 at k = 1 to 1 at k = 18; dividing by a double keeps its fraction.
      // For k = 2 the price starts as 100 + 200 / 17 = 111.8, a fifth of that is 22.4, which
      // rounds to 22, so the item costs 110.
      it.cost = 5 * static_cast<int>(std::lround(Lerp(MinCost, MaxCost, (k - 1) / double(NumItems - 1)) / 5));
      ++k;
    }
  }
  OilLineDist = 16 * hdmod;
}
