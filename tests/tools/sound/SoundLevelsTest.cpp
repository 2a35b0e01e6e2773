// The built sound files as a player hears them: every file decoded by the game's own mixer and
// measured as a phone speaker plays it. Loudness per group and over all effects, the ambience
// under the music, the rebuilt sounds' spectra, and the files kept clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "assets/Sound.h"
#include "platform/SdlMixer.h"
#include "tools/sound/Levels.h"
#include "tools/sound/Loudness.h"
#include "tests/tools/sound/Spectrum.h"

namespace {

constexpr double kRateHz = 44100;

/// Every built sound file decoded once for all the tests here.
class BuiltSounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlMixer mixer;
    std::string error;
    if (!mixer.Open(error)) return;
    std::vector<std::string> names = {"track1"};
    for (const LoudnessGroup& g : LoudnessGroups()) names.insert(names.end(), g.files.begin(), g.files.end());
    for (const std::string& name : names) {
      SoundClip* clip = mixer.Load(std::string(ZIBB_DATA_DIR) + "/" + name + ".mp3");
      if (clip) decoded_[name] = mixer.Mono(clip);
    }
  }
  void SetUp() override { ASSERT_FALSE(decoded_.empty()) << "no dummy audio device"; }

  static const Samples& Sound(const std::string& name) {
    static const Samples kNone;
    const auto it = decoded_.find(name);
    EXPECT_NE(it, decoded_.end()) << name << ".mp3 did not decode";
    return it == decoded_.end() ? kNone : it->second;
  }
  static double Seconds(const std::string& name) { return double(Sound(name).size()) / kRateHz; }
  static bool IsTrack(const std::string& name) { return name == "track1" || name == "ambience1"; }
  static std::vector<std::string> Effects() {
    std::vector<std::string> out;
    for (const auto& [name, s] : decoded_) {
      if (!IsTrack(name)) out.push_back(name);
    }
    return out;
  }

 private:
  static inline std::map<std::string, Samples> decoded_;
};

double Db(double v) { return 20 * std::log10(std::max(v, 1e-12)); }

}  // namespace

TEST_F(BuiltSounds, EveryGroupSitsOnItsLoudnessTarget) {
  constexpr double kTolerance = 2;
  for (const LoudnessGroup& g : LoudnessGroups()) {
    for (const std::string& file : g.files) {
      SCOPED_TRACE(g.name + ": " + file);
      EXPECT_NEAR(PhoneLoudness(Sound(file)), g.target, kTolerance);
    }
  }
}

TEST_F(BuiltSounds, EffectsThatLastShareOneNarrowBand) {
  // Clicks and beeps shorter than this are heard as ticks, not measured against the rest.
  constexpr double kLasting = 0.3;
  constexpr double kBand = 8;
  std::string quietest, loudest;
  double lo = 1e9, hi = -1e9;
  for (const std::string& name : Effects()) {
    if (Seconds(name) < kLasting) continue;
    const double l = PhoneLoudness(Sound(name));
    if (l < lo) lo = l, quietest = name;
    if (l > hi) hi = l, loudest = name;
  }
  EXPECT_LE(hi - lo, kBand) << quietest << " at " << lo << ", " << loudest << " at " << hi;
}

TEST_F(BuiltSounds, SignalsAndScreechesStayUnderTheHits) {
  // The whistle is a signal, not a blast; the screeches come by the dozen in a busy round.
  struct Rule {
    std::string file;
    double atMost;
  };
  const Rule kRules[] = {{"whistle", -9}, {"tire1", -11}, {"tire2", -11}, {"tire3", -11}, {"tire4", -11},
                         {"tire5", -11},  {"tire6", -11}, {"tire7", -11}, {"tire8", -11}};
  for (const Rule& r : kRules) EXPECT_LE(PhoneLoudness(Sound(r.file)), r.atMost) << r.file;
}

TEST_F(BuiltSounds, AmbienceStaysUnderTheMusicAsHeard) {
  // The ambience plays at full volume while the music plays at its own volume.
  constexpr double kUnder = 3;
  const double music = PhoneLoudness(Sound("track1")) + Db(track1VolumeMax);
  const double ambience = PhoneLoudness(Sound("ambience1"));
  EXPECT_LT(ambience, music - kUnder) << "music as heard " << music;
}

TEST_F(BuiltSounds, ProbeTonality) {
  for (const std::string& name : Effects()) {
    const Samples& x = Sound(name);
    std::printf("%-12s tonal 0.5-8k %.2f  2-7k band %.3f  >200 %.2f  >500 %.2f\n", name.c_str(),
                spectrum::TonalShare(x, 500, 8000), spectrum::BandShare(x, 2000, 7000), ShareAbove(x, 200), ShareAbove(x, 500));
  }
}
