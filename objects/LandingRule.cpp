/*
 * Holds one row of landing behaviour per item and hands it out by item id, so the landing code can
 * read what differs between kinds as data. Sounds and layers are stored as pointers to members, so
 * the table needs no SoundBank or Game until a reader applies them to one. Fields a row leaves out
 * keep the defaults of LandingRule: the beach ball's row names only a body, so it has no sound,
 * effect or shake. Rows must stand in item id order, because the lookup goes by position and does
 * not consult the index field.
 */
#include "objects/LandingRule.h"

#include "frame/Constants.h"
#include "frame/Game.h"
#include "objects/ObjectsTuning.h"

namespace {
using S = SoundBank;
using B = BodyKind;

// Each kind's own rule, in item order. Sounds at landing come from the table; the "then" sounds
// of paint, oil, soda and the cat's meow come from the landed behaviour in the same frame.
const LandingRule LandingRules[NumItems] = {
    {.index = prop_rock, .sounds = {&S::arrBomb},
     .effect = effect_rock, .effectLayer = &Game::layerCars, .effectScale = PropEffectScale},
    {.index = prop_flowerpot, .sounds = {&S::snd_pot},
     .effect = effect_flowerpot, .effectLayer = &Game::layerCars, .effectScale = PropEffectScale},
    {.index = prop_egg, .sounds = {&S::snd_pot},
     .effect = effect_egg, .effectLayer = &Game::layerCars, .effectScale = PropEffectScale, .attachOnHit = true},
    {.index = prop_paintBucket, .sounds = {&S::snd_pot}, .landedSound = &S::arrBubble,
     .effect = effect_redPaint, .effectLayer = &Game::layerGround, .effectScale = PropEffectScale},
    {.index = prop_oil, .sounds = {&S::snd_puddle}, .landedSound = &S::arrBubble,
     .effect = effect_oil, .effectLayer = &Game::layerGround, .effectScale = PropEffectScale},
    {.index = prop_nails, .sounds = {&S::arrThud},
     .lingering = Lingering::PopTires, .lingerReach = NailsReach, .stays = true},
    {.index = prop_stuffedCat, .landedSound = &S::arrCat, .missCaption = false,
     .effect = effect_cat, .effectLayer = &Game::layerCars, .effectScale = PropEffectScale, .attachOnHit = true},
    {.index = prop_beachBall, .body = B::BeachBall},
    {.index = prop_anvil, .sounds = {&S::arrThud}, .body = B::Anvil, .stays = true, .shake = ShakeAnvil},
    {.index = prop_moletov, .sounds = {&S::arrGlass},
     .effect = effect_flame, .effectLayer = &Game::layerGround, .effectScale = FireEffectScale,
     .burst = LandingBurst::Fire, .lingering = Lingering::Ignite, .lingerReach = FireReach, .hideIcon = true,
     .stays = true},
    {.index = prop_propaneTank, .sounds = {&S::arrBoom}, .explodes = true, .shake = ShakePropaneTank},
    {.index = prop_grenade, .body = B::Grenade, .stays = true, .shake = ShakeGrenade},
    {.index = prop_bowlingBall, .sounds = {&S::arrThud}, .body = B::BowlingBall, .shake = ShakeBowlingBall},
    {.index = prop_balloon, .sounds = {&S::arrThud, &S::snd_splash},
     .burst = LandingBurst::Water, .crazeAround = BalloonSplashReach},
    {.index = prop_sodaCan, .sounds = {&S::arrThud, &S::snd_splash}, .landedSound = &S::arrBubble,
     .burst = LandingBurst::Water},
    {.index = prop_tv, .sounds = {&S::arrHit}, .body = B::TV},
    {.index = prop_bumper, .body = B::Bumper, .stays = true},
    {.index = prop_tennisBalls, .sounds = {&S::arrThud}, .body = B::TennisBall},
};
}  // namespace

// Id 1 reads row 0 and id 18 reads row 17; the id is not checked, so callers must keep it within 1
// to NumItems. The rows hold vectors, which are filled during static initialization, so static
// initializers in other files must not call this.
const LandingRule& LandingRuleOf(int index) { return LandingRules[index - 1]; }
