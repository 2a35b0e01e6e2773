// The built sound files as a player hears them: every file decoded by the game's own mixer and
// measured as a phone speaker plays it. Loudness per group and over all effects, the ambience
// under the music, the rebuilt sounds' spectra, and the files kept clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "assets/Sound.h"
#include "frame/AudioRamps.h"
#include "frame/Constants.h"
#include "platform/SdlMixer.h"
#include "tests/tools/sound/Spectrum.h"
#include "tools/sound/Levels.h"
#include "tools/sound/Loudness.h"

namespace {

constexpr double RateHz = 44100;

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
    static const Samples None;
    const auto it = decoded_.find(name);
    EXPECT_NE(it, decoded_.end()) << name << ".mp3 did not decode";
    return it == decoded_.end() ? None : it->second;
  }
  static double Seconds(const std::string& name) { return double(Sound(name).size()) / RateHz; }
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
  constexpr double Tolerance = 2;
  for (const LoudnessGroup& g : LoudnessGroups()) {
    for (const std::string& file : g.files) {
      SCOPED_TRACE(g.name + ": " + file);
      EXPECT_NEAR(PhoneLoudness(Sound(file)), g.target, Tolerance);
    }
  }
}

TEST_F(BuiltSounds, EffectsThatLastShareOneNarrowBandOnAPhoneAndOnASmallerSpeaker) {
  // Clicks and beeps shorter than this are heard as ticks, not measured against the rest.
  constexpr double Lasting = 0.3;
  constexpr double Band = 8;
  // Through an 800 Hz high-pass as through the phone's 500 Hz: no sound is tuned to one meter.
  struct Meter {
    const char* name;
    double (*loudness)(const Samples&);
  };
  for (const Meter& m : {Meter{"phone", PhoneLoudness}, Meter{"smaller speaker", SmallSpeakerLoudness}}) {
    SCOPED_TRACE(m.name);
    std::string quietest, loudest;
    double lo = 1e9, hi = -1e9;
    for (const std::string& name : Effects()) {
      if (Seconds(name) < Lasting) continue;
      const double l = m.loudness(Sound(name));
      if (l < lo) lo = l, quietest = name;
      if (l > hi) hi = l, loudest = name;
    }
    EXPECT_LE(hi - lo, Band) << quietest << " at " << lo << ", " << loudest << " at " << hi;
  }
}

TEST_F(BuiltSounds, ImpactsKeepTheirAttack) {
  // An impact's peak stands at least this far over its loudest 400 ms: nothing has held it down.
  constexpr double Attack = 8;
  for (const LoudnessGroup& g : LoudnessGroups()) {
    if (!g.impact) continue;
    for (const std::string& file : g.files) EXPECT_GE(PeakOverBody(Sound(file)), Attack) << file;
  }
}

TEST_F(BuiltSounds, ASoftCrashIsHeardOverTheTraffic) {
  // The softest crash the traffic plays stands over the ambience's loudest moment.
  constexpr double Over = 3;
  const double ambience = PhoneLoudness(Sound("ambience1"));
  for (const char* hit : {"hit1", "hit2", "hit3"}) {
    EXPECT_GT(PhoneLoudness(Sound(hit)) + Db(CrashAudibleVolume), ambience + Over) << hit;
  }
}

TEST_F(BuiltSounds, SignalsAndScreechesStayUnderTheHits) {
  // The whistle is a signal, not a blast; the screeches come by the dozen in a busy round.
  struct Rule {
    std::string file;
    double atMost;
  };
  const Rule Rules[] = {{"whistle", -9}, {"tire1", -11}, {"tire2", -11}, {"tire3", -11}, {"tire4", -11},
                         {"tire5", -11},  {"tire6", -11}, {"tire7", -11}, {"tire8", -11}};
  for (const Rule& r : Rules) EXPECT_LE(PhoneLoudness(Sound(r.file)), r.atMost) << r.file;
}

TEST_F(BuiltSounds, AmbienceStaysUnderTheMusicAsHeard) {
  // The ambience plays at full volume while the music plays at its own volume.
  constexpr double Under = 3;
  const double music = PhoneLoudness(Sound("track1")) + Db(Track1VolumeMax);
  const double ambience = PhoneLoudness(Sound("ambience1"));
  EXPECT_LT(ambience, music - Under) << "music as heard " << music;
}

