#pragma once
#include <cstdint>
#include <optional>

struct Game;

// The economy's rules over the save record: the coin balance, the experience within a level, the
// character level and what it unlocks.

/// Adds whole coins to the balance and saves the record (even for 0). With experience, also adds
/// the amount times the area's experience multiplier and has the progress meter pulse and show it.
void GiveMoney(Game& g, int64_t amount, bool withExp = false);
/// Takes coins off the balance; neither checks the balance (ask CanAfford first) nor saves.
void SpendMoney(Game& g, int64_t amount);
/// Whether the balance covers a cost.
bool CanAfford(const Game& g, int64_t cost);
/// The experience a row of `amount` coins earns in an area (1 to 5): 0.7, 0.8, 0.9, 1, 1 times it.
double ExpForCoins(int area, int64_t amount);

/// How far the character level is along the way from 1 to 20, 0 to 1.
double GetLevelT(const Game& g);
/// The experience the current level requires: 20 at level 1, rising with the square of the way to
/// 7000 at level 20, cut to a whole number.
int GetExpNeeded(const Game& g);
/// The highest area that may be played: one more every four levels, 1 to 5.
int GetCurrentUnlockedLevel(const Game& g);
/// The level-up: once the experience is strictly above the requirement (and below the last
/// level), experience restarts at 0, the level rises by one and the record is saved; returns what
/// the level being left unlocks (an entry of Unlocks: an item's id, or an area's), else nothing.
/// Experience beyond the requirement is dropped: one check raises one level at the most.
std::optional<int> TakeLevelUp(Game& g);
/// How many of an area's last three items are unlocked (0 to 3): all in the areas before the
/// highest playable one, one per level in that one, none beyond.
int GetNumUnlockedItemsForThisLevel(const Game& g, int area);
