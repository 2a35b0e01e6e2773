#pragma once
// Tuning values of the thrown objects: the tray, the drop, the fall, the effects, the bodies, the
// particles and the captions. Lengths are base units of the 480 × 320 layout unless they say
// otherwise; the code multiplies them by hdmod (or hdmodx, hdmody) where it places them. Each kind's
// own reach, effect size and shake lie beside its row (frame/Kinds.h).

#include "frame/Kinds.h"

// The tray along the bottom of the visible screen.
constexpr double TrayFirstX = 30;    ///< first tray box's centre, in from the visible left edge
constexpr double TraySpacing = 50;   ///< between the centres of two tray boxes
constexpr double TrayFromBottom = 30;  ///< tray boxes' centres above the visible bottom edge
constexpr int TrayBoxFrame = 8;      ///< the tray box's picture among the numbered solids
constexpr int TraySize = 5;          ///< the most objects a round can have (areas 4 and 5)
constexpr double DragThreshold = 25;  ///< an icon farther than this from its box starts the fade
constexpr double TrayFadeRate = 2;    ///< opacity per second

// The drop and the fall.
constexpr double MaxDropSpin = 50;       ///< degrees per second, either way
constexpr double FallShrinkRate = 0.6;   ///< scale per second
constexpr double LandedScale = 0.5;      ///< where the fall ends
constexpr double DropButtonX = 0.5;       ///< fraction of the content width
constexpr double DropButtonY = 0.75;      ///< fraction of the content height
/// The drop button pops up from DropPopFrom of its size past it to DropPopPeak and back in
/// DropPopSeconds, then swells by up to DropPulse of its size twice every DropPulsePeriod seconds.
constexpr double DropPopFrom = 0.5, DropPopPeak = 1.1, DropPopSeconds = 0.2;
constexpr double DropPulse = 0.04, DropPulsePeriod = 2.4;

// The landing.
constexpr double LandedCheckPeriod = 0.1;    ///< seconds between the nails' and the fire's searches
constexpr double ExplosionCraze = 3;
constexpr double GrenadeFuseMin = 2, GrenadeFuseMax = 2.2;  ///< seconds after landing

// The screen's shake after a heavy landing (the first wobble of each kind: frame/Kinds.h).
constexpr int ShakeFrames = 12;  ///< frames until the screen is still again
constexpr double ShakeBeatX = 2.3, ShakeBeatY = 3.1;  ///< radians per frame of the two wobbles

// The landing marker: a ring under a placed object, this much wider than the object, swelling and
// shrinking by LandingPulse of its size every LandingPulsePeriod seconds while the object waits, and
// shrinking with it as it falls.
constexpr double LandingShadowSize = 1.7;
constexpr double LandingShadowAlpha = 1;
constexpr double LandingPulse = 0.07;
constexpr double LandingPulsePeriod = 0.9;

// Ground and car effects.
constexpr double EffectSearchPeriod = 0.2;  ///< seconds between two searches for cars
constexpr double EffectReach = 70;          ///< reach of a puddle or cat at scale 1 is half of this
constexpr double OilScale = 0.8;            ///< the oil puddle is drawn (and reaches) smaller
constexpr double EggFadeDelay = 2;          ///< seconds an egg on the road stays fully opaque
constexpr double EffectFadeRate = 2;        ///< opacity per second
constexpr double ImpactDeadline = 1;        ///< seconds an impact animation may last at most
constexpr int CarEffectPosition = 2;        ///< drawing position in the car's group: above its body

// Particles and captions.
constexpr double FireBurstScale = 0.7, WaterBurstScale = 0.9;
constexpr double FireBurstSpeed = 60, WaterBurstSpeed = 40;
constexpr int BurstParticles = 5;
constexpr double BurstLead = 0.25;  ///< seconds of travel the particles start out from the centre
constexpr double BurstSpeedMin = 0.8, BurstSpeedMax = 1.2;
constexpr double ParticleLifeMin = 0.5, ParticleLifeMax = 1.25;
constexpr double CloudSpin = 150;    ///< degrees per second, either way
constexpr double CloudDrift = 0.25;  ///< the largest velocity component, as a fraction of the speed
constexpr double FlashRise = 5;      ///< content units per second, the same on every device
constexpr double FlashHold = 2;      ///< seconds fully visible
constexpr double FlashFadeRate = 2;  ///< opacity per second
constexpr double FlashGone = 0.001;  ///< opacity below which a caption is retired
/// How a caption pops in: from FlashPopFrom of its size up past it to FlashPopPeak in its first
/// FlashPopRise seconds, then settling back to its size by FlashPopSettle seconds. A miss settles
/// smaller than a hit, FlashMissSize of it, so that the eye goes to the hits.
constexpr double FlashPopFrom = 0.35, FlashPopPeak = 1.3, FlashPopRise = 0.1, FlashPopSettle = 0.25;
constexpr double FlashMissSize = 0.8;
/// A miss has said its word once it has popped: from FlashMissRecede seconds on it shrinks to
/// FlashMissRest of a hit's size and dims to FlashMissDim of its brightness over FlashMissEase
/// seconds, so that the misses of a drop step back behind its hits while the rule keeps them up.
constexpr double FlashMissRecede = 0.5, FlashMissEase = 0.3, FlashMissRest = 0.6, FlashMissDim = 0.72;
/// While a caption fades out it also shrinks, to FlashFadeSize of its size.
constexpr double FlashFadeSize = 0.7;
/// A caption shows this far above its landing point (base units, times hdmod), over the car it
/// names rather than on it; one that would lie over another still on show goes just above it,
/// FlashStackGap apart (base units, times hdmod).
constexpr double FlashLift = 12, FlashStackGap = 2;

// An explosion's look (frames are frames of the game, 1/30 s; lengths base units).
constexpr int BlastPuffs = 7;            ///< six around and one in the middle
constexpr int BlastFlashFrames = 2;      ///< the white flash
constexpr double BlastFlashScale = 1.1;  ///< of its 120-unit picture, in its first frame
constexpr double BlastFlashLater = 1.2;  ///< how much larger it is in its second
constexpr int BlastRingFrames = 10;      ///< the shock ring's run outwards
constexpr double BlastRingFrom = 0.25, BlastRingTo = 1.35;  ///< its scale, of a 100-unit ring
constexpr int BlastPuffLife = 30;        ///< frames of the shortest-lived puff; the others up to 6 more
constexpr double BlastPuffOut = 15;      ///< how far the outer puffs roll out
constexpr double BlastPuffRise = 12;     ///< how far the smoke drifts up the screen
constexpr double BlastPuffFrom = 0.55, BlastPuffTo = 1.45;  ///< a puff's scale as it grows
constexpr double BlastMiddlePuff = 1.5;  ///< the middle puff is this much bigger
constexpr double BlastPuffHold = 0.55;   ///< share of its life a puff stays opaque
/// A blast whose ring would run off the screen's foot (a grenade gone off on the bridge) is drawn
/// down to BlastFitMin of its size at the least and moved just inside the screen, so that it shows
/// whole; where it went off stays the same.
constexpr double BlastFitMin = 0.62;
constexpr double ScorchAlpha = 0.85;
constexpr int ScorchDarken = 6;          ///< frames the mark takes to darken in
