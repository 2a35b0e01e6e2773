#pragma once
#include "platform/Backend.h"
#include "platform/SdlInput.h"
#include "platform/SdlWindow.h"

/// A desktop window through SDL2: the game's window (SdlWindow: SDL_Renderer, fitted to the
/// window's real drawable size, F11 full screen) and its events (SdlInput: the mouse and touch
/// screens as fingers, the window in the background pausing the game), SDL_mixer for the sound
/// (none with --mute). The frames run at a fixed FramesPerSecond; after a stall at most three are
/// caught up. While paused only the picture is drawn again, whenever the window is exposed.
class WindowBackend : public Backend {
 public:
  ~WindowBackend() override;
  /// Starts SDL's video on the desktop's display and opens the window on it, and SDL_mixer (with
  /// --mute, or without a sound device, a mixer that plays nothing). No display (or only SDL's
  /// invisible drivers) is exit 3.
  bool Start(const RunOptions& options, const DeviceInfo& device, const std::string& dataDir, Devices& made,
             std::string& error, int& exitCode) override;
  /// Frames at the fixed rate while the window is in front; in the background, only redraws.
  void Run(Host& host) override;

 private:
  SdlWindow window_;
  SdlInput input_{window_};
  bool started_ = false;
};
