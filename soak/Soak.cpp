// The soak: 1,000 rounds played headless by the program's own player from a new save. After every
// round's reset the game must hold a bounded number of actors, display objects, physics bodies and
// playing channels, its memory must stay flat once the first rounds have warmed it up, and nothing
// may reach the console but the game's own lines. Prints the figures; exits with 1 when one fails.
// Run by `make soak` (not part of `make test`).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frame/Game.h"
#include "main/Autoplay.h"
#include "main/CommandLine.h"
#include "main/Program.h"
#include "platform/App.h"
#include "platform/Group.h"
#include "platform/HeadlessBackend.h"

namespace {
constexpr int Rounds = 1000;
constexpr int WarmUpRounds = 50;
constexpr double MaxGrowthMB = 5;
/// What a reset may leave: the lasting widgets, the area, its spawn points, the shop or a story
/// dialog and the few cars that came since (about three times what a round leaves).
constexpr size_t MaxActors = 100, MaxDisplayObjects = 700, MaxBodies = 20;
/// The console lines of the game itself: their beginnings.
const char* const GameLines[] = {"creating new game", "could not load sound ", "exceeded max",
                                 "Effect nextWarn < gtime type "};

struct Figures {
  size_t actors = 0, objects = 0, bodies = 0, channels = 0;
  double rssMB = 0;
  int area = 0;  ///< the area of the round just confirmed
};

size_t CountObjects(const DisplayObject& o) {
  size_t n = 1;
  if (const auto* g = dynamic_cast<const Group*>(&o)) {
    for (int i = 1; i <= g->NumChildren(); ++i) n += CountObjects(*g->Child(i));
  }
  return n;
}

double RssMB() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return 0;
}

Figures Count(const Game& g) {
  Figures f;
  f.actors = g.actors.size();
  f.objects = CountObjects(g.display.Stage());
  f.bodies = static_cast<size_t>(g.physics.BodyCount());
  for (int c = 1; c <= g.mixer.ChannelCount(); ++c) f.channels += g.mixer.Busy(c) ? 1 : 0;
  f.rssMB = RssMB();
  return f;
}
}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zibb-soak-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string console = (dir / "console.txt").string();

  CommandLine options;
  options.headless = true;
  options.autoplay = true;
  options.seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 7;
  options.wallClock = 1700000000;
  options.saveDir = (dir / "saves").string();
  options.dataDir = ZIBB_DATA_DIR;
  std::string error;
  int code = 0;
  std::unique_ptr<App> app = App::Create(options, DeviceOf(options), std::make_unique<HeadlessBackend>(), error, code);
  if (!app) {
    std::fprintf(stderr, "soak: %s\n", error.c_str());
    return 1;
  }

  // Everything the game prints goes to a file for the check at the end.
  std::fflush(stdout);
  std::fflush(stderr);
  const int savedOut = dup(1), savedErr = dup(2);
  if (!std::freopen(console.c_str(), "w", stdout) || dup2(fileno(stdout), 2) < 0) return 1;

  std::vector<Figures> rounds;
  int seen = 0, area = 0;
  int64_t measureAt = -1, frame = 0;
  const GameWatcher watch = [&](const Game& g, const Autoplay* player) {
    ++frame;
    if (player->RoundsConfirmed() > seen) {
      // The player counts a round once its bill has gone, that is after OK reset the field; what
      // was retired is finalized at a frame's start and its pictures freed at its end: count a
      // little later, at the start of the frame after next.
      seen = player->RoundsConfirmed();
      measureAt = frame + 2;
      area = player->Area();
    }
    if (frame == measureAt) {
      rounds.push_back(Count(g));
      rounds.back().area = area;
      if (static_cast<int>(rounds.size()) >= Rounds) app->Stop();
    }
  };
  code = RunGame(*app, options, {}, watch);
  const int64_t frames = app->FramesRun();
  app.reset();

  std::fflush(stdout);
  dup2(savedOut, 1);
  dup2(savedErr, 2);
  std::vector<std::string> foreign;
  {
    std::ifstream in(console);
    std::string line;
    while (std::getline(in, line)) {
      bool own = false;
      for (const char* l : GameLines) own = own || line.rfind(l, 0) == 0;
      if (!own) foreign.push_back(line);
    }
  }
  std::filesystem::remove_all(dir);

  bool ok = code == 0 && static_cast<int>(rounds.size()) == Rounds && foreign.empty();
  Figures most, least{~size_t(0), ~size_t(0), ~size_t(0), ~size_t(0), 1e18};
  // Memory is judged from the later of the first 50 rounds and the first round in the last area:
  // each area's background picture is loaded the first time the area is played, and kept.
  size_t warmUp = WarmUpRounds;
  for (size_t i = 0; i < rounds.size(); ++i) {
    if (rounds[i].area == 5) {
      warmUp = std::max(warmUp, i + 1);
      break;
    }
  }
  double rssAfterWarmUp = 0, rssMost = 0;
  for (size_t i = 0; i < rounds.size(); ++i) {
    const Figures& f = rounds[i];
    most.actors = std::max(most.actors, f.actors);
    most.objects = std::max(most.objects, f.objects);
    most.bodies = std::max(most.bodies, f.bodies);
    most.channels = std::max(most.channels, f.channels);
    least.actors = std::min(least.actors, f.actors);
    least.objects = std::min(least.objects, f.objects);
    least.bodies = std::min(least.bodies, f.bodies);
    least.channels = std::min(least.channels, f.channels);
    if (i + 1 == warmUp) rssAfterWarmUp = f.rssMB;
    if (i + 1 >= warmUp) rssMost = std::max(rssMost, f.rssMB);
  }
  const double growth = rssMost - rssAfterWarmUp;
  ok = ok && most.actors <= MaxActors && most.objects <= MaxDisplayObjects && most.bodies <= MaxBodies &&
       most.channels <= static_cast<size_t>(MixerChannels) && growth < MaxGrowthMB;

  std::printf("soak: %zu rounds in %lld frames (%.1f game hours), exit code %d\n", rounds.size(),
              static_cast<long long>(frames), frames / 30.0 / 3600, code);
  std::printf("after each reset: actors %zu..%zu (at most %zu), display objects %zu..%zu (at most %zu), "
              "bodies %zu..%zu (at most %zu), playing channels %zu..%zu (of %d)\n",
              least.actors, most.actors, MaxActors, least.objects, most.objects, MaxDisplayObjects, least.bodies,
              most.bodies, MaxBodies, least.channels, most.channels, MixerChannels);
  std::printf("memory: %.1f MB after %zu rounds (the first in area 5), at most %.1f MB after, growth %.2f MB "
              "(under %.0f)\n", rssAfterWarmUp, warmUp, rssMost, growth, MaxGrowthMB);
  std::printf("memory by round:");
  for (size_t i = 0; i < rounds.size(); ++i) {
    if ((i + 1) % 100 == 0 || i + 1 == warmUp) std::printf(" %zu: %.1f MB,", i + 1, rounds[i].rssMB);
  }
  std::printf("\n");
  std::printf("first round in each area:");
  for (int a = 1; a <= 5; ++a) {
    for (size_t i = 0; i < rounds.size(); ++i) {
      if (rounds[i].area == a) {
        std::printf(" %d: %zu,", a, i + 1);
        break;
      }
    }
  }
  std::printf("\n");
  std::printf("console lines not the game's own: %zu\n", foreign.size());
  for (size_t i = 0; i < foreign.size() && i < 10; ++i) std::printf("  %s\n", foreign[i].c_str());
  std::printf("soak %s\n", ok ? "holds" : "FAILS");
  return ok ? 0 : 1;
}
