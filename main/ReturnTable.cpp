/*
 * Picks, from measured rounds, the affordable set whose mean repair bill most exceeds its cost at
 * the caller's prices.
 */
#include "main/ReturnTable.h"

#include <algorithm>
#include <cmath>

int RoundReturn::Count() const {
  return static_cast<int>(std::count_if(kinds.begin(), kinds.end(), [](int k) { return k != 0; }));
}

int ReturnTable::MeasuredPrice(int kind, const std::vector<RoundReturn>& rows) {
  for (const RoundReturn& row : rows) {
    const int n = row.Count();
    // Only a row made of this kind alone matches, and the first one answers: two of kind 6 for 270
    // give 135.
    if (n > 0 && std::count(row.kinds.begin(), row.kinds.end(), kind) == n)
      return static_cast<int>(std::lround(row.spent / n));
  }
  return -1;
}

int ReturnTable::Cost(const RoundReturn& row, const PriceOf& price) {
  int cost = 0;
  for (int k : row.kinds) {
    if (k == 0) continue;
    const int p = price(k);
    // One unknown price voids the whole row, as a partial sum would make it look cheap.
    if (p < 0) return -1;
    cost += p;
  }
  return cost;
}

const RoundReturn* ReturnTable::Best(int area, const std::vector<int>& open, int coins, const PriceOf& price,
                                     const std::vector<RoundReturn>& rows) {
  const RoundReturn* best = nullptr;
  double bestGain = 0;
  for (const RoundReturn& row : rows) {
    if (row.area != area || row.rounds <= 0) continue;
    const bool offered = std::all_of(row.kinds.begin(), row.kinds.end(), [&](int k) {
      return k == 0 || std::find(open.begin(), open.end(), k) != open.end();
    });
    if (!offered) continue;
    const int cost = Cost(row, price);
    if (cost < 0 || cost > coins) continue;
    const double gain = row.bill - cost;
    // The first affordable row is taken even at a loss (153.2 - 200 = -46.8); on a tie the earlier
    // row stays.
    if (!best || gain > bestGain) {
      best = &row;
      bestGain = gain;
    }
  }
  return best;
}
