#pragma once
#include <string>

#include "platform/Backend.h"
#include "platform/WindowFit.h"

/// The game's window on SDL, as the window's and the browser's back-ends both have it (on the
/// desktop a window of its own, in the browser the page's canvas): SDL_Renderer on it, the device
/// screen always fitted to the window's real drawable size, full screen both ways. SDL's video is
/// the back-end's to start before Open and to end after Close.
class SdlWindow {
 public:
  ~SdlWindow();
  /// Opens the window (--window W×H, or the device screen fitted into most of the desktop;
  /// --fullscreen starts it full screen) with the renderer that draws the device screen on it, set
  /// into `made`. On failure gives false with a one-line message and the exit code to use.
  bool Open(const RunOptions& options, const DeviceInfo& device, const std::string& dataDir, Backend::Devices& made,
            std::string& error, int& exitCode);
  /// Closes the window, if open. The renderer made on it must be gone by then.
  void Close();
  /// The SDL_Window, or null before Open.
  void* Handle() const { return window_; }

  /// Fits the device screen into the window's drawable as it is now.
  void Refit();
  void ToggleFullScreen();
  /// A point of the window to the device screen's pixels (as last fitted).
  void ToScreen(double windowX, double windowY, double& screenX, double& screenY) const;
  /// The renderer lost what was drawn into its textures (some drivers do on a reset): the copies
  /// made of them are made again.
  void ForgetCopies();

 private:
  void* window_ = nullptr;        // SDL_Window*
  Renderer* renderer_ = nullptr;  // the platform's, which goes before the window
  int screenW_ = 0, screenH_ = 0;
  WindowFit fit_;
  // Full screen made by hand where no window manager does it: the window without its border over
  // the whole display, and where it was before.
  bool ownFullScreen_ = false;
  int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
};
