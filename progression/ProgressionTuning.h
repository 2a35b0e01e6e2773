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

// ---- The progress meter ----

/// Where the meter sits: left of the visible screen's right edge (times hdmodx) and above its
/// bottom edge (times hdmody).
constexpr double ProgressFromRight = 70, ProgressFromBottom = 15;
/// The meter's resting scale, the scale a pulse grows it to, and how fast it shrinks back (scale
/// per second).
constexpr double ProgressScale = 0.75, ProgressPulseScale = 0.78, ProgressShrinkRate = 0.5;
/// How far the bar slides: this far left of the meter's centre when empty, as far right when full
/// (base units, times hdmodx).
constexpr double ProgressBarTravel = 70;
/// How far above the bar the next-unlock picture sits (base units, times hdmody).
constexpr double NextUnlockPicAbove = 16;
/// The meter's pictures: frames of _Solids.
constexpr int ProgressBaseFrame = 32, ProgressBarFrame = 33;
/// The next unlock's picture: the round base's width, and the room an item's picture or an area's
/// thumbnail has on it (base units, before the meter's own scale).
constexpr double NextUnlockBaseSize = 34, NextUnlockItemSize = 26, NextUnlockAreaSize = 36;

// ---- The clipboard screens: the unlock dialog and the results (base units, times hdmod, from
// the clipboard's centre) ----

/// The bottom-right corner of the OK button on the clipboard, the same on both screens, so that a
/// tap there closes the unlock dialog above the results first.
constexpr double ClipboardOkRight = 110, ClipboardOkBottom = 132;
/// The widest a heading may be on the clipboard's paper; a wider one is scaled down to fit.
constexpr double ClipboardHeadingMaxWidth = 220;
/// The middle of the unlock dialog's heading.
constexpr double UnlockHeadingY = -94;
/// An area's thumbnail and title.
constexpr double UnlockThumbnailY = -18, UnlockAreaTitleY = 52;
/// An item's tile, and the left edge and tops of its name and its description.
constexpr double UnlockTileY = -46, UnlockTextLeft = -100, UnlockNameTop = -8, UnlockDescTop = 22;
/// The rainbow stars of an unlock: speed, life factor and count.
constexpr double UnlockStarSpeed = 100, UnlockStarLife = 3;
constexpr int UnlockStarCount = 14;
/// How far the item's picture rocks (degrees) and how fast (radians per second of game time).
constexpr double UnlockRockAngle = 5, UnlockRockRate = 5;
/// The pictures: headings of _Text, the tile base of _Solids.
constexpr int UnlockItemHeadingFrame = 1, UnlockAreaHeadingFrame = 5, UnlockTileFrame = 9;
/// The name and description texts' advance factors.
constexpr double UnlockNameSpacing = 0.85, UnlockDescSpacing = 0.83;

// ---- The free gift ----

/// Where the gift's widget sits: right of the coin counter, from the visible screen's top-left
/// corner (base units, times hdmod); its countdown's anchor within it, like the coin counter's.
constexpr double DepositX = 112, DepositY = 16;
constexpr double DepositTextX = 0, DepositTextY = -12;
constexpr double DepositSpacing = 0.84;
/// The button's left edge, just right of where the countdown starts, and the height of its middle:
/// low enough for the whole button to lie on the screen.
constexpr double DepositButtonX = 2, DepositButtonY = 2;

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
/// When things show, in seconds after the screen opened: row i at i times the row delay, the total
/// and the OK button, then the new-best badge after the total.
constexpr double ResultRowDelay = 0.4, ResultTotalDelay = 4, ResultBestDelay = 0.5;
/// The clipboard's pictures (frames of _Solids): title, car, the rows' small token
/// sign and the total's token sign.
constexpr int ResultTitleFrame = 12, ResultCarFrame = 13, ResultRowSignFrame = 15,
              ResultTotalSignFrame = 17;
/// The NEW BEST! badge: a set of its own, drawn large enough that its lettering reads on the smallest phone.
constexpr const char* ResultBestSet = "_NewBest";
/// The layout on the clipboard (base units, times hdmod, from its centre): the title's top-left
/// and the car's top-right corners, the rows' left edge, the first row's middle and the step down to
/// each next row, the common right edge of the amounts (from the rows' left edge), the gap before
/// the token signs, the total's distance below the last row, and the badge's middle.
constexpr double ResultTitleLeft = -108, ResultTitleTop = -118, ResultCarRight = 110, ResultCarTop = -122;
constexpr double ResultRowsLeft = -98, ResultFirstRowY = -70, ResultRowStep = 17, ResultAmountRight = 168;
constexpr double ResultRowNameX = 4, ResultSignGap = 2, ResultTotalBelow = 20;
constexpr double ResultBestX = -40, ResultBestY = 121;
/// The texts' advance factors.
constexpr double ResultNameSpacing = 0.85, ResultAmountSpacing = 0.8, ResultTotalSpacing = 0.85;
