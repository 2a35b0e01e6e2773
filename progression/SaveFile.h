#pragma once
#include <string>
#include <vector>

#include "frame/SaveData.h"

struct Game;

/// What a save file's text turned out to hold.
enum class SaveTextKind {
  Record,        ///< a record of this version; unusable fields have taken the new-record value
  OtherVersion,  ///< an object without `version` or with another one: replaced by a new record
  Unusable,      ///< empty, not JSON, or not a JSON object: nothing in it can be kept
};

/// The outcome of decoding a save file's text.
struct DecodedSave {
  SaveTextKind kind = SaveTextKind::Unusable;
  /// For a Record: the record, complete and within its ranges.
  SaveData record;
  /// For a Record: the keys whose value was missing or unusable and took the new-record value
  /// (`best` only when present but unusable: its new-record value is absence).
  std::vector<std::string> repaired;
};

/// "slot" followed by the slot number and ".dat": the save file's name in the documents folder.
std::string SlotFileName(int slot);
/// The full path of a slot's save file in the documents folder.
std::string GetSlotPath(const Game& g, int slot);

/// The JSON text of a record: one object with the record's fields and an empty `cart`.
std::string EncodeSaveData(const SaveData& record);
/// Decodes a save file's text. Pure and total: any text at all gives a result. A field that is
/// missing, of the wrong kind, not finite, negative, fractional where it must be whole, beyond its
/// range (`charlevel` 1 to 20, `currDialog` 1 to 14) or absurdly large takes its value from
/// `fresh`, the new record; the other fields are kept.
DecodedSave DecodeSaveData(const std::string& text, const SaveData& fresh);
/// Whether every field of a record lies within its range: what the game relies on once loading
/// has ended.
bool SaveDataInRange(const SaveData& record);

/// Writes `saveData` to the slot's file, replacing the whole file in one step. When the folder
/// cannot be written the save is skipped silently: the record stays in memory and the next save
/// tries again.
void SaveGame(Game& g);
/// Replaces `saveData` by a new record ("creating new game" on the console), its first gift due
/// six seconds from now on the wall clock, and saves it.
void NewSaveData(Game& g);
/// Fills `saveData` from the save file at start-up, or makes a new record: when there is no file,
/// when it holds another version, or when it cannot be used at all (kept aside first as
/// "slot41.dat.bad", with one console line). Then shortens a gift wait of three hours or more to
/// two hours ("exceeded max"). Keeps a copy of the outcome in `saveDataLoaded`.
void LoadSaveData(Game& g);
