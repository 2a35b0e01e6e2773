#pragma once
// The economy's tuning values beside the catalogue's (frame/Constants.h): what the rules state as
// numbers, named once.

// ---- The save record and its file ----

/// What a damaged save file is renamed to before a new record replaces it: the slot's file name
/// followed by this.
inline constexpr const char* DamagedSaveSuffix = ".bad";
/// The largest count a save record may hold (coins, gifts taken, the best total, experience):
/// anything larger is damage, far beyond what any number of rounds can earn.
constexpr double MaxSavedCount = 1e9;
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

/// The nine damage categories in screen order: name and row line (a frame of _Solids). Their
/// thresholds and prices are MinDamage and ResultCosts.
struct ResultCategory {
  const char* name;
  int lineFrame;
};
inline constexpr ResultCategory ResultCategories[] = {
    {"Paint Damage", 10},    {"Bent Bumpers", 11},  {"Smashed Windows", 10},
    {"Collapsed Hoods", 11}, {"Busted Lights", 10}, {"Twisted Axles", 11},
    {"Burnt Gears", 10},     {"Fractured Brakes", 11}, {"Blown Engines", 10},
};
/// An amount above this gets a random 0 to 9 added; amounts up to it are paid as priced.
constexpr int ResultRandomAbove = 10;
constexpr int ResultRandomMax = 9;
