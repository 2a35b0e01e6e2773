#include "Recipes.h"

#include <cmath>
#include <cstdio>

#include "Effects.h"
#include "Levels.h"
#include "Loudness.h"

namespace {
// The bit rates every sound is encoded at (mono), the one place they are set. Every byte is
// downloaded by a phone that opens the game's page, so the two long tracks go as low as a phone's
// speaker and earbuds cannot tell from the synthesized sound (the music keeps more for its held
// notes than the traffic's hum). The effects keep their rate: their sharp onsets come out of the
// encoder with a step at the start and peaks over the ceiling below it.
constexpr int EffectKbps = 160;
constexpr int MusicKbps = 96;
constexpr int AmbienceKbps = 64;
}  // namespace

const std::vector<Recipe>& AllRecipes() {
  static const std::vector<Recipe> Table = {
      {"clickdown", [] { return ClickDown(); }, EffectKbps},
      {"clickup", [] { return ClickUp(); }, EffectKbps},
      {"coinreturn", [] { return CoinReturn(); }, EffectKbps},
      {"tire1", [] { return Tire(1); }, EffectKbps},
      {"tire2", [] { return Tire(2); }, EffectKbps},
      {"tire3", [] { return Tire(3); }, EffectKbps},
      {"tire4", [] { return Tire(4); }, EffectKbps},
      {"tire5", [] { return Tire(5); }, EffectKbps},
      {"tire6", [] { return Tire(6); }, EffectKbps},
      {"tire7", [] { return Tire(7); }, EffectKbps},
      {"tire8", [] { return Tire(8); }, EffectKbps},
      {"hit1", [] { return Hit(1); }, EffectKbps},
      {"hit2", [] { return Hit(2); }, EffectKbps},
      {"hit3", [] { return Hit(3); }, EffectKbps},
      {"cat1", [] { return Cat(1); }, EffectKbps},
      {"cat2", [] { return Cat(2); }, EffectKbps},
      {"bubble", [] { return Bubble(1); }, EffectKbps},
      {"bubble2", [] { return Bubble(2); }, EffectKbps},
      {"boom", [] { return Boom(1); }, EffectKbps},
      {"boom2", [] { return Boom(2); }, EffectKbps},
      {"glassbreak1", [] { return GlassBreak(1); }, EffectKbps},
      {"glassbreak2", [] { return GlassBreak(2); }, EffectKbps},
      {"bomb1", [] { return Bomb(1); }, EffectKbps},
      {"bomb2", [] { return Bomb(2); }, EffectKbps},
      {"buy1", [] { return Buy(1); }, EffectKbps},
      {"buy2", [] { return Buy(2); }, EffectKbps},
      {"buy3", [] { return Buy(3); }, EffectKbps},
      {"buy4", [] { return Buy(4); }, EffectKbps},
      {"buy5", [] { return Buy(5); }, EffectKbps},
      {"flame1", [] { return Flame(1); }, EffectKbps},
      {"flame2", [] { return Flame(2); }, EffectKbps},
      {"whistle", [] { return Whistle(); }, EffectKbps},
      {"bounce1", [] { return Bounce(1); }, EffectKbps},
      {"bounce2", [] { return Bounce(2); }, EffectKbps},
      {"bip", [] { return Bip(1); }, EffectKbps},
      {"bip2", [] { return Bip(2); }, EffectKbps},
      {"coin1", [] { return Coin(); }, EffectKbps},
      {"splash", [] { return Splash(); }, EffectKbps},
      {"thud1", [] { return Thud(1); }, EffectKbps},
      {"thud2", [] { return Thud(2); }, EffectKbps},
      {"tirepop1", [] { return TirePop(1); }, EffectKbps},
      {"tirepop2", [] { return TirePop(2); }, EffectKbps},
      {"pot", [] { return Pot(); }, EffectKbps},
      {"puddle", [] { return Puddle(); }, EffectKbps},
      {"startup", [] { return Startup(); }, EffectKbps},
      {"chime2", [] { return Chime(); }, EffectKbps},
      {"pinball1", [] { return Pinball(1); }, EffectKbps},
      {"pinball2", [] { return Pinball(2); }, EffectKbps},
      {"track1", [] { return MakeTrack1(); }, MusicKbps, true},
      {"ambience1", [] { return MakeAmbience(); }, AmbienceKbps, true},
  };
  return Table;
}

namespace {

double FromDb(double db) { return std::pow(10.0, db / 20); }

/// Gain to the target. An impact takes a plain gain only: it reaches its loudness by its own
/// design (its attack, its noise and partials up in the speaker's range), and a limiter would
/// take the attack off again; one that cannot reach its target under the ceiling is held
/// there, and the build says so. For the other effects, where a gain would lift a peak over the
/// ceiling the peaks are held down and the rest raised again, a few rounds until both hold. A
/// loop only takes a plain gain (a limiter would have to run round its seam), held at the
/// ceiling.
void Level(Samples& s, double target, bool plainGain, const std::string& name) {
  const float ceiling = float(FromDb(CeilingDb));
  constexpr int VariantRounds = 20;
  constexpr double Close = 0.05;  // dB
  constexpr double LimiterAttackMs = 2, LimiterReleaseMs = 30;
  for (int round = 0; round < VariantRounds; ++round) {
    const double off = target - PhoneLoudness(s);
    if (std::fabs(off) < Close && Peak(s) <= ceiling) return;
    Scale(s, float(FromDb(off)));
    if (Peak(s) <= ceiling) continue;
    if (plainGain) {
      // A little under is within what a group's picks may differ by; more, and the build says so.
      constexpr double Noted = 1.5;  // dB
      const double under = 20 * std::log10(Peak(s) / ceiling);
      if (under > Noted) {
        std::fprintf(stderr, "zibb_sound: %s: held at the ceiling, %.1f dB under its target\n", name.c_str(), under);
      }
      Normalize(s, CeilingDb);
      return;
    }
    LimitPeaks(s, ceiling, LimiterAttackMs, LimiterReleaseMs);
  }
}

}  // namespace

Samples Synthesize(const Recipe& r) {
  Samples s = r.make();
  if (const std::optional<double> target = LoudnessTarget(r.name)) {
    Level(s, *target, r.loops || IsImpact(r.name), r.name);
  }
  return s;
}
