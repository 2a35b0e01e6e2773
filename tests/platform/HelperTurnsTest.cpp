// From the first turn of the helper threads on, any number of them may use SDL at the same moment:
// what SDL sets up lazily, and unguarded, on first use is set up by then. Each start is a fresh
// process (this test program run again for this test alone), since that set-up happens once a
// process: eight threads released together each make a picture, then the audio device opens and
// a sound decodes. Two threads making SDL's first picture at once could leave it, for the rest of
// the run, believing the processor had no SSE2, and then with no sample converters for the sound.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/HelperTurns.h"
#include "platform/SdlMixer.h"
#include "platform/Texture.h"

namespace {

constexpr const char* ChildVariable = "ZIBB_HELPERS_AT_ONCE_CHILD";

// One start: true when the sound decodes.
bool OneStart() {
  // The first turn, taken as the program takes it before any helper, and passed on at once.
  const unsigned long long first = HelperTurns::Shared().Take();
  HelperTurns::Shared().Begin(first);
  HelperTurns::Shared().End();
  constexpr int Helpers = 8;
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> helpers;
  for (int i = 0; i < Helpers; ++i) {
    helpers.emplace_back([&] {
      ++ready;
      while (!go) {
      }
      Texture::Solid(4, 4, 0xff0000ff);
    });
  }
  while (ready < Helpers) {
  }
  go = true;
  for (std::thread& t : helpers) t.join();
  SdlMixer mixer;
  std::string error;
  if (!mixer.Open(error)) return false;
  const std::vector<int16_t>* pcm = mixer.Pcm(mixer.Load(std::string(ZIBB_DATA_DIR) + "/clickdown.mp3"));
  return pcm && !pcm->empty();
}

}  // namespace

TEST(HelperTurns, ManyHelpersMayUseSdlAtOnceFromTheFirstTurnOn) {
  if (std::getenv(ChildVariable)) std::_Exit(OneStart() ? 0 : 1);
  constexpr int Starts = 60;
  const std::string self = std::string("/proc/") + std::to_string(getpid()) + "/exe";
  const std::string run = std::string("env ") + ChildVariable + "=1 SDL_AUDIODRIVER=dummy " + self +
                          " --gtest_filter=HelperTurns.ManyHelpersMayUseSdlAtOnceFromTheFirstTurnOn > /dev/null 2>&1";
  int silent = 0;
  for (int i = 0; i < Starts; ++i) silent += std::system(run.c_str()) != 0;
  EXPECT_EQ(silent, 0) << "of " << Starts << " starts";
}
