/*
 * Writes the current and start-up save records and the state of saving into a JSON dump.
 */
#include "progression/ProgressionDump.h"

#include "frame/Game.h"
#include "platform/JsonValue.h"
#include "progression/ProgressionState.h"
#include "progression/SaveFile.h"

namespace {
JsonValue Record(const SaveData& s) {
  JsonValue out;
  std::string error;
  // Going through the save file's own encoding gives the dump the same keys, with best left out
  // while it is absent.
  JsonValue::Parse(EncodeSaveData(s), out, error);
  return out;
}
}  // namespace

void DumpProgression(const Game& g, JsonValue& s) {
  s.Set("saveData", Record(Progression(g).saveData));
  s.Set("saveDataLoaded", Record(Progression(g).saveDataLoaded));
  JsonValue saves = JsonValue::Object();
  saves.Set("failing", Progression(g).savesFailing || Progression(g).storeFailing);
  saves.Set("blocked", Progression(g).savesBlocked);
  s.Set("saves", saves);
}
