// The app over a back-end that goes into the background and comes back: the game's pause handler
// is told once per change, pausing and the return run no frame, a paused app takes no touches,
// and a finger that was down when the program went away is cancelled with the first frame after.
#include <gtest/gtest.h>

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
  bool Start(const Options&, const DeviceInfo& device, const std::string&, Devices& made, std::string&, int&) override {
    made.mixer = NewSilentMixer();
    made.renderer = Renderer::CreateSoftware(device.screenW, device.screenH, device.contentW, device.contentH);
    return true;
  }
  void Run(Host& host) override { script(host); }
  std::function<void(Host&)> script;
};
}  // namespace

TEST(AppPause, TheHandlerIsToldEachChangeNoFrameRunsAndAFingerDownIsCancelledAfterTheReturn) {
  std::vector<std::string> log;
  int64_t framesAtPause = -1;
  App* running = nullptr;
  auto script = [&](Backend::Host& host) {
    host.RunFrame();
    host.Touch(TouchPhase::Began, 100, 100, 2);  // a finger goes down and stays
    host.RunFrame();
    framesAtPause = running->FramesRun();
    host.Paused(true);
    host.Touch(TouchPhase::Began, 200, 200, 0);  // in the background: not the game's
    host.Paused(true);                            // no change, nothing told
    EXPECT_EQ(running->FramesRun(), framesAtPause);
    host.Paused(false);
    EXPECT_EQ(running->FramesRun(), framesAtPause);
    host.RunFrame();
    host.RunFrame();
  };
  Options o;
  o.headless = true;
  TempDir saves;
  o.saveDir = saves.path.string();
  o.dataDir = ZIBB_DATA_DIR;
  std::string error;
  int code = 0;
  std::unique_ptr<App> app = App::Create(o, TestDevice(), std::make_unique<ScriptedBackend>(script), error, code);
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
