#pragma once
#include <vector>

#include "assets/SoundBank.h"
#include "frame/BodyKind.h"

struct Game;
class Group;

/// What a landed object keeps doing to cars near it, every LandedCheckPeriod.
enum class Lingering { None, PopTires, Ignite };

/// A burst of particles at the landing point.
enum class LandingBurst { None, Fire, Water };

/// One kind's own landing rule, after the steps every kind shares (onto the road, the hit search,
/// damage, craze and caption). One row per kind, looked up by the item id.
struct LandingRule {
  int index = 0;
  std::vector<SoundRef SoundBank::*> sounds = {};  ///< played at landing, in order
  SoundRef SoundBank::*landedSound = nullptr;  ///< played by the landed behaviour in the landing frame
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

/// The rule of an item id, 1 to 18.
const LandingRule& LandingRuleOf(int index);
