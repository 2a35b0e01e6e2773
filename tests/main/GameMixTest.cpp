// The game's own mix of its loudest moment: a full tray of the heaviest objects landing on the
// traffic of the last area together, rendered headless through the window's mix bus (the same
// plays, volumes, timing, headroom and limiter) and checked against full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ZibbRun.h"

namespace {

std::vector<int16_t> ReadRaw(const std::filesystem::path& p) {
  const std::string bytes = Slurp(p);
  std::vector<int16_t> s(bytes.size() / 2);
  std::copy(bytes.begin(), bytes.begin() + long(s.size() * 2), reinterpret_cast<char*>(s.data()));
  return s;
}

}  // namespace

TEST(GameMix, AFiveObjectDropOverTrafficStaysUnderFullScale) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TempDir dir;
  const std::string script = (std::filesystem::path(__FILE__).parent_path() / "data" / "five-object-drop.txt").string();
  const std::filesystem::path raw = dir.path / "mix.raw";
  const Outcome r = Zibb("--headless --device iphone5 --seed 4 --area 5 --props propaneTank,grenade,anvil,bowlingBall,balloon"
                         " --replay " + script + " --frames 420 --mix-out " + raw.string(),
                         dir);
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<int16_t> s = ReadRaw(raw);
  // 420 frames at 30 a second, stereo at 44.1 kHz.
  ASSERT_EQ(s.size(), size_t(420) * 1470 * 2);

  // The landing (DROP! at frame 191, the objects down within about a second) is loud: the
  // loudest 400 ms after it is well up, so the mix is not simply quiet.
  const size_t drop = size_t(191) * 1470 * 2, window = size_t(0.4 * 44100) * 2;
  double loudest = 0, sum = 0;
  for (size_t i = drop; i < s.size(); ++i) {
    sum += double(s[i]) * s[i];
    if (i >= drop + window) sum -= double(s[i - window]) * s[i - window];
    loudest = std::max(loudest, sum);
  }
  const double loudestDb = 10 * std::log10(loudest / double(window) / (32768.0 * 32768.0));
  EXPECT_GT(loudestDb, -20);
  // And no sample reaches full scale.
  int peak = 0;
  long atFull = 0;
  for (int16_t v : s) {
    peak = std::max(peak, std::abs(int(v)));
    atFull += std::abs(int(v)) >= 32767;
  }
  EXPECT_EQ(atFull, 0);
  EXPECT_LT(20 * std::log10(peak / 32768.0), -0.9);
  // The objects land across the road and are heard where they land: the two speakers differ.
  double ll = 0, rr = 0, lr = 0;
  for (size_t i = drop; i + 1 < s.size(); i += 2) {
    ll += double(s[i]) * s[i];
    rr += double(s[i + 1]) * s[i + 1];
    lr += double(s[i]) * s[i + 1];
  }
  EXPECT_LT(lr / std::sqrt(ll * rr), 0.99);
}

TEST(GameMix, RenderingTheMixChangesNothingButWhatIsHeard) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TempDir dir;
  const std::string script = (std::filesystem::path(__FILE__).parent_path() / "data" / "five-object-drop.txt").string();
  const std::string run = "--headless --seed 4 --area 5 --props propaneTank,grenade,anvil,bowlingBall,balloon --replay " +
                          script + " --frames 300 --wall-clock 1700000000 --dump-state ";
  ASSERT_EQ(Zibb(run + (dir.path / "silent.json").string(), dir, "a").code, 0);
  ASSERT_EQ(Zibb(run + (dir.path / "heard.json").string() + " --mix-out " + (dir.path / "m.raw").string(), dir, "b").code,
            0);
  EXPECT_EQ(Slurp(dir.path / "silent.json"), Slurp(dir.path / "heard.json"));
}

TEST(GameMix, TheMixIsRenderedOnlyHeadlessAndWithSound) {
  TempDir dir;
  for (const char* args : {"--mix-out m.raw", "--headless --mute --mix-out m.raw", "--headless --mix-out"}) {
    SCOPED_TRACE(args);
    const Outcome r = Zibb(args, dir);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(Lines(r.err), 1) << r.err;
  }
}
