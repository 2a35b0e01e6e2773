#pragma once
#include <functional>

#include "platform/Backend.h"
#include "platform/HeadlessDevices.h"
#include "platform/SdlInput.h"
#include "platform/SdlWindow.h"

/// A browser page. A page may not loop on its own, so the page's loop (Emscripten's main loop)
/// asks for the frames, and Run never returns to its caller: the app, the game and whatever the
/// frames reach must live apart from the caller's stack. On the canvas it has the game's window
/// and its events as the desktop window has them (SdlWindow, SdlInput: the mouse as finger 0,
/// touches as fingers, the page hidden or out of focus pausing the game), its frames following
/// the page's animation frames at the game's fixed rate, at most three caught up after a stall;
/// headless (the options' --headless) it has the headless devices (HeadlessDevices) and runs
/// frames back to back in slices, never drawing nor waiting for the display. When the host wants no more frames the loop ends and `ended` gets the exit code; a
/// data error in a frame ends it with its message and the missing-data code.
class BrowserBackend : public Backend {
 public:
  explicit BrowserBackend(std::function<void(int code)> ended);
  ~BrowserBackend() override;
  bool Start(const RunOptions& options, const DeviceInfo& device, const std::string& dataDir, Devices& made,
             std::string& error, int& exitCode) override;
  void Run(Host& host) override;

  /// Why the page holds the game, as bits: the page hidden or out of focus, the phone held
  /// upright, the game played in another tab.
  enum PageHold { Away = 1, Upright = 2, Elsewhere = 4 };
  /// The page's holds as they stand now (any mix of PageHold bits, 0 for none). While any is on,
  /// no frame runs (headless too, for Elsewhere) and the sound is paused. When they are all let
  /// go the game goes on at once, unless the page was away meanwhile: then the PAUSED notice
  /// stays until a touch, which only brings it back. Safe to call before the loop runs.
  void SetPageHolds(int holds);

  /// The page is still downloading data the game reads after its first screen (true) or has
  /// them all (false). While it downloads, the first screen runs; the first frame that would take
  /// input (a touch on it) and every frame after it wait until the data are there, and the page
  /// is told (Module.zibbHolding) when the game waits and when it goes on. Frames are held, never
  /// skipped, so the game is the same whenever the data arrive.
  static void SetDataPending(bool pending);

  long long FramesDrawn() const { return drawn_; }
  /// Milliseconds spent in the loop's turns (running, drawing) since the start.
  double BusyMs() const { return busyMs_; }

 private:
  static void Turn(void* self);
  void Step();
  void End(int code);
  void ApplyHolds();

  std::function<void(int)> ended_;
  HeadlessDevices headless_;
  SdlWindow window_;
  SdlInput input_{window_};
  bool started_ = false;  // SDL's video, on the canvas
  bool isHeadless_ = false;
  Host* host_ = nullptr;
  bool running_ = false;
  int holds_ = 0;
  bool wasAway_ = false;  // away since the holds were last all let go
  bool timed_ = false;  // headless: the loop's timing set to run slices back to back
  double lastMs_ = 0;
  double lag_ = 0;
  long long drawn_ = 0;
  bool holding_ = false;
  Mixer* mixer_ = nullptr;  // the platform's, for decoding its clips ahead
  double busyMs_ = 0;
};
