#pragma once
#include <array>
#include <cstddef>

class DisplayObject;

/// A character's looping animation: only `b`, the last keyframe, is read; the other fields say
/// what kind of animation it is.
struct AnimName {
  int a = 1, b = 1, middle = 1;
  bool loop = true, attack = false, swing = false, throwing = false;
};

/// The idle animations of the boss (25 keyframes) and of Zibb (35).
extern const AnimName AnimNames_Boss_idle;
extern const AnimName AnimNames_Zibb_idle;

/// Zibb's reactions to a round, played once each and then back to his idle: the cheer when the
/// objects hit a car (24 keyframes: arms up, two hops with squash and stretch, head thrown back,
/// the cap flying off and back) and the wince when all of them miss (24 keyframes: hunched, the
/// head drops and shakes, a drop of sweat).
extern const AnimName AnimNames_Zibb_cheer;
extern const AnimName AnimNames_Zibb_wince;

/// Flat keyframe lists, three numbers per keyframe: x and y of the part from the figure's origin
/// (base units) and its rotation (degrees); keyframe k holds places 3k − 2 to 3k. The torsos stand
/// still; the heads nod.
extern const std::array<double, 75> Anim_Boss_head, Anim_Boss_torso;
extern const std::array<double, 105> Anim_Zibb_head, Anim_Zibb_torso;
/// The reactions' lists, in the same form; each begins and ends on the idle's first keyframe.
extern const std::array<double, 72> Anim_Zibb_cheer_head, Anim_Zibb_cheer_torso;
extern const std::array<double, 72> Anim_Zibb_wince_head, Anim_Zibb_wince_torso;
/// The cheer's cap, as offsets from the head's point and a tilt, and the figure's squash and
/// stretch (scale across, scale down, 0 per keyframe).
extern const std::array<double, 72> Anim_Zibb_cheer_cap, Anim_Zibb_cheer_squash;

/// Places a part from keyframe `frame` (1-based) of a list: position times hdmod, rotation as it stands.
template <std::size_t N>
void PlacePart(DisplayObject& part, const std::array<double, N>& list, int frame, double hdmod);

/// The keyframe after `frame` of an animation: 1 to b, wrapping.
int NextKeyframe(const AnimName& anim, int frame);
