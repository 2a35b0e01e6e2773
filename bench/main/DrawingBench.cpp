// What a player waits for and what the screen costs: the start-up to the first frame drawn, per
// device profile, and the drawing of one frame of a round in area 5, headless (the software
// renderer) and in a window (SDL's own renderer; skipped without a display). Each drawing figure
// comes with what the frame drew: quads drawn and left out under opaque pictures, quads drawn
// without filtering or from the pre-scaled copy of the road, and how many screens' worth of
// pixels the background colour filled.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "frame/Game.h"
#include "main/CommandLine.h"
#include "main/Program.h"
#include "platform/App.h"
#include "platform/HeadlessBackend.h"
#include "platform/Renderer.h"
#include "platform/WindowBackend.h"
#include "tests/support/TestGame.h"

namespace {
const char* const kProfiles[] = {"phone", "iphone4", "iphone5", "ipad", "ipad-retina", "kindle-fire", "galaxy-tab", "nook-color"};
constexpr unsigned kBackground = BackdropRgb;

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

CommandLine BenchOptions(const char* device, bool window, const std::string& saveDir) {
  CommandLine o;
  o.device = device;
  o.headless = !window;
  o.mute = true;
  o.seed = 1;
  o.wallClock = 1700000000;
  o.saveDir = saveDir;
  o.dataDir = ZIBB_DATA_DIR;
  if (window) {
    // The window at the device's own size, as on the device.
    const DeviceModel* m = FindDeviceModel(device);
    o.windowW = m->screenW;
    o.windowH = m->screenH;
  }
  return o;
}

// False, with the benchmark skipped, for a window without a display to open it on.
bool CanOpen(benchmark::State& state, bool window) {
  if (window && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display for a window");
    return false;
  }
  return true;
}

// The app for these options, or null with the benchmark skipped and the reason given.
std::unique_ptr<App> OpenApp(benchmark::State& state, const CommandLine& o) {
  std::string error;
  int code = 0;
  std::unique_ptr<Backend> backend;
  if (o.headless) {
    backend = std::make_unique<HeadlessBackend>();
  } else {
    backend = std::make_unique<WindowBackend>();
  }
  std::unique_ptr<App> app = App::Create(o, DeviceOf(o), std::move(backend), error, code);
  if (!app) state.SkipWithError(error.c_str());
  return app;
}

void SetStats(benchmark::State& state, const Renderer& r) {
  const Renderer::FrameStats& s = r.LastFrame();
  state.counters["quads_drawn"] = s.drawn;
  state.counters["quads_hidden"] = s.hidden;
  state.counters["quads_unfiltered"] = s.unfiltered;
  state.counters["prescaled"] = s.prescaled;
  const double screen = static_cast<double>(r.ScreenW()) * r.ScreenH();
  state.counters["fill_screens"] = static_cast<double>(s.fillPixels) / screen;
  state.counters["quad_screens"] = static_cast<double>(s.quadPixels) / screen;
}

// From nothing to the first frame drawn (and, in a window, presented): the platform, the sheets,
// the sounds, the game's start-up and the splash. In a window the second argument 1 starts the art
// decoding before the window opens, as the program does; 0 only when the game loads it, for
// comparison; 2 as 1 with the sound on (a dummy audio device unless one is named), as players
// start it. Headless there is no window to open meanwhile: the art decodes as the game loads it.
void StartUp(benchmark::State& state, bool window) {
  if (!CanOpen(state, window)) return;
  const char* device = kProfiles[state.range(0)];
  const bool ahead = window && state.range(1) != 0;
  const bool sound = window && state.range(1) == 2;
  if (sound) setenv("SDL_AUDIODRIVER", "dummy", 0);
  state.SetLabel(std::string(device) + (window && !ahead ? " decoded on loading" : "") + (sound ? " with sound" : ""));
  for (auto _ : state) {
    TempDir dir;
    CommandLine o = BenchOptions(device, window, dir.path.string());
    o.frames = 1;
    o.mute = !sound;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point begun = Clock::now();
    if (ahead) DecodeArtAhead(App::DataFolderOf(o), DeviceOf(o));
    std::unique_ptr<App> app = OpenApp(state, o);
    if (!app) return;
    double seconds = 0;
    RunGame(*app, o, {}, [&](const Game&, const Autoplay*) {
      Platform& p = app->platform();
      p.display.Draw(*p.renderer, kBackground);
      seconds = std::chrono::duration<double>(Clock::now() - begun).count();
    });
    state.SetIterationTime(seconds);
    SetStats(state, *app->platform().renderer);
    app.reset();  // waits for pages still decoding, outside the time taken
  }
}

// One frame of a round in area 5 with the road full of traffic, drawn again and again; the second
// argument 0 draws it the plain way (cleared, filled, every quad, all filtered) for comparison.
void RoundFrame(benchmark::State& state, bool window) {
  if (!CanOpen(state, window)) return;
  const char* device = state.range(0) ? "ipad-retina" : "iphone5";
  const bool thrifty = state.range(1) != 0;
  state.SetLabel(std::string(device) + (thrifty ? "" : " plain"));
  TempDir dir;
  CommandLine o = BenchOptions(device, window, dir.path.string());
  o.area = 5;
  o.frames = 240;
  std::unique_ptr<App> app = OpenApp(state, o);
  if (!app) return;
  int64_t frame = 0;
  double cpu = 0;
  int64_t draws = 0;
  RunGame(*app, o, {1}, [&](const Game&, const Autoplay*) {
    if (++frame < o.frames) return;
    Platform& p = app->platform();
    p.renderer->SetThrifty(thrifty);
    const double cpu0 = CpuSeconds();
    for (auto _ : state) {
      p.display.Draw(*p.renderer, kBackground);
      ++draws;
    }
    cpu = CpuSeconds() - cpu0;
    SetStats(state, *p.renderer);
  });
  // Every thread of the process counts: a software GL rasterises on several.
  if (draws > 0) state.counters["cpu_ms_per_frame"] = cpu * 1000 / static_cast<double>(draws);
}

void BM_StartUpHeadless(benchmark::State& state) { StartUp(state, false); }
void BM_StartUpWindow(benchmark::State& state) { StartUp(state, true); }
void BM_RoundFrameDrawHeadless(benchmark::State& state) { RoundFrame(state, false); }
void BM_RoundFrameDrawWindow(benchmark::State& state) { RoundFrame(state, true); }
}  // namespace

BENCHMARK(BM_StartUpHeadless)->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {0}})->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpWindow)->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {1, 0, 2}})->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundFrameDrawHeadless)->ArgsProduct({{0, 1}, {1, 0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundFrameDrawWindow)->ArgsProduct({{0, 1}, {1, 0}})->Unit(benchmark::kMillisecond);