namespace {

/// One spectral rule for one built file: a measure and the least or most it may be.
struct SpectralRule {
  const char* file;
  const char* what;
  double (*measure)(const Samples&);
  double least, most;
};

double Above200(const Samples& x) { return ShareAbove(x, 200); }
double Above300(const Samples& x) { return ShareAbove(x, 300); }
double Metal(const Samples& x) { return spectrum::BandShare(x, 400, 3000); }
double Hiss(const Samples& x) { return spectrum::BandShare(x, 2000, 7000); }
double Lines(const Samples& x) { return spectrum::TonalShare(x, 500, 8000); }

const SpectralRule SpectralRules[] = {
    // Heavy things heard through a small speaker: the body above 200 Hz, not in the sub-bass.
    {"thud1", "share above 200 Hz", Above200, 0.75, 1},
    {"thud2", "share above 200 Hz", Above200, 0.75, 1},
    {"boom", "share above 200 Hz", Above200, 0.35, 1},
    {"boom2", "share above 200 Hz", Above200, 0.35, 1},
    {"bounce1", "share above 300 Hz", Above300, 0.7, 1},
    {"bounce2", "share above 300 Hz", Above300, 0.7, 1},
    {"bubble2", "share above 300 Hz", Above300, 0.7, 1},
    {"puddle", "share above 200 Hz", Above200, 0.8, 1},
    {"flame1", "share above 300 Hz", Above300, 0.9, 1},
    {"flame2", "share above 300 Hz", Above300, 0.9, 1},
    // The rock's landing rings sheet metal.
    {"bomb1", "share 400 Hz-3 kHz", Metal, 0.6, 1},
    {"bomb2", "share 400 Hz-3 kHz", Metal, 0.6, 1},
    // A screech is rubber slipping, with hiss between its lines; the whistle is the pure tone.
    {"tire1", "hiss 2-7 kHz", Hiss, 0.1, 1},   {"tire1", "share in lines", Lines, 0, 0.8},
    {"tire2", "hiss 2-7 kHz", Hiss, 0.1, 1},   {"tire2", "share in lines", Lines, 0, 0.8},
    {"tire3", "hiss 2-7 kHz", Hiss, 0.1, 1},   {"tire3", "share in lines", Lines, 0, 0.8},
    {"tire4", "hiss 2-7 kHz", Hiss, 0.1, 1},   {"tire4", "share in lines", Lines, 0, 0.8},
    {"tire5", "hiss 2-7 kHz", Hiss, 0.1, 1},   {"tire5", "share in lines", Lines, 0, 0.8},
    {"tire6", "hiss 2-7 kHz", Hiss, 0.1, 1},   {"tire6", "share in lines", Lines, 0, 0.8},
    {"tire7", "hiss 2-7 kHz", Hiss, 0.1, 1},   {"tire7", "share in lines", Lines, 0, 0.8},
    {"tire8", "hiss 2-7 kHz", Hiss, 0.1, 1},   {"tire8", "share in lines", Lines, 0, 0.8},
    {"whistle", "share in lines", Lines, 0.95, 1},
};

/// The energy above 500 Hz in a stretch after the sound's onset (its first sample within 5 %
/// of its peak), in seconds from the onset.
double EnergyAfterOnset(const Samples& x, double from, double to) {
  const float peak = *std::max_element(x.begin(), x.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); });
  size_t onset = 0;
  while (onset < x.size() && std::fabs(x[onset]) < 0.05f * std::fabs(peak)) ++onset;
  const Samples rest(x.begin() + long(onset), x.end());
  const size_t a = std::min(rest.size(), size_t(from * RateHz)), b = std::min(rest.size(), size_t(to * RateHz));
  const Samples part(rest.begin() + long(a), rest.begin() + long(b));
  double e = 0;
  for (float v : part) e += double(v) * v;
  return e * ShareAbove(part, PhoneCornerHz);
}

/// How long the sound takes from its first sound to within 6 dB of its loudest 5 ms.
double RiseSeconds(const Samples& x) {
  const size_t step = size_t(0.005 * RateHz);
  std::vector<double> e;
  for (size_t at = 0; at + step <= x.size(); at += step) {
    double q = 0;
    for (size_t i = at; i < at + step; ++i) q += double(x[i]) * x[i];
    e.push_back(q);
  }
  const double top = *std::max_element(e.begin(), e.end());
  size_t start = 0, loud = 0;
  while (start < e.size() && e[start] < top * 1e-4) ++start;
  while (loud < e.size() && e[loud] < top / 4) ++loud;
  return double(loud - start) * 0.005;
}

}  // namespace

TEST_F(BuiltSounds, RebuiltSoundsHaveTheirSpectra) {
  for (const SpectralRule& r : SpectralRules) {
    const double v = r.measure(Sound(r.file));
    EXPECT_GE(v, r.least) << r.file << ": " << r.what;
    EXPECT_LE(v, r.most) << r.file << ": " << r.what;
  }
}

TEST_F(BuiltSounds, CrashesCrunchOnAndFlamesCatchAtOnce) {
  // A crash's crumple and debris go on after its first tenth of a second, at least as strong.
  for (const char* hit : {"hit1", "hit2", "hit3"}) {
    const Samples& x = Sound(hit);
    EXPECT_GE(EnergyAfterOnset(x, 0.1, 0.5), EnergyAfterOnset(x, 0, 0.1)) << hit;
  }
  // Fire catches in a whoosh, not a slow swell.
  constexpr double Catch = 0.03;
  for (const char* flame : {"flame1", "flame2"}) EXPECT_LE(RiseSeconds(Sound(flame)), Catch) << flame;
}

