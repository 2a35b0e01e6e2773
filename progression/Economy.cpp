#include "progression/Economy.h"

#include <algorithm>
#include <cmath>

#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "progression/ProgressionTuning.h"
#include "progression/SaveFile.h"
#include "progression/ProgressionState.h"

namespace {
/// Items of an area that are unlocked one per level; the others are always offered.
constexpr int UnlockableItemsPerArea = ItemsPerArea - OpenItemsPerArea;
}  // namespace

double ExpForCoins(int area, int64_t amount) {
  return static_cast<double>(amount) * ExpMultiplierByLevel[static_cast<size_t>(std::clamp(area, 1, NumAreas) - 1)];
}

void GiveMoney(Game& g, int64_t amount, bool withExp) {
  // Counts stop at what the save file keeps exactly, so that what is saved loads back as it was.
  g.saveData.coins = std::min(g.saveData.coins + std::min(amount, MaxSavedCount), MaxSavedCount);
  if (withExp) {
    g.saveData.exp = std::min(g.saveData.exp + ExpForCoins(g.CurrentLevel, amount), static_cast<double>(MaxSavedCount));
    if (ExpMeter* meter = Progression(g).meter.get()) meter->ShowExpPaid();
  }
  SaveGame(g);
}

void SpendMoney(Game& g, int64_t amount) { g.saveData.coins -= amount; }

bool CanAfford(const Game& g, int64_t cost) { return cost <= g.saveData.coins; }

double GetLevelT(const Game& g) { return Saturate(double(g.saveData.charlevel - 1) / double(MaxLevel - 1)); }

int GetExpNeeded(const Game& g) {
  return static_cast<int>(ExpNeeded0 + (ExpNeeded1 - ExpNeeded0) * std::pow(GetLevelT(g), ExpNeededPow));
}

int GetCurrentUnlockedLevel(const Game& g) { return (g.saveData.charlevel - 1) / LevelsPerArea + 1; }

std::optional<int> TakeLevelUp(Game& g) {
  SaveData& s = g.saveData;
  if (!(s.charlevel < MaxLevel && s.exp > GetExpNeeded(g))) return std::nullopt;
  s.exp = 0;
  const int unlocked = Unlocks[static_cast<size_t>(s.charlevel - 1)];
  ++s.charlevel;
  SaveGame(g);
  return unlocked;
}

int GetNumUnlockedItemsForThisLevel(const Game& g, int area) {
  const int highest = GetCurrentUnlockedLevel(g);
  if (area > highest) return 0;
  if (area == highest) return g.saveData.charlevel - 1 - LevelsPerArea * (highest - 1);
  return UnlockableItemsPerArea;
}
