#pragma once
#include <string>
#include <vector>

#include "progression/SaveData.h"

struct Game;

/// What a save file's text turned out to hold.
enum class SaveTextKind {
  Record,        ///< a record of this version; unusable fields have taken the new-record value
  OtherVersion,  ///< an object without `version` or with another one: kept aside, then a new record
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

/// Writes `saveData` to the slot's file, replacing the whole file in one step. When it cannot be
/// written the record stays in memory, play goes on and the next save tries again; the first
/// failure says so in one line on stderr and sets `savesFailing` (the on-screen notice), the next
/// save that succeeds clears it ("progress is being saved again"). Does nothing while
/// `savesBlocked`.
void SaveGame(Game& g);
/// What became of the browser's write-back of the saved file to its own storage: a failure says
/// so in one line on stderr (once, until a write-back succeeds) and sets `storeFailing`, which
/// shows the same notice as a failed save; a success clears it ("progress is being saved again").
void StoreResult(Game& g, bool stored, const std::string& why);
/// Replaces `saveData` by a new record ("creating new game" on the console), its first gift due
/// six seconds from now on the wall clock, and saves it.
void NewSaveData(Game& g);
/// Fills `saveData` from the save file at start-up, or makes a new record: when there is no file,
/// when it holds another version, or when it cannot be used at all (not a regular file, larger
/// than the documents folder reads, unreadable, damaged). A file that is there is first kept aside
/// as "slot41.dat.bad" (or ".bad.2" and on when that is taken), with one console line; when it
/// cannot be kept aside the new record is not written over it for the whole run (`savesBlocked`,
/// one line on stderr). A record of this version with damaged fields is kept: the file as it was is
/// kept aside the same way first, one console line names the fields and the name it got, and the
/// record, those fields at their first-run values, is saved in its place (when it cannot be kept
/// aside, the record plays on unsaved). Removes temporary files that crashed saves left an hour or more ago. Then
/// shortens a gift wait of three hours or more to two hours ("exceeded max"). Keeps a copy of the
/// outcome in `saveDataLoaded`.
void LoadSaveData(Game& g);