TEST_F(BuiltSounds, HeavierThingsLandLower) {
  // The weights are heard: the thuds (the anvil, the bowling ball) have a body under 250 Hz and
  // sit lower than the rock, and the rock lower than the egg's and the flower pot's pot.
  constexpr double Body = 0.05;
  for (const char* thud : {"thud1", "thud2"}) {
    EXPECT_GE(spectrum::BandShare(Sound(thud), 0, 250), Body) << thud;
    for (const char* rock : {"bomb1", "bomb2"}) {
      EXPECT_LT(spectrum::Centroid(Sound(thud)), spectrum::Centroid(Sound(rock))) << thud << " and " << rock;
    }
  }
  for (const char* rock : {"bomb1", "bomb2"}) {
    EXPECT_LT(spectrum::Centroid(Sound(rock)), spectrum::Centroid(Sound("pot"))) << rock;
  }
}

TEST_F(BuiltSounds, BlastsAndCrashesAreTellApart) {
  // Two sounds of a group are apart in colour or in the way they move, so a pick never sounds
  // like the one before; the blasts push air (energy under 250 Hz), the crashes do not ring.
  constexpr double ColourApart = 6, MoveApart = 3, BlastBody = 0.15, Ringing = 0.6;
  const std::vector<std::vector<std::string>> groups = {{"boom", "boom2"}, {"hit1", "hit2", "hit3"}};
  for (const auto& group : groups) {
    for (size_t i = 0; i < group.size(); ++i) {
      for (size_t j = i + 1; j < group.size(); ++j) {
        const Samples &a = Sound(group[i]), &b = Sound(group[j]);
        const double colour = spectrum::SpectrumApartDb(a, b), move = spectrum::EnvelopeApartDb(a, b);
        EXPECT_TRUE(colour >= ColourApart || move >= MoveApart)
            << group[i] << " and " << group[j] << ": colour " << colour << " dB, envelope " << move << " dB";
      }
    }
  }
  for (const char* boom : {"boom", "boom2"}) EXPECT_GE(spectrum::BandShare(Sound(boom), 0, 250), BlastBody) << boom;
  for (const char* hit : {"hit1", "hit2", "hit3"}) EXPECT_LE(Lines(Sound(hit)), Ringing) << hit;
}

TEST_F(BuiltSounds, WhatFollowsALandingStartsWithIt) {
  // The bubbles and the cat come in with the landing they belong to, at full level at once.
  constexpr double Lead = 0.005, Rise = 0.02;
  for (const char* name : {"bubble", "bubble2", "cat1", "cat2"}) {
    const Samples& x = Sound(name);
    size_t lead = 0;
    while (lead < x.size() && std::fabs(x[lead]) < 0.001f) ++lead;
    EXPECT_LE(double(lead) / RateHz, Lead) << name;
    EXPECT_LE(RiseSeconds(x), Rise) << name;
  }
  // The whistle is blown, not faded in: each blast starts with a push over its note.
  constexpr double WhistlePush = 8;
  EXPECT_GE(PeakOverBody(Sound("whistle")), WhistlePush);
}

TEST_F(BuiltSounds, NoClippedSampleNoClickNoSeam) {
  constexpr double PeakDb = -0.3;  // what the decoder gives back stays clear of full scale
  constexpr double EdgeSeconds = 0.001;
  constexpr double EdgeOffset = 0.005;  // an effect starts and stops without a step: its first
                                         // and last millisecond average out to silence
  constexpr double SeamSteps = 4;        // a loop's seam is no bigger a step than its usual steps
  for (const std::string& name : Effects()) {
    const Samples& x = Sound(name);
    ASSERT_FALSE(x.empty()) << name;
    const long edge = long(std::min(x.size(), size_t(EdgeSeconds * RateHz)));
    const double head = std::accumulate(x.begin(), x.begin() + edge, 0.0) / double(edge);
    const double tail = std::accumulate(x.end() - edge, x.end(), 0.0) / double(edge);
    EXPECT_LT(std::fabs(head), EdgeOffset) << name << " starts with a step";
    EXPECT_LT(std::fabs(tail), EdgeOffset) << name << " stops with a step";
  }
  for (const std::string& name : {std::string("track1"), std::string("ambience1")}) {
    const Samples& x = Sound(name);
    ASSERT_GT(x.size(), 2u) << name;
    double steps = 0;
    for (size_t i = 1; i < x.size(); ++i) steps += double(x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    const double usual = std::sqrt(steps / double(x.size() - 1));
    EXPECT_LE(std::fabs(x.front() - x.back()), SeamSteps * usual) << name;
  }
  for (const std::string& name : Effects()) {
    const Samples& x = Sound(name);
    float peak = 0;
    for (float v : x) peak = std::max(peak, std::fabs(v));
    EXPECT_LT(Db(peak), PeakDb) << name;
  }
}
