// The game's own mix bus: what fits under the ceiling passes as it is (at the headroom's level),
// what does not is held under it without being squared off, and the channels keep their plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/MixBus.h"
#include "platform/OutputLimiter.h"

namespace {

constexpr int Rate = 44100;

/// A sine clip (one channel, as the game's sounds are) of the given length and peak (full scale 1).
std::vector<int16_t> Sine(double hz, double seconds, double peak) {
  std::vector<int16_t> s;
  const size_t n = size_t(seconds * Rate);
  for (size_t i = 0; i < n; ++i) {
    const auto v = int16_t(std::lround(32767 * peak * std::sin(2 * M_PI * hz * double(i) / Rate)));
    s.push_back(v);
  }
  return s;
}

std::vector<int16_t> Render(MixBus& bus, double seconds) {
  std::vector<int16_t> out(size_t(seconds * Rate) * 2);
  // In blocks of an audio callback's size, as the device asks.
  for (size_t at = 0; at < out.size(); at += 2048) bus.Mix(out.data() + at, std::min<size_t>(1024, (out.size() - at) / 2));
  return out;
}

double PeakDb(const std::vector<int16_t>& s, size_t from = 0) {
  int peak = 1;
  for (size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::abs(int(s[i])));
  return 20 * std::log10(peak / 32768.0);
}

}  // namespace

TEST(MixBus, ASoundUnderTheCeilingPassesUntouchedUnderTheHeadroom) {
  const std::vector<int16_t> clip = Sine(440, 0.5, 0.89);
  MixBus bus(2, Rate);
  bus.Play(2, &clip, 0);
  bus.SetVolume(2, 0.5);
  const std::vector<int16_t> out = Render(bus, 0.5);
  // Out comes the clip on both channels, delayed by the look-ahead, at half volume and 6 dB
  // down, nothing else.
  const size_t lag = size_t(std::lround(OutputLimiter::LookAheadMs / 1000 * Rate)) * 2;
  const double gain = 0.5 * std::pow(10.0, -MixBus::HeadroomDb / 20);
  double worst = 0;
  for (size_t i = lag; i < out.size(); ++i) worst = std::max(worst, std::fabs(out[i] - gain * clip[(i - lag) / 2]));
  EXPECT_LE(worst, 1.0);
  EXPECT_EQ(bus.LimiterGain(), 1.0);
}

TEST(MixBus, APileOfLoudSoundsStaysUnderFullScaleAndIsNotSquaredOff) {
  // Twelve loud effects at once, far over full scale added up.
  std::vector<std::vector<int16_t>> clips;
  for (int k = 0; k < 12; ++k) clips.push_back(Sine(180 + 97 * k, 0.6, 0.9));
  MixBus bus(2, Rate);
  for (int k = 0; k < 12; ++k) bus.Play(2 + k, &clips[size_t(k)], 0);
  const std::vector<int16_t> out = Render(bus, 0.6);
  EXPECT_LE(PeakDb(out), OutputLimiter::CeilingDb + 0.01);
  EXPECT_GT(PeakDb(out), OutputLimiter::CeilingDb - 0.5) << "held far under the ceiling";
  EXPECT_LT(bus.LimiterGain(), 0.5);
  // No run of samples pinned at one value: the peaks are held, not flattened.
  int run = 0, longest = 0;
  for (size_t i = 2; i < out.size(); i += 2) {
    run = std::abs(int(out[i])) > 28000 && out[i] == out[i - 2] ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_LE(longest, 2);
}

TEST(MixBus, ChannelsEndPlaysLoopAndHoldWhilePaused) {
  const std::vector<int16_t> shortClip = Sine(1000, 0.1, 0.5), loop = Sine(300, 0.05, 0.5);
  MixBus bus(2, Rate);
  bus.Play(3, &shortClip, 0);
  bus.Play(4, &loop, -1);
  bus.Play(0, &loop, 0);                     // no such channel
  bus.Play(MixerChannels + 1, &loop, 0);     // no such channel
  EXPECT_TRUE(bus.Busy(3));
  EXPECT_TRUE(bus.Busy(4));
  bus.SetPaused(true);
  const std::vector<int16_t> held = Render(bus, 0.3);
  EXPECT_TRUE(std::all_of(held.begin(), held.end(), [](int16_t v) { return v == 0; }));
  EXPECT_TRUE(bus.Busy(3)) << "a paused play does not run on";
  bus.SetPaused(false);
  Render(bus, 0.2);
  EXPECT_FALSE(bus.Busy(3));
  EXPECT_TRUE(bus.Busy(4));
  bus.Play(4, &shortClip, 1);  // a new play replaces the loop, and plays twice
  Render(bus, 0.15);
  EXPECT_TRUE(bus.Busy(4));
  Render(bus, 0.1);
  EXPECT_FALSE(bus.Busy(4));
  bus.Play(5, &loop, -1);
  bus.StopAll();
  EXPECT_FALSE(bus.Busy(5));
}

TEST(MixBus, APannedChannelKeepsItsPowerAndLeavesNeitherSpeakerSilent) {
  // Constant power: left squared plus right squared is the same at every pan, and the middle
  // plays at full volume on both.
  const std::vector<int16_t> clip = Sine(500, 0.3, 0.4);
  struct Case {
    double pan;
    double left, right;  // gains against the middle's
  } cases[] = {{0, 1, 1},
               {-1, std::sqrt(2.0), 0},
               {1, 0, std::sqrt(2.0)},
               {0.6, std::sqrt(2.0) * std::cos(0.4 * M_PI), std::sqrt(2.0) * std::sin(0.4 * M_PI)},
               {-0.6, std::sqrt(2.0) * std::sin(0.4 * M_PI), std::sqrt(2.0) * std::cos(0.4 * M_PI)},
               {3, 0, std::sqrt(2.0)}};  // held to the right speaker
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pan);
    MixBus bus(2, Rate);
    bus.SetPan(3, c.pan);
    bus.Play(3, &clip, 0);
    const std::vector<int16_t> out = Render(bus, 0.3);
    double l = 0, r = 0;
    for (size_t i = 0; i + 1 < out.size(); i += 2) {
      l = std::max(l, std::fabs(double(out[i])));
      r = std::max(r, std::fabs(double(out[i + 1])));
    }
    const double middle = 0.4 * 32767 * std::pow(10.0, -MixBus::HeadroomDb / 20);
    EXPECT_NEAR(l / middle, c.left, 0.01);
    EXPECT_NEAR(r / middle, c.right, 0.01);
    EXPECT_NEAR((l * l + r * r) / (middle * middle), 2, 0.03);
  }
  // A mono output plays every channel whole, whatever its pan.
  MixBus mono(1, Rate);
  mono.SetPan(3, 1);
  mono.Play(3, &clip, 0);
  std::vector<int16_t> out(size_t(0.3 * Rate));
  mono.Mix(out.data(), out.size());
  EXPECT_NEAR(PeakDb(out), 20 * std::log10(0.4) - MixBus::HeadroomDb, 0.1);
}
