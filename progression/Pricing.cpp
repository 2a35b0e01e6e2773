#include "progression/Pricing.h"

#include <cmath>

#include "frame/Constants.h"
#include "frame/MathUtil.h"
#include "traffic/Car.h"

std::array<int64_t, 9> PriceDamage(const std::vector<Car*>& cars) {
  std::array<int64_t, 9> amounts{};
  for (size_t i = 0; i < amounts.size(); ++i) {
    double sum = 0;
    for (const Car* c : cars) {
      const double d = 1 - Saturate(c->health / c->maxHealth);
      if (d - MinDamage[i] > 0) sum += (d - MinDamage[i]) / (1 - MinDamage[i]) * ResultCosts[i];
    }
    amounts[i] = static_cast<int64_t>(std::floor(sum));
  }
  return amounts;
}
