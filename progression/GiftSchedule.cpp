/*
 * Pays the free coin gift and sets when the next one is due, the wait picked by the number of
 * gifts taken.
 */
#include "progression/GiftSchedule.h"

#include <algorithm>

#include "frame/Game.h"
#include "frame/MathUtil.h"
#include "platform/WallClock.h"
#include "progression/Economy.h"
#include "progression/ProgressionState.h"
#include "progression/ProgressionTuning.h"
#include "progression/SaveFile.h"

int64_t DepositWait(int64_t n) {
  // A count outside the table, 0 included, gets the full wait.
  const double factor = n >= 1 && n <= static_cast<int64_t>(TimeDelayForNextDeposit.size())
                            ? TimeDelayForNextDeposit[static_cast<size_t>(n - 1)]
                            : 1.0;
  return static_cast<int64_t>(SecondsForNextDeposit * factor);
}

int64_t TakeFreeGift(Game& g) {
  SaveData& s = Progression(g).saveData;
  s.numTimesDeposited = std::min(s.numTimesDeposited + 1, MaxSavedCount);
  // Set before GiveMoney, whose save then holds the count, the wait and the coins together.
  s.nextDeposit = g.clock.Now() + DepositWait(s.numTimesDeposited);
  const int64_t gift = RandomInt(g.rng, MinGiveMoney, MaxGiveMoney);
  GiveMoney(g, gift);
  SaveGame(g);
  return gift;
}
