#pragma once
#include <functional>

#include "platform/Backend.h"

class SdlWindow;

/// SDL's events of the game's window, as the window's and the browser's back-ends both take them:
/// the mouse's left button as finger 0 and touch screens' fingers as 1 to 63, each handed to the
/// host in the device screen's pixels; F11 toggling full screen; the window in the background
/// (minimised, hidden, or without the focus once its first frame is shown) or held from outside
/// pausing the game, as a phone game pauses when another app is in front. While paused the last
/// picture stays, drawn again whenever the window shows it again, and a press into the window
/// brings the game back.
class SdlInput {
 public:
  explicit SdlInput(SdlWindow& window) : window_(window) {}
  /// Turns the events since the last call into fingers and pause changes; false when the player
  /// closed the window.
  bool Poll(Backend::Host& host);
  /// Draws through the host, fitted to the window as it is now. A window that lost the focus
  /// before its first picture pauses once that picture is there.
  void Present(Backend::Host& host);
  bool Paused() const { return paused_; }
  /// Holds the game paused from outside the window's own events (the browser page: hidden, out of
  /// focus, held upright, played in another tab), or lets it go. While held nothing runs; a hold
  /// that is let go leaves the game paused until the next press into the window, which only brings
  /// it back (the notice stays up until then) when `untilPress`, else brings it back at once.
  void Hold(Backend::Host& host, bool held, bool untilPress);
  /// Told whenever the game pauses or goes on, after the host was.
  std::function<void(bool paused)> pauseChanged;

 private:
  /// Tells the host when the window's state turns it to the background or back.
  void UpdatePause(Backend::Host& host);
  /// A press while paused and on show brings the game back; true when it did.
  bool ResumeByPress(Backend::Host& host);
  /// The release of the press that brought the game back: true (and forgotten) when it is that.
  bool EndsResumingPress();
  /// A finger at a point of the window, handed to the host at that point of the device screen.
  void FingerInWindow(Backend::Host& host, TouchPhase phase, double windowX, double windowY, int finger);

  SdlWindow& window_;
  bool shown_ = false;  // the first frame has been presented
  bool minimized_ = false;
  bool focusLost_ = false;
  bool paused_ = false;
  bool held_ = false;           // held from outside (Hold)
  bool waitPress_ = false;      // let go, but paused until a press into the window
  bool resumingPress_ = false;  // the press that brought the game back is still down
};
