// The window's start-up from outside, many times over: the art decodes on helper threads while
// the window and the audio device open and the sounds load, and every start must decode every
// sound. SDL's dummy video driver stands in for a display and its disk audio driver (writing to
// /dev/null, slower to open than a sound server) for a sound card. A start-up race that spoilt
// one start in some thirty to seventy on an idle machine left every sound of that run silent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/TestGame.h"
#include "tests/support/ZibbRun.h"

TEST(WindowStartUp, EveryStartDecodesEverySound) {
  constexpr int Starts = 40;
  TempDir dir;
  const std::string d = dir.path.string();
  const std::string script = "for i in $(seq 1 " + std::to_string(Starts) +
                             "); do env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk "
                             "SDL_DISKAUDIOFILE=/dev/null " ZIBB_BINARY " --save-dir " + d + "/saves --frames 2 > " + d + "/out-$i.txt 2>&1; echo $? > " + d + "/code-$i.txt; done";
  ASSERT_EQ(std::system(("bash -c '" + script + "'").c_str()), 0);
  int silent = 0;
  std::string first;
  for (int i = 1; i <= Starts; ++i) {
    const std::string err = Slurp(dir.path / ("out-" + std::to_string(i) + ".txt"));
    EXPECT_EQ(Slurp(dir.path / ("code-" + std::to_string(i) + ".txt")), "0\n") << "start " << i << ": " << err;
    if (err.find("could not decode") != std::string::npos || err.find("no audio") != std::string::npos) {
      if (silent++ == 0) first = err;
    }
  }
  EXPECT_EQ(silent, 0) << "of " << Starts << " starts; the first said:\n" << first;
}
