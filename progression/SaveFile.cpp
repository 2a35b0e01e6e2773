#include "progression/SaveFile.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "frame/Game.h"
#include "platform/DocumentsFolder.h"
#include "platform/JsonValue.h"
#include "platform/Log.h"
#include "platform/WallClock.h"
#include "progression/ProgressionState.h"
#include "progression/ProgressionTuning.h"

namespace {
/// One numeric field of the record: its key, the values it may take and how it is read and set.
struct SaveField {
  const char* key;
  double lo, hi;
  bool whole;
  bool optional;  ///< may be absent (`best`)
  bool (*present)(const SaveData&);
  double (*get)(const SaveData&);
  void (*set)(SaveData&, double);
  void (*clear)(SaveData&);
};

constexpr double SavedCount = static_cast<double>(MaxSavedCount);

// `version` is not in the table: it decides whether the record is read at all.
const SaveField SaveFields[] = {
    {"coins", 0, SavedCount, true, false, nullptr, [](const SaveData& s) { return double(s.coins); },
     [](SaveData& s, double v) { s.coins = static_cast<int64_t>(v); }, nullptr},
    {"charlevel", 1, MaxLevel, true, false, nullptr, [](const SaveData& s) { return double(s.charlevel); },
     [](SaveData& s, double v) { s.charlevel = static_cast<int>(v); }, nullptr},
    {"exp", 0, SavedCount, false, false, nullptr, [](const SaveData& s) { return s.exp; },
     [](SaveData& s, double v) { s.exp = v; }, nullptr},
    {"currDialog", 1, MaxCurrDialog, true, false, nullptr, [](const SaveData& s) { return double(s.currDialog); },
     [](SaveData& s, double v) { s.currDialog = static_cast<int>(v); }, nullptr},
    {"numTimesDeposited", 0, SavedCount, true, false, nullptr,
     [](const SaveData& s) { return double(s.numTimesDeposited); },
     [](SaveData& s, double v) { s.numTimesDeposited = static_cast<int64_t>(v); }, nullptr},
    {"nextDeposit", 0, MaxSavedTime, true, false, nullptr, [](const SaveData& s) { return double(s.nextDeposit); },
     [](SaveData& s, double v) { s.nextDeposit = static_cast<int64_t>(v); }, nullptr},
    {"best", 0, SavedCount, true, true, [](const SaveData& s) { return s.best.has_value(); },
     [](const SaveData& s) { return double(s.best.value_or(0)); },
     [](SaveData& s, double v) { s.best = static_cast<int64_t>(v); }, [](SaveData& s) { s.best.reset(); }},
};

bool Usable(const SaveField& f, const JsonValue& v) {
  if (!v.IsNumber()) return false;
  const double d = v.AsNumber();
  return std::isfinite(d) && d >= f.lo && d <= f.hi && (!f.whole || d == std::floor(d));
}

/// Readies a save file's text for the JSON reader. Every number too large for a double is written
/// as one merely absurd: the reader refuses such numbers, and with them the whole file, when only
/// their field is damaged. False for text nested deeper than any record is: the reader would
/// recurse once per level, and a damaged file could take the whole stack.
bool TameSaveText(const std::string& text, std::string& out) {
  out.clear();
  out.reserve(text.size());
  bool inString = false;
  int depth = 0;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (inString) {
      out += c;
      if (c == '\\' && i + 1 < text.size()) {
        out += text[++i];
      } else if (c == '"') {
        inString = false;
      }
      ++i;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      size_t end = i;
      while (end < text.size() && text[end] != '\0' && std::strchr("0123456789+-.eE", text[end])) ++end;
      const std::string number = text.substr(i, end - i);
      char* stop = nullptr;
      const double v = std::strtod(number.c_str(), &stop);
      const bool whole = stop == number.c_str() + number.size();
      out += whole && std::isinf(v) ? (v < 0 ? "-1e308" : "1e308") : number;
      i = end;
    } else {
      if (c == '"') inString = true;
      if ((c == '[' || c == '{') && ++depth > MaxSaveNesting) return false;
      if (c == ']' || c == '}') --depth;
      out += c;
      ++i;
    }
  }
  return true;
}

