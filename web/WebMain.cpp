// zibb in the browser: the program the page runs. The page has made its query into the command
// line's options, put the data files for its profile under /data and the save folder (kept in
// IndexedDB) under /save; this wires the game to the browser's main loop and tells the page when
// the run has ended.
#include <emscripten.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frame/DeviceProfile.h"
#include "main/Program.h"
#include "main/SceneView.h"
#include "objects/InstallObjects.h"
#include "platform/App.h"
#include "platform/BrowserBackend.h"
#include "platform/ExitCode.h"
#include "platform/JsonValue.h"
#include "platform/Log.h"
#include "platform/PageDevice.h"
#include "platform/Renderer.h"
#include "progression/SaveFile.h"

namespace {
int Code(ExitCode c) { return static_cast<int>(c); }

// The run outlives main: the page's loop runs its frames after main has gone.
std::unique_ptr<App> app;
BrowserBackend* backend = nullptr;  // the app's
std::shared_ptr<GameRun> run;

/// Parses the options the page made, as the desktop program does; false with the message.
bool ParseAll(const std::vector<std::string>& args, CommandLine& options, std::vector<int>& trayProps,
              std::string& error) {
  std::vector<char*> argv;
  static char name[] = "zibb";
  argv.push_back(name);
  std::vector<std::string> copy = args;
  for (std::string& a : copy) argv.push_back(a.data());
  if (!CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options, error)) return false;
  return options.props.empty() || ParsePropList(options.props, trayProps, error);
}

void Ended(int code) {
  code = FinishGame(*run, code);
  EM_ASM({ if (Module.zibbEnded) Module.zibbEnded($0); }, code);
}
}  // namespace

