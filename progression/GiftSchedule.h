#pragma once
#include <cstdint>

struct Game;

// The free coin gift's schedule on the wall clock, kept in the save record.

/// The wait before the next gift once `n` gifts have been taken: 12 minutes after the first,
/// growing to 2 hours from the seventh on.
int64_t DepositWait(int64_t n);
/// Takes the gift that is due: counts it, starts the next wait from now, pays 2000 to 3000 coins
/// (no experience) and saves. Returns the coins paid.
int64_t TakeFreeGift(Game& g);
