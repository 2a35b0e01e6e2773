// The skilled player's choice of what to buy, from the table of measured returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "frame/Constants.h"
#include "main/ReturnTable.h"

namespace {
// Each row holds an area, the kinds bought, what the set cost, what it brought back and the rounds
// measured. The costs agree with Prices: nails and balloon are 135 + 110 = 245. Two rows are
// decoys with larger gains, 580 for the unplayed cans and 1585 in area 2, so a choice by gain
// alone would show up.
const std::vector<RoundReturn> Rows = {
    {1, {prop_rock, prop_rock}, 200, 150, 10},        // loses 50
    {1, {prop_nails, prop_balloon}, 245, 410, 10},    // gains 165
    {1, {prop_nails, prop_nails}, 270, 420, 10},      // gains 150
    {1, {prop_sodaCan, prop_sodaCan}, 320, 900, 0},   // never played: no measure
    {2, {prop_nails, prop_nails, prop_egg}, 415, 2000, 10},  // another area
};
const std::map<int, int> Prices = {{prop_rock, 100}, {prop_balloon, 110}, {prop_nails, 135}, {prop_sodaCan, 160},
                                   {prop_egg, 145}};
// Gives -1 for a kind without a price, the same mark the unknown-price test uses for the balloon.
int Price(int kind) {
  const auto p = Prices.find(kind);
  return p == Prices.end() ? -1 : p->second;
}
}  // namespace

TEST(ReturnTable, TheSetThatPaysBestAmongWhatTheShopOffersAndTheCoinsAllow) {
  struct Case {
    const char* what;
    std::vector<int> open;
    int coins;
    int firstKind;  ///< 0: none
  };
  // The purses sit just below a set's cost: 240 misses the 245 set but buys rocks at 200, and 199
  // misses even those. Rocks are still chosen at a loss of 50 when no other measured set fits.
  const std::vector<Case> cases = {
      {"all open, rich: the best gain", {prop_rock, prop_balloon, prop_nails, prop_sodaCan}, 5000, prop_nails},
      {"the balloon not offered: the next best", {prop_rock, prop_nails}, 5000, prop_nails},
      {"nails not yet open: the only measured set", {prop_rock, prop_balloon}, 5000, prop_rock},
      {"coins for rocks only", {prop_rock, prop_balloon, prop_nails}, 240, prop_rock},
      {"too poor for any", {prop_rock, prop_balloon, prop_nails}, 199, 0},
  };
  for (const Case& c : cases) {
    const RoundReturn* row = ReturnTable::Best(1, c.open, c.coins, Price, Rows);
    if (c.firstKind == 0) {
      EXPECT_EQ(row, nullptr) << c.what;
      // A null row ends the case here, since the checks below dereference it.
      continue;
    }
    ASSERT_NE(row, nullptr) << c.what;
    EXPECT_EQ(row->area, 1) << c.what;
    EXPECT_EQ(row->kinds[0], c.firstKind) << c.what;
    EXPECT_LE(ReturnTable::Cost(*row, Price), c.coins) << c.what;
  }
  // The nails-and-balloon set is the one of the three gains.
  EXPECT_EQ(ReturnTable::Best(1, {prop_rock, prop_balloon, prop_nails}, 5000, Price, Rows)->kinds[1], prop_balloon);
}

TEST(ReturnTable, ThePriceAKindWasMeasuredAtComesFromItsRowsAlone) {
  EXPECT_EQ(ReturnTable::MeasuredPrice(prop_rock, Rows), 100);
  // Rounds do not matter here: the unplayed row still gives 320 / 2 = 160.
  EXPECT_EQ(ReturnTable::MeasuredPrice(prop_sodaCan, Rows), 160);
  EXPECT_EQ(ReturnTable::MeasuredPrice(prop_balloon, Rows), -1) << "only measured beside the nails";
}

TEST(ReturnTable, AKindWhosePriceIsUnknownIsNotBought) {
  // Without the 165 gain of nails and balloon, two nails at 150 come next.
  const auto noBalloon = [](int kind) { return kind == prop_balloon ? -1 : Price(kind); };
  const RoundReturn* row = ReturnTable::Best(1, {prop_rock, prop_balloon, prop_nails}, 5000, noBalloon, Rows);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->kinds[1], prop_nails);
}

TEST(ReturnTable, TheMeasuredTableCoversEveryAreaWithItsOwnKinds) {
  for (int area = 1; area <= NumAreas; ++area) {
    // Areas count from 1 but LevelItems from 0.
    const auto& offered = LevelItems[static_cast<size_t>(area - 1)];
    int rows = 0;
    for (const RoundReturn& r : ReturnTable::Rows()) {
      if (r.area != area) continue;
      ++rows;
      EXPECT_GT(r.rounds, 0);
      for (int k : r.kinds) {
        // A kind of 0 stands for no object, so it is not looked up in the shop.
        if (k == 0) continue;
        EXPECT_NE(std::find(offered.begin(), offered.end(), k), offered.end()) << area << " " << k;
      }
    }
    // Without this count, an area with no rows would pass unchecked.
    EXPECT_GT(rows, 0) << "area " << area;
  }
}
