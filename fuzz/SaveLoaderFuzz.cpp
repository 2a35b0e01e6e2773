// Feeds any bytes to the save loader as the text of a save file. Whatever the bytes, loading must
// neither crash nor leak, and a record it keeps must be one the rest of the game can run on: within
// its ranges, read back unchanged once written, and safe for the rules that read it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "frame/Game.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Platform.h"
#include "progression/Economy.h"
#include "progression/GiftSchedule.h"
#include "progression/ProgressionState.h"
#include "progression/SaveFile.h"
#include "screens/NextDeposit.h"

namespace {
constexpr int64_t Now = 1700000000;

std::unique_ptr<Platform> platform;
std::unique_ptr<Game> game;

void Check(bool ok) { Expect(ok, "a kept record is one the game can run on"); }
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DeviceInfo device;
  const std::string scratch = ScratchFolder().string();
  platform = Platform::Headless(device, scratch, scratch);
  game = std::make_unique<Game>(*platform, 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  SaveData fresh;
  fresh.nextDeposit = Now + static_cast<int64_t>(SecondsForInitialNextDeposit);
  const DecodedSave d = DecodeSaveData(text, fresh);
  if (d.kind != SaveTextKind::Record) return 0;

  Check(SaveDataInRange(d.record));
  const DecodedSave again = DecodeSaveData(EncodeSaveData(d.record), fresh);
  Check(again.kind == SaveTextKind::Record && again.record == d.record && again.repaired.empty());

  // The rules that read the record.
  Game& g = *game;
  Progression(g).saveData = d.record;
  Check(GetExpNeeded(g) >= ExpNeeded0 && GetExpNeeded(g) <= ExpNeeded1);
  const int highest = GetCurrentUnlockedLevel(g);
  Check(highest >= 1 && highest <= 5);
  for (int area = 1; area <= 5; ++area) {
    const int n = GetNumUnlockedItemsForThisLevel(g, area);
    Check(n >= 0 && n <= 3);
  }
  if (Progression(g).saveData.charlevel < MaxLevel) Check(Unlocks[static_cast<size_t>(Progression(g).saveData.charlevel - 1)] > 0);
  Check(!DepositText(Progression(g).saveData.nextDeposit - Now).empty());
  Check(DepositWait(Progression(g).saveData.numTimesDeposited + 1) > 0);
  return 0;
}
