#include "frame/Constants.h"

#include <gtest/gtest.h>

#include <set>

TEST(Catalogue, PricesFollowTheUnlockWalk) {
  const Catalogue cat(1);
  // In price order: every item's price and its place in the walk.
  const struct {
    int id, order, cost;
  } expected[] = {
      {prop_rock, 1, 100},       {prop_balloon, 2, 110},     {prop_beachBall, 3, 125},  {prop_nails, 4, 135},
      {prop_egg, 5, 145},        {prop_sodaCan, 6, 160},     {prop_grenade, 7, 170},    {prop_stuffedCat, 8, 180},
      {prop_paintBucket, 9, 195}, {prop_flowerpot, 10, 205}, {prop_anvil, 11, 220},     {prop_tv, 12, 230},
      {prop_bumper, 13, 240},    {prop_oil, 14, 255},        {prop_moletov, 15, 265},   {prop_propaneTank, 16, 275},
      {prop_tennisBalls, 17, 290}, {prop_bowlingBall, 18, 300},
  };
  for (const auto& e : expected) {
    const ShopItem& it = cat.Item(e.id);
    EXPECT_EQ(it.index, e.id);
    EXPECT_EQ(it.order, e.order) << it.name;
    EXPECT_EQ(it.cost, e.cost) << it.name;
  }
}

TEST(Catalogue, ItemsWithoutDamageTakeNoHealth) {
  const Catalogue cat(2.1);
  const std::set<int> harmless = {prop_paintBucket, prop_oil,        prop_nails,  prop_stuffedCat,
                                  prop_beachBall,   prop_bowlingBall, prop_bumper, prop_tennisBalls};
  for (const ShopItem& it : cat.ShopItems) {
    if (harmless.count(it.index)) {
      EXPECT_FALSE(it.hasDamage) << it.name;
      EXPECT_EQ(it.damage, 0) << it.name;
    } else {
      EXPECT_TRUE(it.hasDamage) << it.name;
      EXPECT_GT(it.damage, 0) << it.name;
    }
  }
  EXPECT_EQ(cat.Item(prop_stuffedCat).name, "Stuffed Cat");
  EXPECT_EQ(cat.Item(prop_rock).desc, "Very Cheap!\n(Must land on a car)");
}

TEST(Catalogue, UnlockSequenceAndAreaItems) {
  EXPECT_EQ(Unlocks[4 - 1], level_2);  // reaching character level 5 opens area 2
  EXPECT_EQ(Unlocks[16 - 1], level_5);
  // Each area after the first starts with the three items the area before it unlocks last.
  for (size_t a = 1; a < LevelItems.size(); ++a) {
    for (size_t p = 0; p < 3; ++p) EXPECT_EQ(LevelItems[a][p], LevelItems[a - 1][p + 3]);
  }
  // Every item and area 2 to 5 is unlocked exactly once, area 1's first three never.
  std::multiset<int> unlocked(Unlocks.begin(), Unlocks.end());
  for (int id = 1; id <= NumItems; ++id) {
    const bool fromStart = id == prop_rock || id == prop_balloon || id == prop_beachBall;
    EXPECT_EQ(unlocked.count(id), fromStart ? 0u : 1u) << id;
  }
  EXPECT_EQ(unlocked.count(level_1), 0u);
}
