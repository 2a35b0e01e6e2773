#pragma once
#include <cstdint>
#include <optional>

#include "frame/Constants.h"

/// The save record: everything the game keeps between runs, and the keys of the JSON object in
/// the save file (besides these, the file holds `cart`, a list that is always empty). The values
/// here are those of a new record, except `nextDeposit`, which a new record takes from the wall
/// clock. progression/ loads, changes and writes it; it and the folders above it read it.
struct SaveData {
  int version = SaveFileVersion;
  int64_t coins = InitialCoins;
  int charlevel = 1;  ///< 1 to MaxLevel
  double exp = 0;     ///< within the current level; may hold a fraction
  int currDialog = 1; ///< the next story dialog, 1 to 14
  int64_t numTimesDeposited = 0;
  int64_t nextDeposit = 0;  ///< wall-clock seconds at which the next free gift is due
  std::optional<int64_t> best;  ///< the best results total, absent until the first new-best badge

  bool operator==(const SaveData&) const = default;
};
