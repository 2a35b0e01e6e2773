// The two real mixers: SDL_mixer on a dummy audio device decodes every built sound file, and the
// recording mixer learns the same lengths from the files' frames and keeps channels busy by them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "assets/AssetsState.h"
#include "assets/Sound.h"
#include "platform/RecordingMixer.h"
#include "platform/SdlMixer.h"
#include "tests/support/TestGame.h"

namespace {

std::string DataFile(const std::string& name) { return std::string(ZIBB_DATA_DIR) + "/" + name + ".mp3"; }

const char* const Effects[] = {
    "clickdown", "clickup", "coinreturn", "tire1", "tire2", "tire3", "tire4", "tire5", "tire6", "tire7",
    "tire8", "hit1", "hit2", "hit3", "cat1", "cat2", "bubble", "bubble2", "boom", "boom2",
    "glassbreak1", "glassbreak2", "bomb1", "bomb2", "buy1", "buy2", "buy3", "buy4", "buy5", "flame1",
    "flame2", "whistle", "bounce1", "bounce2", "bip", "bip2", "coin1", "splash", "thud1", "thud2",
    "tirepop1", "tirepop2", "pot", "puddle", "startup", "chime2", "pinball1", "pinball2"};

struct Track {
  const char* name;
  long samples;  // one loop, exactly
};
// The music is 36 bars at 125 beats a minute; the ambience 48 s.
const Track Tracks[] = {{"track1", 36L * 4 * 21168}, {"ambience1", 48L * 44100}};

std::unique_ptr<SdlMixer> OpenDummy() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto m = std::make_unique<SdlMixer>();
  std::string error;
  if (!m->Open(error)) return nullptr;
  return m;
}

}  // namespace

TEST(SdlMixerTest, EveryEffectDecodesAndIsShort) {
  auto mixer = OpenDummy();
  ASSERT_TRUE(mixer) << "no dummy audio device";
  for (const char* name : Effects) {
    SCOPED_TRACE(name);
    SoundClip* clip = mixer->Load(DataFile(name));
    ASSERT_NE(clip, nullptr);
    const double s = mixer->Seconds(clip);
    EXPECT_GT(s, 0.04);
    EXPECT_LE(s, 1.5 + 1e-3);
  }
}

TEST(SdlMixerTest, TracksDecodeToExactlyOneLoop) {
  // The decoder must drop the encoder's delay and padding, or the loop would stutter at its seam.
  auto mixer = OpenDummy();
  ASSERT_TRUE(mixer) << "no dummy audio device";
  for (const Track& t : Tracks) {
    SCOPED_TRACE(t.name);
    SoundClip* clip = mixer->Load(DataFile(t.name));
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(mixer->Seconds(clip) * 44100, double(t.samples), 0.5);
  }
}

TEST(SdlMixerTest, PlaysOnGameChannelsAndIgnoresBadOnes) {
  auto mixer = OpenDummy();
  ASSERT_TRUE(mixer) << "no dummy audio device";
  SoundClip* clip = mixer->Load(DataFile("track1"));
  ASSERT_NE(clip, nullptr);
  EXPECT_GE(mixer->ChannelCount(), 16);
  EXPECT_FALSE(mixer->Busy(1));
  mixer->Play(1, clip, -1);
  mixer->SetVolume(1, 0.4);
  EXPECT_TRUE(mixer->Busy(1));
  EXPECT_FALSE(mixer->Busy(2));
  // Out of range and null clips do nothing rather than reach SDL_mixer's "any channel".
  mixer->Play(0, clip, 0);
  mixer->Play(mixer->ChannelCount() + 1, clip, 0);
  mixer->Play(3, nullptr, 0);
  EXPECT_FALSE(mixer->Busy(0));
  EXPECT_FALSE(mixer->Busy(3));
  EXPECT_EQ(mixer->Load(DataFile("no-such-sound")), nullptr);
}

// Sounds decode on a helper thread: a file that is not there (or a folder) fails at its load; one
// that is there but no sound is found out on its first use, told once, and plays as silence.
TEST(SdlMixerTest, AFileThatDoesNotDecodeIsToldOnceAndStaysSilent) {
  auto mixer = OpenDummy();
  ASSERT_TRUE(mixer) << "no dummy audio device";
  TempDir dir;
  const std::string junk = (dir.path / "junk.mp3").string();
  std::ofstream(junk, std::ios::binary) << std::string(5000, 'A');
  EXPECT_EQ(mixer->Load(dir.path.string()), nullptr);
  SoundClip* clip = mixer->Load(junk);
  ASSERT_NE(clip, nullptr);
  SoundClip* good = mixer->Load(DataFile("coin1"));
  testing::internal::CaptureStdout();
  mixer->Play(2, clip, 0);
  mixer->Play(3, clip, 0);
  mixer->Play(4, good, 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "could not decode sound " + junk + "\n");
  EXPECT_FALSE(mixer->Busy(2));
  EXPECT_FALSE(mixer->Busy(3));
  EXPECT_TRUE(mixer->Busy(4));
  EXPECT_EQ(mixer->Seconds(clip), 0);
  EXPECT_GT(mixer->Seconds(good), 0.1);
}