/// The new record: the values of a first run, the first gift due shortly.
SaveData NewRecord(const Game& g) {
  SaveData s;
  s.nextDeposit = g.clock.Now() + static_cast<int64_t>(SecondsForInitialNextDeposit);
  return s;
}

/// Renames a save file that cannot be used as it is, so that a new or repaired record does not
/// destroy it: to "slot41.dat.bad", or when that name is taken (an earlier damaged file),
/// "slot41.dat.bad.2" and on, never over anything. The name it got, or empty when it cannot be set
/// aside.
std::string KeepAside(Game& g, const std::string& name) {
  for (int n = 1; n <= MaxSavesKeptAside; ++n) {
    const std::string aside = name + DamagedSaveSuffix + (n == 1 ? std::string() : "." + std::to_string(n));
    switch (g.docs.RenameAside(name, aside)) {
      case DocumentsFolder::AsideResult::Done: return aside;
      case DocumentsFolder::AsideResult::Taken: continue;
      case DocumentsFolder::AsideResult::Failed: return {};
    }
  }
  return {};
}

/// Sets a save file that cannot be used aside and starts a new game; when it cannot be set aside,
/// the new game starts all the same but is never saved over it.
void ReplaceUnusable(Game& g, const std::string& name, const std::string& what) {
  if (const std::string aside = KeepAside(g, name); !aside.empty()) {
    ConsoleLine(what + " kept as " + aside);
    NewSaveData(g);
    return;
  }
  ErrorLine("zibb: " + what + " " + name + " cannot be kept aside; progress is not being saved over it");
  Progression(g).savesBlocked = true;
  ConsoleLine("creating new game");
  Progression(g).saveData = NewRecord(g);
}

/// A record of this version with damaged fields, already repaired in `saveData`: the file as it
/// was is kept aside first, then the repaired record is saved in its place. When it cannot be set
/// aside, play goes on with the repaired record but it is never saved over the original.
void KeepAsideRepaired(Game& g, const std::string& name, const std::vector<std::string>& fields) {
  std::string what = fields.size() == 1 ? "damaged save field " : "damaged save fields ";
  for (size_t i = 0; i < fields.size(); ++i) what += (i ? ", " : "") + fields[i];
  what += fields.size() == 1 ? " takes its first-run value" : " take their first-run values";
  if (const std::string aside = KeepAside(g, name); !aside.empty()) {
    ConsoleLine(what + "; the original kept as " + aside);
    SaveGame(g);
    return;
  }
  ErrorLine("zibb: " + what + "; the original " + name +
            " cannot be kept aside; progress is not being saved over it");
  Progression(g).savesBlocked = true;
}

/// Shortens a gift wait of three whole hours or more, as left by a clock that was set back.
void ClampDeposit(Game& g) {
  const int64_t now = g.clock.Now();
  const int64_t wait = Progression(g).saveData.nextDeposit - now;
  if (wait > 0 && wait / SecondsPerHour > static_cast<int64_t>(HoursForNextDeposit)) {
    ConsoleLine("exceeded max");
    Progression(g).saveData.nextDeposit = now + static_cast<int64_t>(SecondsForNextDeposit);
    SaveGame(g);
  }
}
}  // namespace

std::string SlotFileName(int slot) { return "slot" + std::to_string(slot) + ".dat"; }

std::string GetSlotPath(const Game& g, int slot) { return g.docs.PathOf(SlotFileName(slot)); }

std::string EncodeSaveData(const SaveData& record) {
  JsonValue o = JsonValue::Object();
  o.Set("version", record.version);
  o.Set("cart", JsonValue::Array());
  for (const SaveField& f : SaveFields) {
    if (f.present && !f.present(record)) continue;
    o.Set(f.key, f.get(record));
  }
  return o.Dump();
}

