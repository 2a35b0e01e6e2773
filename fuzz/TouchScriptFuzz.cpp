// Touch scripts as `--replay` reads them: parsed, every touch written back as a script line and
// read again, then played through the program's own headless frames with `--record` on. The
// recording must read back as the very touches the frames delivered, so that a recorded session
// always replays.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/App.h"
#include "platform/HeadlessBackend.h"
#include "platform/Image.h"
#include "platform/Texture.h"
#include "platform/TouchScript.h"

namespace {

// Scripts that end later than this are only loaded (the program works out its frame count from
// them), not played, so that every run stays short.
constexpr int64_t PlayedFrames = 600;
constexpr int64_t PinnedWallClock = 1700000000;
constexpr int Fingers = 64;

// A button in the middle of the phone's screen that takes every touch it is given.
constexpr double ButtonX = 240, ButtonY = 160;
constexpr int ButtonSize = 100;

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool SameLine(const ScriptedTouch& a, const ScriptedTouch& b) { return TouchScript::Line(a) == TouchScript::Line(b); }

void CheckParsed(const std::vector<ScriptedTouch>& touches) {
  int64_t last = 1;
  for (const ScriptedTouch& t : touches) {
    Expect(t.frame >= last, "touches come in frame order, from frame 1");
    Expect(std::isfinite(t.touch.x) && std::isfinite(t.touch.y), "a touch lies at a finite point");
    Expect(t.touch.finger >= 0 && t.touch.finger < Fingers, "a touch's finger is one of the 64");
    last = t.frame;
    // Its script line reads back as the same touch.
    std::vector<ScriptedTouch> again;
    std::string error;
    Expect(TouchScript::Parse(TouchScript::Line(t), again, error), "a touch's script line reads back");
    Expect(again.size() == 1 && SameLine(again[0], t), "a touch's script line reads back as that touch");
  }
}

// Plays the script through a headless program with the recording on; returns the touches in the
// order the frames delivered them, each stamped with its frame.
std::vector<ScriptedTouch> Play(const RunOptions& options) {
  std::string error;
  int code = 0;
  std::unique_ptr<App> app = App::Create(options, DeviceInfo{}, std::make_unique<HeadlessBackend>(), error, code);
  Expect(app != nullptr, "a script that reads is played");
  std::vector<ScriptedTouch> delivered;
  auto deliver = [&](const TouchEvent& ev) {
    delivered.push_back(ScriptedTouch{app->FramesRun(), FingerTouch{ev.phase, ev.x, ev.y, ev.id}});
  };
  const std::unique_ptr<Texture> tex = Texture::Solid(ButtonSize, ButtonSize, 0xffffffff);
  Platform& p = app->platform();
  Image* button = p.display.NewImage(*tex);
  button->x = ButtonX;
  button->y = ButtonY;
  button->touchListener = [&](const TouchEvent& ev) {
    deliver(ev);
    if (ev.phase == TouchPhase::Began) {
      p.touches.Hold(*ev.target, ev.id);
    } else {
      p.touches.LetGo(*ev.target);
    }
    return true;
  };
  App::Handlers handlers;
  handlers.touch = deliver;
  Expect(app->Run(handlers) == 0, "a played script ends well");
  return delivered;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<ScriptedTouch> touches;
  std::string error;
  if (!TouchScript::Parse(text, touches, error)) {
    Expect(OneLine(error), "a malformed script is named in one line");
    return 0;
  }
  CheckParsed(touches);

  const std::filesystem::path& dir = ScratchFolder();
  const std::filesystem::path script = dir / "script.txt", recording = dir / "recorded.txt";
  WriteWholeFile(script, text);
  RunOptions options;
  options.headless = true;
  options.mute = true;
  options.replay = script.string();
  options.saveDir = (dir / "saves").string();
  options.dataDir = (dir / "data").string();
  options.wallClock = PinnedWallClock;

  if (!touches.empty() && touches.back().frame > PlayedFrames) {
    int code = 0;
    Expect(App::Create(options, DeviceInfo{}, std::make_unique<HeadlessBackend>(), error, code) != nullptr, "a script that reads is loaded");
    return 0;
  }

  options.record = recording.string();
  const std::vector<ScriptedTouch> delivered = Play(options);
  std::vector<ScriptedTouch> recorded;
  Expect(TouchScript::Parse(ReadWholeFile(recording), recorded, error), "a recording reads back as a script");
  Expect(recorded.size() == delivered.size(), "a recording holds every touch delivered");
  for (size_t i = 0; i < recorded.size(); ++i)
    Expect(SameLine(recorded[i], delivered[i]), "a recording holds the touches as they were delivered");
  return 0;
}
