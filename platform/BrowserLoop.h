#pragma once
#include <functional>

#include "platform/App.h"

/// The app's frames in the browser. A page may not loop on its own, so the page's loop
/// (Emscripten's main loop) asks for the frames instead of App::Run. On the canvas the loop
/// follows the page's animation frames and runs the game's frames at its fixed rate from the
/// clock, at most three caught up after a stall, then draws; headless it runs frames back to back
/// in slices, never drawing nor waiting for the display. The window events (touches, the page
/// hidden or out of focus) take App's own way. The run ends where App::Run ends (Stop, the frame
/// limit) and, when `endWithReplay`, at the end of the replay; `ended` then gets the exit code.
/// A data error in a frame ends the run with its message and the missing-data code.
class BrowserLoop {
 public:
  static void Start(App& app, const App::Handlers& handlers, bool endWithReplay, std::function<void(int)> ended);
  /// Frames run and frames drawn since the start.
  static long long FramesRun();
  static long long FramesDrawn();
  /// Milliseconds spent in the loop's turns (running, drawing) since the start.
  static double BusyMs();

 private:
  static void Tick();
  static bool Over();
  static void End(int code);
};
