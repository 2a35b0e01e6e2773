#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/FrameRate.h"

// Every tuning value of the game. Values that depend on the content scale (the explosion radius,
// the oil-mark spacing) are computed from hdmod when the game state is made (see Catalogue).

constexpr double dt = FrameSeconds;  ///< the fixed frame step, seconds

// The round timers: the drop stops spawning 3 s later and opens the results 6 s after that; a
// landing moves the stop of spawning to 2 s after it. Floating captions start 0.1 s apart.
constexpr double StopSpawningAfterDrop = 3;
constexpr double ResultsAfterStopSpawning = 6;
constexpr double StopSpawningAfterLanding = 2;
constexpr double FlashTextGap = 0.1;

constexpr double HoursForNextDeposit = 2;
constexpr double SecondsForNextDeposit = 3600 * HoursForNextDeposit;
constexpr double SecondsForInitialNextDeposit = 6;
constexpr int MinGiveMoney = 2000;
constexpr int MaxGiveMoney = 3000;
constexpr std::array<double, 6> TimeDelayForNextDeposit = {0.1, 0.2, 0.4, 0.6, 0.75, 0.8};
constexpr int SaveFileVersion = 1;
constexpr int SaveFileSlot = 41;
constexpr int InitialCoins = 2000;
constexpr double ExpNeeded0 = 20;
constexpr double ExpNeeded1 = 7000;
constexpr double ExpNeededPow = 2;
constexpr int MaxLevel = 20;
// The five areas: each opens four character levels after the one before it.
constexpr int NumAreas = 5;
constexpr int LevelsPerArea = 4;
/// Each area offers six objects: its first three are the previous area's last three and are always
/// offered; the other three open one per character level.
constexpr int ItemsPerArea = 6;
constexpr int OpenItemsPerArea = 3;
constexpr double Epsilon = 0.00001;
constexpr double MaxCraze = 10;
constexpr double MinCost = 100;
constexpr double MaxCost = 300;

// Cars. Lengths and speeds in base units (times hdmod where placed), damping per second.
constexpr double CarHealth = 300;
constexpr double CarHalfLength = 15.75, CarHalfWidth = 7.35;
constexpr double CarDensity = 10, CarFriction = 0.1, CarBounce = 0.75;
constexpr double CarLaunchSpeed = 140;  ///< times the lane's speed factor
constexpr int CarModels = 6;            ///< car pictures: frames 1 to 6 of the solids set
constexpr double CarFireOffset = 5;     ///< fire and smoke sit this far along the car's axis
constexpr double CarLeaveMargin = 200;  ///< an unfrightened car leaves this far off the screen
constexpr double OiledDamping = 0.1;    ///< linear and angular, while oiled
constexpr double FlatTireBrake = 2, FlatTireMaxDamping = 6, FlatTireTurnShare = 0.5, FlatTireMaxTurnDamping = 2;
constexpr double FrightBrake = 0.4, FrightMaxDamping = 4, FrightTurnShare = 0.25, FrightMaxTurnDamping = 1.25;
constexpr double OiledSwerveClock = 0.1;  ///< an oiled car's swerve clock runs at this share of time
constexpr double SwerveWagCalm = 5, SwerveWagCrazed = 1;        ///< how fast the swerve swings
constexpr double SwerveSwingCalm = 40, SwerveSwingCrazed = 120;  ///< its turn rate, degrees a second
constexpr double SwerveGripSpeed = 50, SwerveMinGrip = 0.1;  ///< speed (content units) of full grip; none below
constexpr double LaneKeeping = 0.75;  ///< share of the sideways slip taken out every frame
constexpr double SmokeHealth = 0.4, FlameHealth = 0.05;  ///< shares of maxHealth that start smoke and fire
constexpr double FlatTireDamage = 80;
/// How a hurt car looks, by its share of maxHealth: dented at CarDentHealth or less (scuffs, a dent,
/// a cracked windscreen), crumpled at CarCrumpleHealth or less (a crumpled bonnet, a hanging bumper,
/// broken glass), wrecked at CarWreckHealth or less (blackened paint). _CarDamage holds the three
/// stages of each car picture in turn (frames 1 to 3 for picture 1, 4 to 6 for picture 2, ...),
/// then the flash of a blow (CarHitFlashFrame), which shows and swells the car for CarHitFrames
/// frames. Crossing into a stage throws a small pop of debris (_CarDebris, CarDebrisFrames frames
/// per stage). Only the picture changes.
constexpr double CarDentHealth = 0.8, CarCrumpleHealth = 0.5, CarWreckHealth = 0.25;
constexpr int CarHitFlashFrame = 19;
constexpr int CarDebrisFrames = 8;
constexpr int CarHitFrames = 5;
constexpr double CarHitSwell = 0.18, CarHitFlash = 0.7;
constexpr double BumpCraze = 0.1;     ///< the fright of a collision, an oil slick or popped tires
constexpr double IgnitionCraze = 2;
constexpr double ScreechSpeed = 100;  ///< a car faster than this screeches when frightened
constexpr int MaxOilMarks = 25;       ///< oil marks per trail
constexpr double OilMarkFade = 0.15;  ///< the opacity the last mark of a trail fades to
constexpr double OilMarkBack = 9, OilMarkSide = 6;  ///< a tire's place behind the car's centre and to its side
constexpr int OilMarkFirst = 43, OilMarkLast = 46;  ///< frames of the solids set
/// Collision damage by relative speed (base units per second): below each bound, its damage.
struct SpeedBand {
  double below, damage;
};
constexpr std::array<SpeedBand, 6> CollisionBands = {{{10, 2}, {50, 5}, {100, 10}, {150, 20}, {250, 30}, {350, 40}}};
constexpr double CollisionTopDamage = 50;
constexpr double BallSoundSpeed = 50;  ///< balls and the bumper sound above this relative speed
constexpr double CrashSoundSpeed = 100;  ///< cars crash audibly above this relative speed
constexpr double BeachBallDamage = 2, BowlingBallDamage = 20, TennisBallDamage = 6, BumperDamage = 1;
constexpr double GlassChance = 0.25;  ///< share of audible crashes that also break glass
constexpr double CrashQuietSpeed = 100, CrashLoudSpan = 350, CrashMinVolume = 0.1;
/// The least volume a crash sound plays at (PlayHitSound), however soft the impact: the softest
/// still stands over the traffic's ambience at its loudest (at 0.1 it sank some 5 dB under it,
/// while its glass played at full volume).
constexpr double CrashAudibleVolume = 0.3;
/// How far an effect is panned at the screen's edge (1 would be one speaker alone): wide enough
/// to be heard on two speakers, narrow enough that nothing vanishes from either.
constexpr double EffectPanWidth = 0.6;
/// A tire screech follows the car's speed: this volume just over ScreechSpeed, full from
/// TireLoudSpeed on (base units per second).
constexpr double TireQuietVolume = 0.55, TireLoudSpeed = 200;
// Spawn points: the gap between cars, and the first car after a reset, seconds.
constexpr double SpawnGapMin = 0.3, SpawnGapMax = 1.7;
constexpr double FirstSpawnMin = 0.5, FirstSpawnMax = 1.5;

