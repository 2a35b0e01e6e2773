// The app over a back-end that goes into the background and comes back: the game's pause handler
// is told once per change, pausing and the return run no frame, a paused app takes no touches,
// and a finger that was down when the program went away is cancelled with the first frame after.
// And a finger that slides off the device screen is held at its edge.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Backend.h"
#include "platform/Mixer.h"
#include "platform/Renderer.h"
#include "tests/support/TestGame.h"

namespace {
/// A back-end whose main loop is a script of the test's.
class ScriptedBackend : public Backend {
 public:
  explicit ScriptedBackend(std::function<void(Host&)> s) : script(std::move(s)) {}
  bool Start(const RunOptions&, const DeviceInfo& device, const std::string&, Devices& made, std::string&, int&) override {
    made.mixer = NewSilentMixer();
    made.renderer = Renderer::CreateSoftware(device.screenW, device.screenH, device.contentW, device.contentH);
    return true;
  }
  void Run(Host& host) override { script(host); }
  std::function<void(Host&)> script;
};

/// A headless app of the device over a scripted back-end, its saves in `saves`; null (with the
/// reason in `error`) when it cannot be made.
std::unique_ptr<App> ScriptedApp(const DeviceInfo& device, std::function<void(Backend::Host&)> script,
                                 const TempDir& saves, std::string& error) {
  RunOptions o;
  o.headless = true;
  o.saveDir = saves.path.string();
  o.dataDir = ZIBB_DATA_DIR;
  int code = 0;
  return App::Create(o, device, std::make_unique<ScriptedBackend>(std::move(script)), error, code);
}
}  // namespace

TEST(AppPause, TheHandlerIsToldEachChangeNoFrameRunsAndAFingerDownIsCancelledAfterTheReturn) {
  std::vector<std::string> log;
  int64_t framesAtPause = -1;
  App* running = nullptr;
  auto script = [&](Backend::Host& host) {
    host.RunFrame();
    host.FingerOnScreen(TouchPhase::Began, 100, 100, 2);  // a finger goes down and stays
    host.RunFrame();
    framesAtPause = running->FramesRun();
    host.Paused(true);
    host.FingerOnScreen(TouchPhase::Began, 200, 200, 0);  // in the background: not the game's
    host.Paused(true);                            // no change, nothing told
    EXPECT_EQ(running->FramesRun(), framesAtPause);
    host.Paused(false);
    EXPECT_EQ(running->FramesRun(), framesAtPause);
    host.RunFrame();
    host.RunFrame();
  };
  TempDir saves;
  std::string error;
  std::unique_ptr<App> app = ScriptedApp(TestDevice(), script, saves, error);
  ASSERT_NE(app, nullptr) << error;
  running = app.get();
  App::Handlers h;
  h.frame = [&] { log.push_back("frame " + std::to_string(app->FramesRun())); };
  h.touch = [&](const TouchEvent& ev) { log.push_back(std::string(TouchPhaseName(ev.phase)) + " #" + std::to_string(ev.id)); };
  h.pause = [&](bool paused) { log.push_back(paused ? "paused" : "going on"); };
  EXPECT_EQ(app->Run(h), 0);
  const std::vector<std::string> expected = {"frame 1", "began #2", "frame 2", "paused", "going on",
                                             "cancelled #2", "frame 3", "frame 4"};
  EXPECT_EQ(log, expected);
}

TEST(AppTouch, AFingerThatSlidesOffTheScreenStaysAtItsEdgeAndAPressOutThereIsLeftAlone) {
  // A phone, and a wide tablet whose content is letterboxed into its screen (its edges lie outside
  // the content area): the edges are the device screen's, in content units.
  for (const DeviceInfo& device : {TestDevice(), TestDevice("Kindle Fire", 1024, 600)}) {
    SCOPED_TRACE(device.model);
    std::vector<TouchEvent> heard;
    auto script = [&](Backend::Host& host) {
      host.RunFrame();
      host.FingerOnScreen(TouchPhase::Began, 100, 100, 0);
      host.FingerOnScreen(TouchPhase::Moved, device.screenW + 400.0, -50, 0);  // off the top right corner
      host.FingerOnScreen(TouchPhase::Moved, -30, device.screenH + 9.0, 0);    // off the bottom left
      host.FingerOnScreen(TouchPhase::Moved, 200, 300, 0);                     // and back
      host.FingerOnScreen(TouchPhase::Ended, device.screenW * 2.0, 300, 0);
      host.FingerOnScreen(TouchPhase::Began, -80, 120, 1);  // a press beside the screen
      host.FingerOnScreen(TouchPhase::Cancelled, -90, 130, 1);
      host.RunFrame();
    };
    TempDir saves;
    std::string error;
    std::unique_ptr<App> app = ScriptedApp(device, script, saves, error);
    ASSERT_NE(app, nullptr) << error;
    App::Handlers h;
    h.touch = [&](const TouchEvent& ev) { heard.push_back(ev); };
    EXPECT_EQ(app->Run(h), 0);

    // Where a point of the device screen lies in content units (the letterbox of the content).
    const double scale = std::min(device.screenW / device.contentW, device.screenH / device.contentH);
    const double ox = -(device.screenW / scale - device.contentW) / 2, oy = -(device.screenH / scale - device.contentH) / 2;
    const auto content = [&](double px, double py) { return std::pair{px / scale + ox, py / scale + oy}; };
    struct Expected {
      TouchPhase phase;
      double px, py;
    };
    const Expected expected[] = {{TouchPhase::Began, 100, 100},
                                 {TouchPhase::Moved, static_cast<double>(device.screenW), 0},
                                 {TouchPhase::Moved, 0, static_cast<double>(device.screenH)},
                                 {TouchPhase::Moved, 200, 300},
                                 {TouchPhase::Ended, static_cast<double>(device.screenW), 300},
                                 {TouchPhase::Began, -80, 120},
                                 {TouchPhase::Cancelled, 0, 130}};
    ASSERT_EQ(heard.size(), std::size(expected));
    for (size_t i = 0; i < heard.size(); ++i) {
      SCOPED_TRACE(i);
      const auto [x, y] = content(expected[i].px, expected[i].py);
      EXPECT_EQ(heard[i].phase, expected[i].phase);
      EXPECT_NEAR(heard[i].x, x, 0.002);
      EXPECT_NEAR(heard[i].y, y, 0.002);
    }
  }
}
