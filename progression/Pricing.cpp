/*
 * Prices damage by category, summing the cars' shares as fractions and rounding down once per
 * category, so that small shares from several cars can add up to a coin.
 */
#include "progression/Pricing.h"

#include <cmath>

#include "frame/Constants.h"
#include "frame/MathUtil.h"
#include "progression/ProgressionTuning.h"
#include "traffic/Car.h"

std::array<int64_t, NumResultCategories> PriceDamage(const std::vector<Car*>& cars) {
  std::array<int64_t, NumResultCategories> amounts{};
  for (size_t i = 0; i < amounts.size(); ++i) {
    const ResultCategory& k = ResultCategories[i];
    double sum = 0;
    for (const Car* c : cars) {
      const double d = 1 - Saturate(c->health / c->maxHealth);
      // Damage 0.75 in a category with threshold 0.5 and cost 30 adds 0.25 / 0.5 * 30 = 15.
      if (d - k.minDamage > 0) sum += (d - k.minDamage) / (1 - k.minDamage) * k.cost;
    }
    amounts[i] = static_cast<int64_t>(std::floor(sum));
  }
  return amounts;
}
