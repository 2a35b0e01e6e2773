#include "screens/Keyframes.h"

#include <algorithm>
#include <cmath>

#include "platform/DisplayObject.h"

const AnimName AnimNames_Boss_idle{1, 25, 13, true, false, false, false};
const AnimName AnimNames_Zibb_idle{1, 35, 18, true, false, false, false};
const AnimName AnimNames_Zibb_cheer{1, 24, 12, false, false, false, false};
const AnimName AnimNames_Zibb_wince{1, 24, 12, false, false, false, false};

// The heads rock between their telling keyframes, easing into each, by at most 0.3 units and 0.72
// degrees from one keyframe to the next; the last keyframe equals the first, so the loop is smooth.
const std::array<double, 75> Anim_Boss_head = {
    -17.3500, -86.6500, 0.0000,  // 1
    -17.3864, -86.5407, -0.2329,  // 2
    -17.4338, -86.3985, -0.5360,  // 3
    -17.4896, -86.2311, -0.8928,  // 4
    -17.5500, -86.0500, -1.2788,  // 5
    -17.6104, -85.8689, -1.6648,  // 6
    -17.6662, -85.7015, -2.0216,  // 7
    -17.7136, -85.5593, -2.3247,  // 8
    -17.7500, -85.4500, -2.5576,  // 9
    -17.6864, -85.6407, -2.1511,  // 10
    -17.5986, -85.9043, -1.5893,  // 11
    -17.5014, -86.1957, -0.9683,  // 12
    -17.4136, -86.4593, -0.4065,  // 13
    -17.3500, -86.6500, 0.0000,  // 14
    -17.2479, -86.6500, 0.2298,  // 15
    -17.1094, -86.6500, 0.5414,  // 16
    -16.9500, -86.6500, 0.9003,  // 17
    -16.7906, -86.6500, 1.2592,  // 18
    -16.6521, -86.6500, 1.5708,  // 19
    -16.5500, -86.6500, 1.8006,  // 20
    -16.6771, -86.6500, 1.5144,  // 21
    -16.8529, -86.6500, 1.1189,  // 22
    -17.0471, -86.6500, 0.6817,  // 23
    -17.2229, -86.6500, 0.2862,  // 24
    -17.3500, -86.6500, 0.0000,  // 25
};

const std::array<double, 105> Anim_Zibb_head = {
    -12.5000, -39.1500, 0.0000,  // 1
    -12.5000, -39.1500, -0.4455,  // 2
    -12.5000, -39.1500, -1.0611,  // 3
    -12.5000, -39.1500, -1.7416,  // 4
    -12.5000, -39.1500, -2.3572,  // 5
    -12.5000, -39.1500, -2.8027,  // 6
    -12.5000, -39.1500, -2.4450,  // 7
    -12.5000, -39.1500, -1.9600,  // 8
    -12.5000, -39.1500, -1.4014,  // 9
    -12.5000, -39.1500, -0.8427,  // 10
    -12.5000, -39.1500, -0.3577,  // 11
    -12.5000, -39.1500, 0.0000,  // 12
    -12.6673, -39.1500, 0.1077,  // 13
    -12.9000, -39.1500, 0.2575,  // 14
    -13.1327, -39.1500, 0.4073,  // 15
    -13.3000, -39.1500, 0.5150,  // 16
    -13.1979, -39.1500, 0.4493,  // 17
    -13.0594, -39.1500, 0.3601,  // 18
    -12.9000, -39.1500, 0.2575,  // 19
    -12.7406, -39.1500, 0.1549,  // 20
    -12.6021, -39.1500, 0.0657,  // 21
    -12.5000, -39.1500, 0.0000,  // 22
    -12.5000, -39.1500, -0.0931,  // 23
    -12.5000, -39.1500, -0.2142,  // 24
    -12.5000, -39.1500, -0.3568,  // 25
    -12.5000, -39.1500, -0.5111,  // 26
    -12.5000, -39.1500, -0.6653,  // 27
    -12.5000, -39.1500, -0.8079,  // 28
    -12.5000, -39.1500, -0.9290,  // 29
    -12.5000, -39.1500, -1.0221,  // 30
    -12.5000, -39.1500, -0.8597,  // 31
    -12.5000, -39.1500, -0.6352,  // 32
    -12.5000, -39.1500, -0.3869,  // 33
    -12.5000, -39.1500, -0.1624,  // 34
    -12.5000, -39.1500, 0.0000,  // 35
};

const std::array<double, 75> Anim_Boss_torso = [] {
  std::array<double, 75> list{};
  for (size_t k = 0; k < 25; ++k) {
    list[3 * k] = 13.1;
    list[3 * k + 1] = -40.85;
  }
  return list;
}();

const std::array<double, 105> Anim_Zibb_torso = [] {
  std::array<double, 105> list{};
  for (size_t k = 0; k < 35; ++k) {
    list[3 * k] = 9.15;
    list[3 * k + 1] = -22.25;
  }
  return list;
}();

