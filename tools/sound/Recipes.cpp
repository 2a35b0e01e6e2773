#include "Recipes.h"

#include <cmath>
#include <cstdio>

#include "Effects.h"
#include "Levels.h"
#include "Loudness.h"

namespace {
constexpr int kEffectKbps = 160;
constexpr int kMusicKbps = 128;
constexpr int kAmbienceKbps = 96;
}  // namespace

const std::vector<Recipe>& AllRecipes() {
  static const std::vector<Recipe> kAll = {
      {"clickdown", [] { return ClickDown(); }, kEffectKbps},
      {"clickup", [] { return ClickUp(); }, kEffectKbps},
      {"coinreturn", [] { return CoinReturn(); }, kEffectKbps},
      {"tire1", [] { return Tire(1); }, kEffectKbps},
      {"tire2", [] { return Tire(2); }, kEffectKbps},
      {"tire3", [] { return Tire(3); }, kEffectKbps},
      {"tire4", [] { return Tire(4); }, kEffectKbps},
      {"tire5", [] { return Tire(5); }, kEffectKbps},
      {"tire6", [] { return Tire(6); }, kEffectKbps},
      {"tire7", [] { return Tire(7); }, kEffectKbps},
      {"tire8", [] { return Tire(8); }, kEffectKbps},
      {"hit1", [] { return Hit(1); }, kEffectKbps},
      {"hit2", [] { return Hit(2); }, kEffectKbps},
      {"hit3", [] { return Hit(3); }, kEffectKbps},
      {"cat1", [] { return Cat(1); }, kEffectKbps},
      {"cat2", [] { return Cat(2); }, kEffectKbps},
      {"bubble", [] { return Bubble(1); }, kEffectKbps},
      {"bubble2", [] { return Bubble(2); }, kEffectKbps},
      {"boom", [] { return Boom(1); }, kEffectKbps},
      {"boom2", [] { return Boom(2); }, kEffectKbps},
      {"glassbreak1", [] { return GlassBreak(1); }, kEffectKbps},
      {"glassbreak2", [] { return GlassBreak(2); }, kEffectKbps},
      {"bomb1", [] { return Bomb(1); }, kEffectKbps},
      {"bomb2", [] { return Bomb(2); }, kEffectKbps},
      {"buy1", [] { return Buy(1); }, kEffectKbps},
      {"buy2", [] { return Buy(2); }, kEffectKbps},
      {"buy3", [] { return Buy(3); }, kEffectKbps},
      {"buy4", [] { return Buy(4); }, kEffectKbps},
      {"buy5", [] { return Buy(5); }, kEffectKbps},
      {"flame1", [] { return Flame(1); }, kEffectKbps},
      {"flame2", [] { return Flame(2); }, kEffectKbps},
      {"whistle", [] { return Whistle(); }, kEffectKbps},
      {"bounce1", [] { return Bounce(1); }, kEffectKbps},
      {"bounce2", [] { return Bounce(2); }, kEffectKbps},
      {"bip", [] { return Bip(1); }, kEffectKbps},
      {"bip2", [] { return Bip(2); }, kEffectKbps},
      {"coin1", [] { return Coin(); }, kEffectKbps},
      {"splash", [] { return Splash(); }, kEffectKbps},
      {"thud1", [] { return Thud(1); }, kEffectKbps},
      {"thud2", [] { return Thud(2); }, kEffectKbps},
      {"tirepop1", [] { return TirePop(1); }, kEffectKbps},
      {"tirepop2", [] { return TirePop(2); }, kEffectKbps},
      {"pot", [] { return Pot(); }, kEffectKbps},
      {"puddle", [] { return Puddle(); }, kEffectKbps},
      {"startup", [] { return Startup(); }, kEffectKbps},
      {"chime2", [] { return Chime(); }, kEffectKbps},
      {"pinball1", [] { return Pinball(1); }, kEffectKbps},
      {"pinball2", [] { return Pinball(2); }, kEffectKbps},
      {"track1", [] { return MakeTrack1(); }, kMusicKbps, true},
      {"ambience1", [] { return MakeAmbience(); }, kAmbienceKbps, true},
  };
  return kAll;
}

namespace {

double FromDb(double db) { return std::pow(10.0, db / 20); }

/// Gain to the target; where that would lift a peak over the ceiling, the peaks are held down
/// and the rest raised again, a few rounds until both hold. A loop only takes a plain gain (a
/// limiter would have to run round its seam), held at the ceiling.
void Level(Samples& s, double target, bool loops, const std::string& name) {
  const float ceiling = float(FromDb(kCeilingDb));
  constexpr int kRounds = 20;
  constexpr double kClose = 0.05;  // dB
  constexpr double kLimiterAttackMs = 2, kLimiterReleaseMs = 30;
  for (int round = 0; round < kRounds; ++round) {
    const double off = target - PhoneLoudness(s);
    if (std::fabs(off) < kClose && Peak(s) <= ceiling) return;
    Scale(s, float(FromDb(off)));
    if (Peak(s) <= ceiling) continue;
    if (loops) {
      std::fprintf(stderr, "zibb_sound: %s: held at the ceiling, %.1f dB under its target\n", name.c_str(),
                   20 * std::log10(Peak(s) / ceiling));
      Normalize(s, kCeilingDb);
      return;
    }
    LimitPeaks(s, ceiling, kLimiterAttackMs, kLimiterReleaseMs);
  }
}

}  // namespace

Samples Synthesize(const Recipe& r) {
  Samples s = r.make();
  if (const std::optional<double> target = LoudnessTarget(r.name)) Level(s, *target, r.loops, r.name);
  return s;
}
