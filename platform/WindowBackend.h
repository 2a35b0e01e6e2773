#pragma once
#include "platform/Backend.h"

/// A desktop window through SDL2: SDL_Renderer for the picture, SDL_mixer for the sound (none
/// with --mute), the mouse's left button as finger 0 and touch screens' fingers as 1 to 63. The
/// frames run at a fixed FramesPerSecond; after a stall at most three are caught up. F11 toggles
/// full screen. The window in the background (minimised, or without the focus) pauses the game,
/// as a phone game pauses when another app is in front.
class WindowBackend : public Backend {
 public:
  ~WindowBackend() override;
  /// Opens the window (--window W×H, or the device screen fitted into most of the desktop;
  /// --fullscreen starts it full screen) with SDL_Renderer on it, and SDL_mixer (with --mute, or
  /// without a sound device, a mixer that plays nothing). No display (or only SDL's invisible
  /// drivers) is exit 3.
  bool Start(const Options& options, const DeviceInfo& device, const std::string& dataDir, Devices& made,
             std::string& error, int& exitCode) override;
  /// Frames at the fixed rate while the window is in front; in the background, only redraws.
  void Run(Host& host) override;

 private:
  /// Turns the events since the last call into touches and pause changes; false when the player
  /// closed the window.
  bool Poll(Host& host);
  /// Tells the host when the window's state turns it to the background or back.
  void UpdatePause(Host& host);

  void* window_ = nullptr;  // SDL_Window*
  bool started_ = false;
  bool minimized_ = false;
  bool focusLost_ = false;
  bool paused_ = false;
};
