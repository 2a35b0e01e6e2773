#pragma once
#include "platform/Backend.h"
#include "platform/WindowFit.h"

/// A desktop window through SDL2: SDL_Renderer for the picture, SDL_mixer for the sound (none
/// with --mute), the mouse's left button as finger 0 and touch screens' fingers as 1 to 63. The
/// frames run at a fixed FramesPerSecond; after a stall at most three are caught up. The picture
/// always fits the window's real drawable size. F11 toggles full screen both ways. The window in
/// the background (minimised, or without the focus once its first frame is shown) pauses the
/// game, as a phone game pauses when another app is in front: the last frame stays, drawn again
/// whenever the window is exposed; a click into the window brings the game back.
class WindowBackend : public Backend {
 public:
  ~WindowBackend() override;
  /// Opens the window (--window W×H, or the device screen fitted into most of the desktop;
  /// --fullscreen starts it full screen) with SDL_Renderer on it, and SDL_mixer (with --mute, or
  /// without a sound device, a mixer that plays nothing). No display (or only SDL's invisible
  /// drivers) is exit 3.
  bool Start(const RunOptions& options, const DeviceInfo& device, const std::string& dataDir, Devices& made,
             std::string& error, int& exitCode) override;
  /// Frames at the fixed rate while the window is in front; in the background, only redraws.
  void Run(Host& host) override;

 protected:
  // The browser's back-end (BrowserBackend) is this window on the page's canvas, driven by the
  // page's own loop: it takes the events and the pausing from here.
  /// Turns the events since the last call into touches and pause changes; false when the player
  /// closed the window.
  bool Poll(Host& host);
  /// Tells the host when the window's state turns it to the background or back.
  void UpdatePause(Host& host);
  /// Fits the device screen into the window's drawable as it is now.
  void Refit();
  /// Draws through the host, fitted to the window as it is now.
  void Present(Host& host);
  void ToggleFullScreen();
  /// A point of the window to the device screen's pixels.
  void Touch(Host& host, TouchPhase phase, double windowX, double windowY, int finger);
  bool Paused() const { return paused_; }
  /// Holds the game paused from outside the window's own events (the browser page: hidden, out
  /// of focus, held upright, played in another tab), or lets it go. While held nothing runs; a
  /// hold that is let go leaves the game paused until the next press into the window, which only
  /// brings it back (the notice stays up until then) when `untilPress`, else brings it back at once.
  void Hold(Host& host, bool held, bool untilPress);
  /// A press while paused and on show brings the game back; true when it did.
  bool ResumeByPress(Host& host);
  /// The release of the press that brought the game back: true (and forgotten) when it is that.
  bool EndsResumingPress();
  /// Called whenever the game pauses or goes on (after the host was told).
  virtual void PauseChanged(bool /*paused*/) {}

 private:
  void* window_ = nullptr;     // SDL_Window*
  Renderer* renderer_ = nullptr;  // the platform's, which goes before this back-end
  int screenW_ = 0, screenH_ = 0;
  WindowFit fit_;
  bool started_ = false;
  bool shown_ = false;  // the first frame has been presented
  bool minimized_ = false;
  bool focusLost_ = false;
  bool paused_ = false;
  bool held_ = false;       // held from outside (Hold)
  bool waitPress_ = false;  // let go, but paused until a press into the window
  bool resumingPress_ = false;  // the press that brought the game back is still down
  // Full screen made by hand where no window manager does it: the window without its border over
  // the whole display, and where it was before.
  bool ownFullScreen_ = false;
  int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
};
