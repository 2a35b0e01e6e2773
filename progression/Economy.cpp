/*
 * Changes the coin balance, experience and character level in the save record, and derives from
 * the level what is unlocked. GiveMoney raises experience but not the level; TakeLevelUp, a
 * separate call, compares it with GetExpNeeded and moves the level on. Both save at once, while
 * SpendMoney leaves its change in memory until a later save.
 */
#include "progression/Economy.h"

#include <algorithm>
#include <cmath>

#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "progression/ProgressionState.h"
#include "progression/ProgressionTuning.h"
#include "progression/SaveFile.h"

namespace {
/// Items of an area that are unlocked one per level; the others are always offered.
constexpr int UnlockableItemsPerArea = ItemsPerArea - OpenItemsPerArea;
}  // namespace

double ExpForCoins(int area, int64_t amount) {
  return static_cast<double>(amount) * ExpMultiplierByLevel[static_cast<size_t>(std::clamp(area, 1, NumAreas) - 1)];
}

void GiveMoney(Game& g, int64_t amount, bool withExp) {
  // Counts stop at what the save file keeps exactly, so that what is saved loads back as it was.
  SaveData& s = Progression(g).saveData;
  // The amount is capped before the addition: with both terms at most 2^53 - 1, the sum cannot
  // overflow int64_t before the outer cap applies.
  s.coins = std::min(s.coins + std::min(amount, MaxSavedCount), MaxSavedCount);
  if (withExp) {
    s.exp = std::min(s.exp + ExpForCoins(g.CurrentLevel, amount), static_cast<double>(MaxSavedCount));
    if (g.entries.showExpPaid) g.entries.showExpPaid();
  }
  SaveGame(g);
}

void SpendMoney(Game& g, int64_t amount) { Progression(g).saveData.coins -= amount; }

bool CanAfford(const Game& g, int64_t cost) { return cost <= Progression(g).saveData.coins; }

double GetLevelT(const Game& g) { return Saturate(double(Progression(g).saveData.charlevel - 1) / double(MaxLevel - 1)); }

int GetExpNeeded(const Game& g) {
  return static_cast<int>(ExpNeeded0 + (ExpNeeded1 - ExpNeeded0) * std::pow(GetLevelT(g), ExpNeededPow));
}

int GetCurrentUnlockedLevel(const Game& g) { return (Progression(g).saveData.charlevel - 1) / LevelsPerArea + 1; }

std::optional<int> TakeLevelUp(Game& g) {
  SaveData& s = Progression(g).saveData;
  if (!(s.charlevel < MaxLevel && s.exp > GetExpNeeded(g))) return std::nullopt;
  s.exp = 0;
  // Read before the level rises: leaving level 1 takes entry 0.
  const int unlocked = Unlocks[static_cast<size_t>(s.charlevel - 1)];
  ++s.charlevel;
  SaveGame(g);
  return unlocked;
}

int GetNumUnlockedItemsForThisLevel(const Game& g, int area) {
  const int highest = GetCurrentUnlockedLevel(g);
  if (area > highest) return 0;
  // At level 7 the highest area is 6 / 4 + 1 = 2, and 7 - 1 - 4 = 2 of its items are unlocked.
  if (area == highest) return Progression(g).saveData.charlevel - 1 - LevelsPerArea * (highest - 1);
  return UnlockableItemsPerArea;
}
