#pragma once
#include <array>

#include "frame/BodyKind.h"
#include "frame/Constants.h"

struct Game;
class Group;

// The kinds' own lengths and strengths, base units of the 480 × 320 layout (times hdmod where
// placed): the reach of what lies on the road, the size of what a landing leaves, the shake.
constexpr double NailsReach = 25;
constexpr double FireReach = 15;
constexpr double BalloonSplashReach = 30;
constexpr double PropEffectScale = 0.5;  ///< every effect but the fire lies at half size
constexpr double FireEffectScale = 1;
/// The first wobble of the screen's shake after a heavy landing, by kind (the first frame of the
/// tank's moves the road some 8 units, the grenade's 7.5).
constexpr double ShakePropaneTank = 9, ShakeGrenade = 8.5, ShakeAnvil = 4, ShakeBowlingBall = 3;

/// What a landed object keeps doing to cars near it, every LandedCheckPeriod.
enum class Lingering { None, PopTires, Ignite };

/// A burst of particles at the landing point.
enum class LandingBurst { None, Fire, Water };

/// A sound of a kind's landing, by the name of its sound (or group of sounds) in the sound bank
/// (assets/SoundBank.h, which plays it).
enum class KindSound { None, arrBomb, arrBubble, arrBoom, arrCat, arrGlass, arrHit, arrThud, snd_pot, snd_puddle, snd_splash };

/// One kind of throwable object, all its facts in one row: its names, what the shop says and
/// charges for, and its own landing rule after the steps every kind shares (onto the road, the hit
/// search, damage, craze and caption). One row per kind, in id order, looked up by KindOf.
struct KindRow {
  int id = 0;
  const char* key = "";   ///< its short name on the command line and in the state dump ("rock", "tv")
  const char* name = "";  ///< its name in the shop ("Rock", "Television")
  double damage = -1;     ///< < 0: it takes no health from the car it lands on
  double radius = 0;      ///< explosion radius, base units; 0: none
  double crazeAmb = 0, crazeHit = 0;
  const char* desc = "";

  std::array<KindSound, 2> sounds = {};  ///< played at landing, in order (None plays nothing)
  KindSound landedSound = KindSound::None;  ///< played by the landed behaviour in the landing frame
  bool missCaption = true;     ///< whether a miss shows the miss caption (when crazeHit > 0)
  int effect = 0;              ///< effect kind left at the landing point, 0 for none
  Group* Game::*effectLayer = nullptr;
  double effectScale = 0;
  bool attachOnHit = false;    ///< the effect rides on the car that was hit
  /// The body it leaves: one of its own at the landing point (the tennis balls: four around it),
  /// or the object itself becomes the body (anvil, bumper; the grenade on a fuse).
  BodyKind body = BodyKind::None;
  LandingBurst burst = LandingBurst::None;
  double crazeAround = 0;      ///< cars within this reach get the kind's crazeHit once more
  Lingering lingering = Lingering::None;
  double lingerReach = 0;
  bool explodes = false;       ///< explodes at once (propane tank)
  bool hideIcon = false;       ///< the object lies on the road unseen (the molotov beside its fire)
  bool stays = false;          ///< the prop lives on after landing (else retired at landing)
  double shake = 0;            ///< base units the screen shakes when it lands (the grenade: explodes)
};

/// The row of a kind id, 1 to NumItems.
const KindRow& KindOf(int id);