/// The furthest a heavy landing's shake moves the playing layers, base units on either axis (times
/// hdmod): no shake starts stronger. The area's background reaches this far past every edge of the
/// visible screen, so a shaken road never shows what lies behind it.
constexpr double ShakeReach = 9;

// Items: the id is also the row of ShopItems and the number in sprite names.
constexpr int prop_rock = 1, prop_flowerpot = 2, prop_egg = 3, prop_paintBucket = 4, prop_oil = 5,
              prop_nails = 6, prop_stuffedCat = 7, prop_beachBall = 8, prop_anvil = 9, prop_moletov = 10,
              prop_propaneTank = 11, prop_grenade = 12, prop_bowlingBall = 13, prop_balloon = 14,
              prop_sodaCan = 15, prop_tv = 16, prop_bumper = 17, prop_tennisBalls = 18;
constexpr int NumItems = 18;
// Areas, as entries of Unlocks: the area number is the id minus 100.
constexpr int level_1 = 101, level_2 = 102, level_3 = 103, level_4 = 104, level_5 = 105;
// Effects left on the road or on a car.
constexpr int effect_rock = 1, effect_flowerpot = 2, effect_egg = 3, effect_redPaint = 4, effect_oil = 5,
              effect_cat = 6, effect_flame = 7;
// Floating captions: frame numbers of the caption set.
constexpr int flash_hit = 2, flash_miss = 3;

/// One throwable item of the shop.
struct ShopItem {
  int index = 0;
  std::string name;
  std::string desc;
  double damage = 0;  ///< 0 when the item takes no health from the car it lands on
  bool hasDamage = false;
  double radius = 0;  ///< explosion radius in content units (propane tank, grenade), else 0
  double crazeAmb = 0;
  double crazeHit = 0;
  int order = 0;  ///< position in the price order, 1 to 18
  int cost = 0;   ///< price in coins
};

/// One lane's spawn point in base units of the 480 × 320 layout.
struct LaneDef {
  double x = 0, y = 0;   ///< −100 lies left of the screen, 560 right of it
  double heading = 0;    ///< 0 drives to the right, 180 to the left
  double laneFactor = 1;
};
/// The most lanes an area's road has.
constexpr int MaxLanes = 6;

