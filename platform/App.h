#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Platform.h"
#include "platform/RunOptions.h"
#include "platform/TouchDelivery.h"
#include "platform/TouchScript.h"

/// The program's main loop over the back-end it is given (the window's, at a fixed
/// FramesPerSecond; the headless one, frames back to back; the browser page's). What every
/// back-end shares is here: the options, the touch
/// script (--replay) and the recording (--record), and each frame's input, delivered by the one
/// touch rule. Each frame runs Platform::RunFrame (the one place that gives the order of a frame)
/// with the touches that arrived since the last one as its input; the back-end then presents it.
class RenderingMixer;

class App : private Backend::Host {
 public:
  struct Handlers {
    std::function<void(const TouchEvent&)> touch;
    std::function<void()> frame;
    std::function<void(const CollisionEvent&)> collision;
    /// A source of touches of the program's own, asked once per frame at the start of the frame's
    /// input, after the animations moved on and before any touch is delivered: it may look at the
    /// display and append touches for this frame. They then take the path of live touches:
    /// recorded by --record and delivered the same way.
    std::function<void(int64_t frame, std::vector<FingerTouch>& touches)> input;
    /// Told when the program goes into the background (true) and comes back (false), before the
    /// app draws the display once without running a frame: the game shows or hides its notice.
    std::function<void(bool paused)> pause;
  };

  /// The folder the game's data are read from under these options (--data, or beside the program).
  static std::string DataFolderOf(const RunOptions& options);
  /// Makes the platform for the options on the back-end the program picked (the window's, the
  /// headless one, the browser page's, or a test's), and starts that back-end. On failure returns
  /// null with a one-line message and the exit code to use (3: no display, missing data).
  static std::unique_ptr<App> Create(const RunOptions& options, const DeviceInfo& device, std::unique_ptr<Backend> backend,
                                     std::string& error, int& exitCode);
  ~App() override;

  Platform& platform() { return *platform_; }
  /// Runs until the window closes or the frame limit is reached. Returns the exit code.
  int Run(const Handlers& handlers);
  /// Draws the current display tree and writes it as a PNG of the device screen's size.
  bool Screenshot(const std::string& path, std::string& error);
  int64_t FramesRun() const { return frame_; }
  /// Ends Run after the frame under way, as closing the window does.
  void Stop() { quit_ = true; }

 private:
  App() = default;
  // What the back-end drives.
  bool WantsFrames() const override;
  void RunFrame() override;
  bool InputDue() const override;
  void Draw() override;
  void FingerOnScreen(TouchPhase phase, double screenX, double screenY, int finger) override;
  void Paused(bool paused) override;

  RunOptions options_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<Platform> platform_;
  const Handlers* handlers_ = nullptr;  // while Run runs
  RenderingMixer* ear_ = nullptr;       // the platform's mixer when --mix-out renders the mix
  int64_t frame_ = 0;
  std::vector<ScriptedTouch> script_;  // replay
  size_t scriptPos_ = 0;
  std::vector<ScriptedTouch> recorded_;
  bool quit_ = false;
  bool paused_ = false;
};
