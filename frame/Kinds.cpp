/*
 * Holds the constant table of throwable objects and hands out its rows by kind id. The rows are
 * plain data: the code that carries out a landing reads them through KindOf, and nothing here
 * changes while the game runs. A row names just the fields that differ from the defaults in
 * KindRow, so one without damage keeps -1 and takes no health, and one without stays is retired at
 * landing. The initializers follow the order in which KindRow declares its fields, so reordering
 * that struct means reordering the rows too. An effect's layer is stored as a pointer to a member
 * of Game, because the table exists before any game does; it yields a real layer once it is
 * applied to a Game. The order of the rows is checked while compiling, which lets the lookup be a
 * plain index.
 */
#include "frame/Kinds.h"

#include "frame/Game.h"

namespace {
using B = BodyKind;
using S = KindSound;

// The paint, the oil, the soda and the cat's meow sound again from the landed behaviour, in the
// landing frame (landedSound).
constexpr KindRow Kinds[NumItems] = {
    {.id = prop_rock, .key = "rock", .name = "Rock", .damage = 100, .crazeHit = 1,
     .desc = "Very Cheap!\n(Must land on a car)",
     .sounds = {S::arrBomb}, .effect = effect_rock, .effectLayer = &Game::layerCars, .effectScale = PropEffectScale},
    {.id = prop_flowerpot, .key = "flowerpot", .name = "Flower Pot", .damage = 150, .crazeHit = 1,
     .desc = "Does a lot of damage!\n(Must land on a car)",
     .sounds = {S::snd_pot}, .effect = effect_flowerpot, .effectLayer = &Game::layerCars,
     .effectScale = PropEffectScale},
    {.id = prop_egg, .key = "egg", .name = "Egg", .damage = 100, .crazeHit = 1,
     .desc = "Cheap!\n(Must land on a car)",
     .sounds = {S::snd_pot}, .effect = effect_egg, .effectLayer = &Game::layerCars, .effectScale = PropEffectScale,
     .attachOnHit = true},
    {.id = prop_paintBucket, .key = "paintBucket", .name = "Paint Bucket", .crazeAmb = 0.25,
     .desc = "Looks like blood! Cars\nswerve to avoid it!",
     .sounds = {S::snd_pot}, .landedSound = S::arrBubble, .effect = effect_redPaint,
     .effectLayer = &Game::layerGround, .effectScale = PropEffectScale},
    {.id = prop_oil, .key = "oil", .name = "Oil Container",
     .desc = "Splatters a puddle of\noil on the road, causing\ncars to lose traction!",
     .sounds = {S::snd_puddle}, .landedSound = S::arrBubble, .effect = effect_oil, .effectLayer = &Game::layerGround,
     .effectScale = PropEffectScale},
    {.id = prop_nails, .key = "nails", .name = "Board of Nails",
     .desc = "Punctures tires, causing\ncars to stop quickly!",
     .sounds = {S::arrThud}, .lingering = Lingering::PopTires, .lingerReach = NailsReach, .stays = true},
    {.id = prop_stuffedCat, .key = "stuffedCat", .name = "Stuffed Cat", .crazeAmb = 0.25, .crazeHit = 2,
     .desc = "It looks so real! Cars\nswerve quickly to avoid\nrunning over it. Meow!",
     .landedSound = S::arrCat, .missCaption = false, .effect = effect_cat, .effectLayer = &Game::layerCars,
     .effectScale = PropEffectScale, .attachOnHit = true},
    {.id = prop_beachBall, .key = "beachBall", .name = "Beach Ball", .crazeHit = 0.5,
     .desc = "Bounces around\neverywhere! Spooks\ndrivers!",
     .body = B::BeachBall},
    {.id = prop_anvil, .key = "anvil", .name = "Anvil", .damage = 150, .crazeHit = 1,
     .desc = "So heavy that it can\nstop a vehicle almost\ninstantly!",
     .sounds = {S::arrThud}, .body = B::Anvil, .stays = true, .shake = ShakeAnvil},
    {.id = prop_moletov, .key = "moletov", .name = "Molotov", .damage = 50,
     .desc = "Explodes into a burst\nof flames!",
     .sounds = {S::arrGlass}, .effect = effect_flame, .effectLayer = &Game::layerGround,
     .effectScale = FireEffectScale, .burst = LandingBurst::Fire, .lingering = Lingering::Ignite,
     .lingerReach = FireReach, .hideIcon = true, .stays = true},
    {.id = prop_propaneTank, .key = "propaneTank", .name = "Propane Tank", .damage = 15, .radius = 50,
     .desc = "Explodes instantly!",
     .sounds = {S::arrBoom}, .explodes = true, .shake = ShakePropaneTank},
    {.id = prop_grenade, .key = "grenade", .name = "Grenade", .damage = 15, .radius = 50,
     .desc = "Bounces off cars until\nit explodes!",
     .body = B::Grenade, .stays = true, .shake = ShakeGrenade},
    {.id = prop_bowlingBall, .key = "bowlingBall", .name = "Bowling Ball", .crazeHit = 1,
     .desc = "Very heavy and bounces\noff cars, inflicting a lot\nof damage.",
     .sounds = {S::arrThud}, .body = B::BowlingBall, .shake = ShakeBowlingBall},
    {.id = prop_balloon, .key = "balloon", .name = "Water Balloon", .damage = 100, .crazeHit = 2,
     .desc = "Cheap! Spooks nearby\ndrivers!",
     .sounds = {S::arrThud, S::snd_splash}, .burst = LandingBurst::Water, .crazeAround = BalloonSplashReach},
    {.id = prop_sodaCan, .key = "sodaCan", .name = "Can of Soda", .damage = 100, .crazeHit = 2,
     .desc = "Cheap!\n(Must land on a car)",
     .sounds = {S::arrThud, S::snd_splash}, .landedSound = S::arrBubble, .burst = LandingBurst::Water},
    {.id = prop_tv, .key = "tv", .name = "Television", .damage = 100, .crazeHit = 2,
     .desc = "Very heavy!",
     .sounds = {S::arrHit}, .body = B::TV},
    {.id = prop_bumper, .key = "bumper", .name = "Large Bumper", .crazeHit = 0.5,
     .desc = "Large stationary pinball\nbumper that causes cars\nto bounce around!",
     .body = B::Bumper, .stays = true},
    {.id = prop_tennisBalls, .key = "tennisBalls", .name = "Tennis Balls", .crazeHit = 0.5,
     .desc = "Four tennis balls that\nbounce off cars in traffic!",
     .sounds = {S::arrThud}, .body = B::TennisBall},
};

// Runs at compile time, from the static_assert below. It also catches a table with too few rows:
// the array has NumItems elements whatever is listed, and those left over get the default id 0,
// which never equals i + 1.
constexpr bool RowsInIdOrder() {
  for (int i = 0; i < NumItems; ++i) {
    // Ids count from 1 and the array from 0. With the first two rows swapped, i = 0 would find id
    // 2 where 1 is due, and the build would stop there.
    if (Kinds[i].id != i + 1) return false;
  }
  return true;
}
// A new kind needs its id, its row at position id - 1 and a NumItems that counts it, all in one
// change; otherwise this fails.
static_assert(RowsInIdOrder(), "the kinds are looked up by id: row n is kind n");
}  // namespace

// Id 1 gives Kinds[0], the rock. The index is not checked, so the caller must keep id within 1 to
// NumItems; 0 would reach in front of the table. The row lives as long as the program, so the
// reference may be kept.
const KindRow& KindOf(int id) { return Kinds[id - 1]; }