/// One area of the game, one row per area in area order: everything about it in one place.
struct AreaRow {
  int area = 0;
  int layout = 0;             ///< its road: the background picture and the lanes
  int thumbnail = 0;          ///< its frame of the area select's thumbnails
  double expMultiplier = 1;   ///< experience earned per coin there
  std::array<int, ItemsPerArea> items{};  ///< the objects it offers (ids)
  double speedBonus = 0;      ///< added to every lane's speed factor
  int laneCount = 0;
  std::array<LaneDef, MaxLanes> lanes{};  ///< its spawn points, the first laneCount in the order they are made
  std::span<const LaneDef> Lanes() const { return {lanes.data(), static_cast<size_t>(laneCount)}; }
};
constexpr AreaRow Areas[NumAreas] = {
    {.area = 1, .layout = 4, .thumbnail = 4, .expMultiplier = 0.7,
     .items = {prop_rock, prop_balloon, prop_beachBall, prop_nails, prop_egg, prop_sodaCan},
     .speedBonus = 0.1, .laneCount = 2, .lanes = {{{-100, 132, 0, 1}, {560, 111, 180, 1}}}},
    {.area = 2, .layout = 1, .thumbnail = 1, .expMultiplier = 0.8,
     .items = {prop_nails, prop_egg, prop_sodaCan, prop_grenade, prop_stuffedCat, prop_paintBucket},
     .speedBonus = 0.15, .laneCount = 4,
     .lanes = {{{-100, 77, 0, 1}, {-100, 138, 0, 1}, {560, 59, 180, 1}, {560, 118, 180, 1}}}},
    {.area = 3, .layout = 3, .thumbnail = 3, .expMultiplier = 0.9,
     .items = {prop_grenade, prop_stuffedCat, prop_paintBucket, prop_flowerpot, prop_anvil, prop_tv},
     .speedBonus = 0.2, .laneCount = 6,
     .lanes = {{{-100, 81, 0, 0.9}, {-100, 140, 0, 1.2}, {-100, 192, 0, 1}, {560, 60, 180, 1.1}, {560, 120, 180, 1.4},
                {560, 174, 180, 0.9}}}},
    {.area = 4, .layout = 5, .thumbnail = 5, .expMultiplier = 1,
     .items = {prop_flowerpot, prop_anvil, prop_tv, prop_bumper, prop_oil, prop_moletov},
     .speedBonus = 0.25, .laneCount = 5,
     .lanes = {{{-100, 143, 0, 0.9}, {-100, 164, 0, 1.2}, {560, 69, 180, 1}, {560, 93, 180, 1.1}, {560, 116, 180, 0.9}}}},
    {.area = 5, .layout = 2, .thumbnail = 2, .expMultiplier = 1,
     .items = {prop_bumper, prop_oil, prop_moletov, prop_propaneTank, prop_tennisBalls, prop_bowlingBall},
     .speedBonus = 0.333, .laneCount = 6,
     .lanes = {{{-100, 141, 0, 1.3}, {-100, 164, 0, 1.1}, {-100, 187, 0, 0.9}, {560, 53, 180, 1.4}, {560, 76, 180, 1.1},
                {560, 100, 180, 1.2}}}},
};
static_assert([] {
  for (int a = 1; a <= NumAreas; ++a) {
    if (Areas[a - 1].area != a) return false;
  }
  return true;
}(), "the area rows are looked up by area: row n is area n");
/// The row of an area, the nearest one for a number outside 1 to NumAreas.
constexpr const AreaRow& AreaOf(int area) { return Areas[(area < 1 ? 1 : area > NumAreas ? NumAreas : area) - 1]; }

/// One field of every area, areas 1 to 5 in order.
template <class T>
constexpr std::array<T, NumAreas> AreaColumn(T AreaRow::*field) {
  std::array<T, NumAreas> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = Areas[i].*field;
  return out;
}
constexpr std::array<double, NumAreas> ExpMultiplierByLevel = AreaColumn(&AreaRow::expMultiplier);
constexpr std::array<int, NumAreas> LevelIndex = AreaColumn(&AreaRow::layout);     ///< layout of areas 1 to 5
constexpr std::array<int, NumAreas> LevelRemap = AreaColumn(&AreaRow::thumbnail);  ///< thumbnail frame of areas 1 to 5
/// The items offered per area (ids), five rows of six.
constexpr std::array<std::array<int, ItemsPerArea>, NumAreas> LevelItems = AreaColumn(&AreaRow::items);

/// What rising from character level L to L + 1 unlocks (entry L, 1-based): an item id or an area id.
constexpr std::array<int, MaxLevel - 1> Unlocks = {
    prop_nails,   prop_egg,      prop_sodaCan,    level_2,       prop_grenade, prop_stuffedCat, prop_paintBucket,
    level_3,      prop_flowerpot, prop_anvil,     prop_tv,       level_4,      prop_bumper,     prop_oil,
    prop_moletov, level_5,       prop_propaneTank, prop_tennisBalls, prop_bowlingBall};

/// The catalogue and the scale-dependent constants, computed once for a content scale.
struct Catalogue {
  explicit Catalogue(double hdmod);
  /// ShopItems[id − 1] is the item with that id.
  std::vector<ShopItem> ShopItems;
  double OilLineDist = 16;
  const ShopItem& Item(int id) const { return ShopItems[static_cast<size_t>(id - 1)]; }
};