namespace {
constexpr double ZibbHeadX = -12.5, ZibbHeadY = -39.15, ZibbTorsoX = 9.15, ZibbTorsoY = -22.25;
constexpr size_t ReactionKeys = 24;
constexpr double Pi = 3.14159265358979323846;

/// A reaction's list: for keyframe k (0 to 23) of 24, u = k / 23 runs from 0 to 1, and `place`
/// gives the part's offset from the idle pose and its rotation; 0 at both ends keeps the joins smooth.
template <class F>
std::array<double, 72> Reaction(double x0, double y0, F place) {
  std::array<double, 72> list{};
  for (size_t k = 0; k < ReactionKeys; ++k) {
    const double u = static_cast<double>(k) / (ReactionKeys - 1);
    double dx = 0, dy = 0, r = 0;
    place(u, dx, dy, r);
    list[3 * k] = x0 + dx;
    list[3 * k + 1] = y0 + dy;
    list[3 * k + 2] = r;
  }
  return list;
}

/// Two hops, each a half sine, the second lower: the whole figure leaves the bridge.
double Hop(double u) { return u < 0.5 ? std::sin(u * 2 * Pi) * 9 : std::sin((u - 0.5) * 2 * Pi) * 5; }
/// Rises to 1 and settles back to 0 with the same ease as the idle's nods.
double Swell(double u) { return std::sin(u * Pi); }
}  // namespace

// The cheer: he hops twice, the head bobbing a little later than the torso and thrown back.
const std::array<double, 72> Anim_Zibb_cheer_torso =
    Reaction(ZibbTorsoX, ZibbTorsoY, [](double u, double&, double& dy, double&) { dy = -std::fabs(Hop(u)); });
const std::array<double, 72> Anim_Zibb_cheer_head = Reaction(ZibbHeadX, ZibbHeadY, [](double u, double& dx, double& dy, double& r) {
  dy = -std::fabs(Hop(u)) - 1.5 * Swell(u);
  dx = 0.8 * Swell(u);
  r = -9 * Swell(u);
});

// The cap flies up off his head at the take-off, tipping back, and drops onto it again: offsets
// from the head's point, turned with the head.
const std::array<double, 72> Anim_Zibb_cheer_cap = Reaction(0, 0, [](double u, double& dx, double& dy, double& r) {
  const double lift = std::sin(std::min(1.0, u * 1.6) * Pi);
  dy = -8 * lift;
  dx = 2 * lift;
  r = 16 * lift;
});

// Squash and stretch of the whole figure, about his feet: squashed as he crouches to spring and
// where he lands between the hops, stretched tall while he flies. Scale across, scale down, 0.
const std::array<double, 72> Anim_Zibb_cheer_squash = Reaction(1, 1, [](double u, double& dx, double& dy, double&) {
  constexpr double d = 0.5 / (ReactionKeys - 1);
  const double v = std::fabs(Hop(std::min(1.0, u + d)) - Hop(std::max(0.0, u - d))) / (2 * d);
  const auto near = [u](double at, double width) { return std::exp(-(u - at) * (u - at) / (width * width)); };
  const double crouch = near(0.04, 0.03), landing = near(0.5, 0.05);
  const double stretch = 0.14 * std::min(1.0, v / 50);
  const double ends = std::pow(std::sin(u * Pi), 0.35);  // his own size at the cheer's two ends
  const double s = ends * (-0.14 * crouch - 0.18 * landing + (1 - crouch - landing) * stretch);
  dy = s;
  dx = -0.8 * s;
});

// The wince: he ducks into his shoulders, the head drops forward and shakes no.
const std::array<double, 72> Anim_Zibb_wince_torso =
    Reaction(ZibbTorsoX, ZibbTorsoY, [](double u, double&, double& dy, double&) { dy = 1.5 * Swell(u); });
const std::array<double, 72> Anim_Zibb_wince_head = Reaction(ZibbHeadX, ZibbHeadY, [](double u, double& dx, double& dy, double& r) {
  dy = 4 * Swell(u);
  dx = -1.2 * Swell(u);
  r = Swell(u) * (7 + 4 * std::sin(u * 6 * Pi));
});

template <size_t N>
void PlacePart(DisplayObject& part, const std::array<double, N>& list, int frame, double hdmod) {
  const size_t k = static_cast<size_t>(frame - 1) * 3;
  part.x = list[k] * hdmod;
  part.y = list[k + 1] * hdmod;
  part.rotation = list[k + 2];
}
template void PlacePart(DisplayObject&, const std::array<double, 75>&, int, double);
template void PlacePart(DisplayObject&, const std::array<double, 105>&, int, double);
template void PlacePart(DisplayObject&, const std::array<double, 72>&, int, double);

int NextKeyframe(const AnimName& anim, int frame) { return frame >= anim.b ? anim.a : frame + 1; }
