#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "progression/ProgressionTuning.h"

class Car;

// The repair bill's prices: what the damage to the cars on the road comes to.

/// What the nine damage categories come to over a list of cars, before the random additions:
/// each car scores in a category by the part of its damage above the category's threshold, scaled
/// so that a wrecked car scores the category's price; the sum is cut down to whole coins.
std::array<int64_t, NumResultCategories> PriceDamage(const std::vector<Car*>& cars);
