#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "frame/Constants.h"

// The economy's tuning values beside the catalogue's (frame/Constants.h): what the rules state as
// numbers, named once.

// ---- The save record and its file ----

/// What a damaged save file is renamed to before a new record replaces it: the slot's file name
/// followed by this.
inline constexpr const char* DamagedSaveSuffix = ".bad";
/// A save's temporary file left this long (seconds) is what a crashed write left behind, and is
/// removed at start-up; a younger one may be another game's save in progress.
constexpr int64_t StaleTemporarySeconds = 3600;
/// How many unusable save files are kept aside at most: "slot41.dat.bad", then ".bad.2" and on.
constexpr int MaxSavesKeptAside = 100;
/// The largest count a save record holds (coins, gifts taken, the best total, experience): the
/// largest whole number the file's JSON numbers keep exactly. The game never counts past it (at
/// some thousands of coins a round no player comes near), so everything it writes loads back;
/// anything larger in a file is damage.
constexpr int64_t MaxSavedCount = (int64_t{1} << 53) - 1;
/// The latest wall-clock time a save record may hold, in seconds (about the year 33658): anything
/// later is damage. Waits that are merely long are shortened by the start-up clamp.
constexpr double MaxSavedTime = 1e12;
/// The deepest nesting of lists and objects a save file may have; a record itself has two levels.
constexpr int MaxSaveNesting = 64;
/// The last story dialog number the record may hold (one past the thirteenth dialog).
constexpr int MaxCurrDialog = 14;
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerMinute = 60;

// ---- The results ----

/// The nine damage categories in screen order: name, the share of a car's health it must lose
/// before the category scores, the price of a wrecked car in it (coins) and the row's line (a frame
/// of _Solids).
struct ResultCategory {
  const char* name;
  double minDamage;
  int cost;
  int lineFrame;
};
inline constexpr ResultCategory ResultCategories[] = {
    {.name = "Paint Damage", .minDamage = Epsilon, .cost = 3, .lineFrame = 10},
    {.name = "Bent Bumpers", .minDamage = 0.1, .cost = 5, .lineFrame = 11},
    {.name = "Smashed Windows", .minDamage = 0.151, .cost = 10, .lineFrame = 10},
    {.name = "Collapsed Hoods", .minDamage = 0.22, .cost = 20, .lineFrame = 11},
    {.name = "Busted Lights", .minDamage = 0.34, .cost = 25, .lineFrame = 10},
    {.name = "Twisted Axles", .minDamage = 0.5, .cost = 30, .lineFrame = 11},
    {.name = "Burnt Gears", .minDamage = 0.8, .cost = 35, .lineFrame = 10},
    {.name = "Fractured Brakes", .minDamage = 0.86, .cost = 40, .lineFrame = 11},
    {.name = "Blown Engines", .minDamage = 0.95, .cost = 50, .lineFrame = 10},
};
constexpr size_t NumResultCategories = std::size(ResultCategories);
/// An amount above this gets a random 0 to 9 added; amounts up to it are paid as priced.
constexpr int ResultRandomAbove = 10;
constexpr int ResultRandomMax = 9;