namespace {

/// Levels in dB, floored 60 dB under the loudest.
std::vector<double> Decibels(std::vector<double> e) {
  double top = 0;
  for (double v : e) top = std::max(top, v);
  for (double& v : e) v = 10 * std::log10(std::max(v, top * 1e-6) + 1e-30);
  return e;
}

/// How a sound is coloured: its level in sixth-octave bands from 50 Hz up (dB).
std::vector<double> Colour(const std::vector<float>& x) {
  const int Bands = 48;
  std::vector<double> e(Bands, 0.0);
  const size_t n = 2048;
  for (size_t at = 0; at + n <= x.size(); at += n) {
    for (int b = 0; b < Bands; ++b) {
      // One Goertzel filter at each band's centre frequency.
      const double f = 50 * std::pow(2.0, b / 6.0);
      const double w = 2 * M_PI * f / 44100, coeff = 2 * std::cos(w);
      double s1 = 0, s2 = 0;
      for (size_t i = 0; i < n; ++i) {
        const double win = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(n));
        const double s0 = x[at + i] * win + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
      }
      e[size_t(b)] += s1 * s1 + s2 * s2 - coeff * s1 * s2;
    }
  }
  return Decibels(e);
}

/// How a sound moves: its level in 50 ms steps over 1.5 s (dB).
std::vector<double> Shape(const std::vector<float>& x) {
  const size_t step = 2205;
  std::vector<double> e(30, 0.0);
  for (size_t i = 0; i < x.size() && i / step < e.size(); ++i) e[i / step] += double(x[i]) * x[i];
  return Decibels(e);
}

/// The correlation of two profiles, 1 when they have the same shape.
double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
  double ma = 0, mb = 0;
  for (size_t i = 0; i < a.size(); ++i) ma += a[i], mb += b[i];
  ma /= double(a.size()), mb /= double(b.size());
  double sab = 0, saa = 0, sbb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    sab += (a[i] - ma) * (b[i] - mb), saa += (a[i] - ma) * (a[i] - ma), sbb += (b[i] - mb) * (b[i] - mb);
  }
  return sab / (std::sqrt(saa * sbb) + 1e-30);
}

}  // namespace

TEST(SdlMixerTest, VariantsInAGroupAreDifferentSounds) {
  // Two members of a group must differ in colour, in the way they move or clearly in length, or\n  // the group would play the same sound twice.
  auto mixer = OpenDummy();
  ASSERT_TRUE(mixer) << "no dummy audio device";
  const std::vector<std::vector<std::string>> groups = {
      {"tire1", "tire2", "tire3", "tire4", "tire5", "tire6", "tire7", "tire8"},
      {"bubble", "bubble2"}, {"cat1", "cat2"}, {"hit1", "hit2", "hit3"}, {"boom", "boom2"},
      {"flame1", "flame2"}, {"glassbreak1", "glassbreak2", "hit3"}, {"bomb1", "bomb2"},
      {"bounce1", "bounce2"}, {"buy1", "buy2", "buy3", "buy4", "buy5"}, {"bip", "bip2"},
      {"thud1", "thud2"}, {"tirepop1", "tirepop2"}, {"pinball1", "pinball2"}};
  for (const auto& group : groups) {
    std::vector<std::vector<double>> colours, shapes;
    std::vector<double> lengths;
    for (const std::string& name : group) {
      SoundClip* clip = mixer->Load(DataFile(name));
      ASSERT_NE(clip, nullptr) << name;
      const std::vector<float> x = mixer->Mono(clip);
      colours.push_back(Colour(x));
      shapes.push_back(Shape(x));
      lengths.push_back(mixer->Seconds(clip));
    }
    for (size_t i = 0; i < group.size(); ++i) {
      for (size_t j = i + 1; j < group.size(); ++j) {
        SCOPED_TRACE(group[i] + " and " + group[j]);
        const double colour = Correlation(colours[i], colours[j]);
        const double shape = Correlation(shapes[i], shapes[j]);
        const double ratio = std::max(lengths[i], lengths[j]) / std::min(lengths[i], lengths[j]);
        EXPECT_TRUE(colour < 0.95 || shape < 0.95 || ratio > 1.2)
            << "colour " << colour << ", shape " << shape << ", length ratio " << ratio;
      }
    }
  }
}

TEST(SdlMixerTest, NoAudioDeviceFallsBackToSilenceWithOneLine) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string error;
  testing::internal::CaptureStdout();
  std::unique_ptr<Mixer> m = NewSdlMixer(error);
  const std::string out = testing::internal::GetCapturedStdout();
  if (old) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(dynamic_cast<SdlMixer*>(m.get()), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  // The silent mixer still loads and plays, so the game runs on unchanged: a channel stays busy
  // for the clip's length and then frees itself.
  SoundClip* clip = m->Load(DataFile("bip"));
  ASSERT_NE(clip, nullptr);
  m->Play(3, clip, 0);
  EXPECT_TRUE(m->Busy(3));
  for (int i = 0; i < RecordingMixer::FramesOf(clip); ++i) m->Update();
  EXPECT_FALSE(m->Busy(3));
}