extern "C" {
/// The profile for a page of this size in device pixels.
EMSCRIPTEN_KEEPALIVE const char* zibb_page_device(int pixelW, int pixelH) {
  static std::string device;
  device = PageDevice::For(pixelW, pixelH);
  return device.c_str();
}

/// What the page must fetch before the game can start with these options (one per line): a JSON
/// object with the data groups the profile draws with, or with the option's one-line message.
EMSCRIPTEN_KEEPALIVE const char* zibb_plan(const char* lines) {
  static std::string answer;
  std::vector<std::string> args;
  std::istringstream in(lines ? lines : "");
  for (std::string a; std::getline(in, a);) args.push_back(a);
  CommandLine options;
  std::vector<int> trayProps;
  std::string error;
  JsonValue out = JsonValue::Object();
  if (!ParseAll(args, options, trayProps, error)) {
    out.Set("error", JsonValue("zibb: " + error));
  } else {
    DeviceInfo device = DeviceOf(options);
    const DeviceProfile profile = DeviceProfile::From(device);
    JsonValue groups = JsonValue::Array();
    groups.Push(JsonValue(std::string("common")));
    for (const std::string& suffix : {profile.hdStr, profile.hdStrForCappedTextures}) {
      const std::string g = suffix.empty() ? "base" : suffix;
      bool seen = false;
      for (size_t i = 0; i < groups.Size(); ++i) seen = seen || groups[i].AsString() == g;
      if (!seen) groups.Push(JsonValue(g));
    }
    out.Set("device", JsonValue(options.device));
    out.Set("groups", groups);
    // Headless the frames run back to back from the start, and a game sent straight into an area
    // (or its tray) reads that area at start-up: these want all their data before the game
    // starts. Otherwise the game starts on what its first screen needs and waits for the rest
    // when it goes on.
    out.Set("staged", JsonValue(!options.headless && options.area == 0 && options.props.empty()));
  }
  answer = out.Dump();
  return answer.c_str();
}

/// The state dump of the game as it stands (empty before the game has started).
EMSCRIPTEN_KEEPALIVE const char* zibb_dump() {
  static std::string text;
  text = run ? DumpGame(GameOf(*run)).Dump() : "";
  return text.c_str();
}

/// What a player sees on the screen now, for the page's tests to touch it as a finger would:
/// every shown thing and text in content units, and how content units lie on the screen.
EMSCRIPTEN_KEEPALIVE const char* zibb_scene() {
  static std::string text;
  if (!app) return "";
  SceneView view;
  view.Look(app->platform().display);
  const Renderer& r = *app->platform().renderer;
  auto box = [](const Rect& b) {
    JsonValue a = JsonValue::Array();
    for (double v : {b.x, b.y, b.w, b.h}) a.Push(JsonValue(v));
    return a;
  };
  JsonValue out = JsonValue::Object();
  out.Set("contentW", JsonValue(view.ContentW()));
  out.Set("contentH", JsonValue(view.ContentH()));
  out.Set("screenW", JsonValue(app->platform().device.screenW));
  out.Set("screenH", JsonValue(app->platform().device.screenH));
  out.Set("scale", JsonValue(r.Scale()));
  out.Set("originX", JsonValue(r.OriginX()));
  out.Set("originY", JsonValue(r.OriginY()));
  JsonValue things = JsonValue::Array();
  for (const SceneView::Thing& t : view.Things()) {
    JsonValue j = JsonValue::Object();
    j.Set("name", JsonValue(*t.name));
    j.Set("frame", JsonValue(t.frame));
    j.Set("picture", JsonValue(t.picture));
    j.Set("x", JsonValue(t.x));
    j.Set("y", JsonValue(t.y));
    j.Set("box", box(t.box));
    things.Push(std::move(j));
  }
  out.Set("things", std::move(things));
  JsonValue texts = JsonValue::Array();
  for (const SceneView::Text& t : view.Texts()) {
    JsonValue j = JsonValue::Object();
    j.Set("font", JsonValue(t.font));
    j.Set("chars", JsonValue(t.chars));
    j.Set("box", box(t.box));
    texts.Push(std::move(j));
  }
  out.Set("texts", std::move(texts));
  text = out.Dump();
  return text.c_str();
}

/// The page's reasons to hold the game (BrowserBackend::PageHold bits): hidden or out of focus,
/// held upright, played in another tab.
EMSCRIPTEN_KEEPALIVE void zibb_page_holds(int holds) {
  if (backend) backend->SetPageHolds(holds);
}

/// What became of the page's write-back of the save folder to the browser's storage: 1 stored,
/// 0 failed (or did not finish in time) for the reason given.
EMSCRIPTEN_KEEPALIVE void zibb_save_stored(int stored, const char* why) {
  if (run) StoreResult(GameOf(*run), stored != 0, why ? why : "");
}

/// The page is still downloading the data of the later stage (1) or has them all (0).
EMSCRIPTEN_KEEPALIVE void zibb_data_pending(int pending) { BrowserBackend::SetDataPending(pending != 0); }

EMSCRIPTEN_KEEPALIVE double zibb_frames_run() { return app ? static_cast<double>(app->FramesRun()) : 0; }
EMSCRIPTEN_KEEPALIVE double zibb_frames_drawn() { return backend ? static_cast<double>(backend->FramesDrawn()) : 0; }
EMSCRIPTEN_KEEPALIVE double zibb_busy_ms() { return backend ? backend->BusyMs() : 0; }
}

int main(int argc, char** argv) {
  CommandLine options;
  std::vector<int> trayProps;
  std::string error;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!ParseAll(args, options, trayProps, error)) {
    ErrorLine("zibb: " + error);
    return Code(ExitCode::BadOption);
  }
  int code = Code(ExitCode::Ok);
  auto page = std::make_unique<BrowserBackend>(Ended);
  backend = page.get();
  app = App::Create(options, DeviceOf(options), std::move(page), error, code);
  if (!app) {
    ErrorLine("zibb: " + error);
    return code;
  }
  try {
    run = StartGame(*app, options, trayProps, nullptr, code);
  } catch (const DataError& e) {
    ErrorLine(std::string("zibb: ") + e.what());
    return Code(ExitCode::MissingData);
  }
  if (!run) return code;
  // From here the page's loop runs the frames; this call does not come back.
  app->Run(HandlersOf(*run));
  return Code(ExitCode::Ok);
}
