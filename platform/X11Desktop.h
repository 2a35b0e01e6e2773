#pragma once

/// What SDL does not say about an X11 desktop. Full screen on X11 is the window manager's work:
/// SDL asks for it and, with no window manager to hear, believes the window took the screen's
/// size while the X server left it as it was.
class X11Desktop {
 public:
  /// Whether the window is on an X11 display with no window manager running (none has set the
  /// root window's _NET_SUPPORTING_WM_CHECK). False on any other display, or when it cannot be told.
  static bool WithoutWindowManager(void* sdlWindow);
};