DecodedSave DecodeSaveData(const std::string& text, const SaveData& fresh) {
  DecodedSave out;
  JsonValue root;
  std::string error;
  std::string tamed;
  if (!TameSaveText(text, tamed) || !JsonValue::Parse(tamed, root, error) || !root.IsObject()) return out;
  const JsonValue& version = root["version"];
  if (!version.IsNumber() || version.AsNumber() != SaveFileVersion) {
    out.kind = SaveTextKind::OtherVersion;
    return out;
  }
  out.kind = SaveTextKind::Record;
  out.record = fresh;
  for (const SaveField& f : SaveFields) {
    const JsonValue& v = root[f.key];
    if (Usable(f, v)) {
      f.set(out.record, v.AsNumber());
    } else if (!(f.optional && !root.Has(f.key))) {
      if (f.clear) f.clear(out.record);
      out.repaired.push_back(f.key);
    }
  }
  return out;
}

bool SaveDataInRange(const SaveData& record) {
  if (record.version != SaveFileVersion) return false;
  for (const SaveField& f : SaveFields) {
    if (f.present && !f.present(record)) continue;
    const double v = f.get(record);
    if (!(std::isfinite(v) && v >= f.lo && v <= f.hi && (!f.whole || v == std::floor(v)))) return false;
  }
  return true;
}

void SaveGame(Game& g) {
  if (Progression(g).savesBlocked) return;  // said once at start-up; the notice stays up
  // A failed write leaves the old file as it was; the record in memory goes on, unsaved, and the
  // player is told once, until a save succeeds again.
  const std::string name = SlotFileName(SaveFileSlot);
  std::string why;
  if (g.docs.Write(name, EncodeSaveData(Progression(g).saveData), why)) {
    if (Progression(g).savesFailing && !Progression(g).storeFailing) ConsoleLine("progress is being saved again");
    Progression(g).savesFailing = false;
  } else {
    if (!Progression(g).savesFailing) {
      ErrorLine("zibb: progress is not being saved: cannot write " + g.docs.PathOf(name) + ": " + why);
    }
    Progression(g).savesFailing = true;
  }
}

void StoreResult(Game& g, bool stored, const std::string& why) {
  ProgressionState& p = Progression(g);
  if (stored) {
    if (p.storeFailing && !p.savesFailing) ConsoleLine("progress is being saved again");
    p.storeFailing = false;
    return;
  }
  if (!p.storeFailing && !p.savesFailing) {
    ErrorLine("zibb: progress is not being saved: cannot write " + g.docs.PathOf(SlotFileName(SaveFileSlot)) +
              " to the browser's storage: " + why);
  }
  p.storeFailing = true;
}

void NewSaveData(Game& g) {
  ConsoleLine("creating new game");
  Progression(g).saveData = NewRecord(g);
  SaveGame(g);
}

void LoadSaveData(Game& g) {
  const std::string name = SlotFileName(SaveFileSlot);
  g.docs.RemoveStaleTemporaries(name, StaleTemporarySeconds);
  std::string text, why;
  if (g.docs.Missing()) {
    // Nowhere to keep the record: the game plays, says so once and shows the notice all along.
    ErrorLine("zibb: progress is not being saved: " + g.docs.MissingReason());
    Progression(g).savesBlocked = true;
    ConsoleLine("creating new game");
    Progression(g).saveData = NewRecord(g);
  } else if (!g.docs.Exists(name)) {
    NewSaveData(g);
  } else if (!g.docs.Read(name, text, why)) {
    // Something that exists but cannot be read (a folder, a pipe, a device, a file far too
    // large, one without permission) is as unusable as damaged text.
    ReplaceUnusable(g, name, "unreadable save (" + why + ")");
  } else {
    const DecodedSave d = DecodeSaveData(text, NewRecord(g));
    switch (d.kind) {
      case SaveTextKind::Record:
        Progression(g).saveData = d.record;
        if (!d.repaired.empty()) KeepAsideRepaired(g, name, d.repaired);
        break;
      case SaveTextKind::OtherVersion: ReplaceUnusable(g, name, "save of another version"); break;
      case SaveTextKind::Unusable: ReplaceUnusable(g, name, "damaged save"); break;
    }
  }
  ClampDeposit(g);
  Progression(g).saveDataLoaded = Progression(g).saveData;
}
