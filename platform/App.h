#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Options.h"
#include "platform/Platform.h"
#include "platform/TouchScript.h"

/// The desktop program's main loop over one of two back-ends: an SDL window at a fixed
/// FramesPerSecond (at most three frames caught up after a stall), or headless, frames back to
/// back. Each frame runs Platform::RunFrame (the one place that gives the order of a frame) with
/// the touches that arrived since the last one as its input, then draws in the window.
class App {
 public:
  struct Handlers {
    std::function<void(const TouchEvent&)> touch;
    std::function<void()> frame;
    std::function<void(const CollisionEvent&)> collision;
    /// A source of touches of the program's own, asked once per frame at the start of the frame's
    /// input, after the animations moved on and before any touch is delivered: it may look at the
    /// display and append touches for this frame (their frame field is ignored). They then take
    /// the path of live touches: recorded by --record and dispatched the same way.
    std::function<void(int64_t frame, std::vector<ScriptedTouch>& touches)> input;
  };

  /// Makes the platform for the options. On failure returns null with a one-line message and the
  /// exit code to use (3: no display, missing data).
  static std::unique_ptr<App> Create(const Options& options, const DeviceInfo& device, std::string& error,
                                     int& exitCode);
  ~App();

  Platform& platform() { return *platform_; }
  /// Runs until the window closes or the frame limit is reached. Returns the exit code.
  int Run(const Handlers& handlers);
  /// Draws the current display tree and writes it as a PNG of the device screen's size.
  bool Screenshot(const std::string& path, std::string& error);
  int64_t FramesRun() const { return frame_; }
  /// Ends Run after the frame under way, as closing the window does.
  void Stop() { quit_ = true; }

 private:
  // The browser's main loop (platform/BrowserLoop) runs the frames of this app from the page's
  // own loop instead of Run.
  friend class BrowserLoop;
  App() = default;
  void RunOneFrame(const Handlers& h);
  bool PollWindow();
  void Queue(TouchPhase phase, double px, double py, int finger);
  void Draw();

  Options options_;
  std::unique_ptr<Platform> platform_;
  void* window_ = nullptr;  // SDL_Window*
  int64_t frame_ = 0;
  std::vector<ScriptedTouch> pending_;  // live input waiting for the next frame
  std::vector<ScriptedTouch> script_;   // replay
  size_t scriptPos_ = 0;
  std::vector<ScriptedTouch> recorded_;
  struct Finger {
    bool down = false;
    double startX = 0, startY = 0;
    double lastX = 0, lastY = 0;
  };
  Finger fingers_[64];
  bool quit_ = false;
  // The window in the background (minimised or without focus): no frames and no sound until it
  // comes back, as a phone game does when another app is in front. Headless runs never pause.
  bool minimized_ = false;
  bool focusLost_ = false;
  bool paused_ = false;
  /// Pauses or resumes the frames and the sound when the window's state says so.
  void UpdatePause();
};