TEST(SilentMixerTest, AMutedGameDrawsTheSameRandomNumbersAsOneWithSound) {
  // Group picks draw from the game's one random source only when a channel is free, so a mixer
  // whose channels never fill up would change the game that follows.
  auto run = [](std::unique_ptr<Mixer> mixer) {
    TestGame t(TestDevice(), 11, std::move(mixer));
    Game& g = t.g();
    LoadSounds(g);
    PlayTrack1(g);
    PlayTrack2(g);
    for (int frame = 0; frame < 60; ++frame) {
      for (int i = 0; i < 3; ++i) PlaySound(g, Assets(g).sound.arrTires);
      t.RunFrames(1);
    }
    return g.rng.Next();
  };
  EXPECT_EQ(run(NewSilentMixer()), run(NewRecordingMixer()));
}

TEST(RecordingMixerTest, LengthsFromFramesMatchTheDecoder) {
  auto sdl = OpenDummy();
  ASSERT_TRUE(sdl) << "no dummy audio device";
  RecordingMixer rec;
  std::vector<std::string> names(std::begin(Effects), std::end(Effects));
  for (const Track& t : Tracks) names.push_back(t.name);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    SoundClip* a = sdl->Load(DataFile(name));
    SoundClip* b = rec.Load(DataFile(name));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(RecordingMixer::SecondsOf(b), sdl->Seconds(a), 0.5 / 44100);
  }
}

TEST(RecordingMixerTest, OneShotHoldsItsChannelForItsLengthLoopForEver) {
  RecordingMixer m;
  SoundClip* bip = m.Load(DataFile("bip"));
  SoundClip* boom = m.Load(DataFile("boom"));
  ASSERT_TRUE(bip && boom);
  const int frames = RecordingMixer::FramesOf(boom);
  EXPECT_EQ(frames, int(std::ceil(RecordingMixer::SecondsOf(boom) * 30 - 1e-9)));
  EXPECT_GT(frames, RecordingMixer::FramesOf(bip));

  m.Play(3, boom, 0);
  m.Play(1, bip, -1);
  for (int i = 0; i < frames - 1; ++i) m.Update();
  EXPECT_TRUE(m.Busy(3));
  m.Update();
  EXPECT_FALSE(m.Busy(3));
  for (int i = 0; i < 10000; ++i) m.Update();
  EXPECT_TRUE(m.Busy(1));

  // A new play replaces the one on its channel.
  m.Play(1, boom, 0);
  for (int i = 0; i < frames; ++i) m.Update();
  EXPECT_FALSE(m.Busy(1));
}

TEST(RecordingMixerTest, RecordsPlaysAndVolumeChanges) {
  RecordingMixer m;
  SoundClip* clip = m.Load(DataFile("ambience1"));
  ASSERT_NE(clip, nullptr);
  m.SetVolume(2, 0.7);
  m.Play(2, clip, -1);
  m.SetVolume(2, 0);
  m.SetVolume(2, 0);  // no change, not recorded
  m.SetVolume(2, 0.25);
  ASSERT_EQ(m.Plays().size(), 1u);
  const RecordedPlay& p = m.Plays()[0];
  EXPECT_EQ(p.channel, 2);
  EXPECT_EQ(p.file, "ambience1.mp3");
  EXPECT_EQ(p.loops, -1);
  EXPECT_DOUBLE_EQ(p.volume, 0.7);
  EXPECT_EQ(p.volumes, (std::vector<double>{0, 0.25}));
  EXPECT_DOUBLE_EQ(p.Volume(), 0.25);
  EXPECT_DOUBLE_EQ(m.Volume(2), 0.25);
}

TEST(RecordingMixerTest, MissingFileAndForcedBusy) {
  RecordingMixer m;
  EXPECT_EQ(m.Load(DataFile("no-such-sound")), nullptr);
  m.Play(4, nullptr, 0);
  EXPECT_TRUE(m.Plays().empty());
  EXPECT_FALSE(m.Busy(4));
  m.SetBusy(4, true);
  EXPECT_TRUE(m.Busy(4));
  m.Update();
  EXPECT_TRUE(m.Busy(4));
  m.SetBusy(4, false);
  EXPECT_FALSE(m.Busy(4));
  EXPECT_FALSE(m.Busy(0));
  EXPECT_FALSE(m.Busy(MixerChannels + 1));
}

TEST(RecordingMixerTest, FileThatIsNotMpegAudioGetsAFixedLength) {
  // Anything else still loads, with a fixed length: deterministic, never zero.
  EXPECT_LT(Mp3Seconds(std::vector<unsigned char>(1000, 0x41)), 0);
  EXPECT_LT(Mp3Seconds({}), 0);
  const auto path = std::filesystem::temp_directory_path() / ("zibb-junk-" + std::to_string(::getpid()) + ".wav");
  std::ofstream(path, std::ios::binary) << std::string(1000, 'A');
  RecordingMixer m;
  SoundClip* clip = m.Load(path.string());
  std::filesystem::remove(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(RecordingMixer::FramesOf(clip), 30);
}
