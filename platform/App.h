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

 private:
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
  };
  Finger fingers_[64];
  bool quit_ = false;
};
