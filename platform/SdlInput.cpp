#include "platform/SdlInput.h"

#include <SDL2/SDL.h>

#include "platform/SdlWindow.h"

namespace {
SDL_Window* Win(void* w) { return static_cast<SDL_Window*>(w); }
}  // namespace

void SdlInput::Present(Backend::Host& host) {
  window_.Refit();
  host.Draw();
  if (!shown_) {
    shown_ = true;
    // A window that lost the focus before it showed anything pauses only now, over its picture.
    UpdatePause(host);
  }
}

void SdlInput::FingerInWindow(Backend::Host& host, TouchPhase phase, double windowX, double windowY, int finger) {
  double sx = 0, sy = 0;
  window_.ToScreen(windowX, windowY, sx, sy);
  host.FingerOnScreen(phase, sx, sy, finger);
}

bool SdlInput::Poll(Backend::Host& host) {
  SDL_Event e;
  SDL_Window* win = Win(window_.Handle());
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // Some drivers lose what was drawn into textures: the road's copy is made again.
        window_.ForgetCopies();
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
          window_.ToggleFullScreen();
          if (paused_) Present(host);
        }
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN: minimized_ = true; break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN: minimized_ = false; break;
          case SDL_WINDOWEVENT_FOCUS_LOST: focusLost_ = true; break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost_ = false; break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: window_.Refit(); break;
          default: break;
        }
        UpdatePause(host);
        // In the background nothing else draws: what the window shows again is drawn again.
        if (paused_ && !minimized_ &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
             e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
          Present(host);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (ResumeByPress(host)) break;
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          FingerInWindow(host, TouchPhase::Began, e.button.x, e.button.y, 0);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && !EndsResumingPress())
          FingerInWindow(host, TouchPhase::Ended, e.button.x, e.button.y, 0);
        break;
      case SDL_MOUSEMOTION:
        if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID && !resumingPress_)
          FingerInWindow(host, TouchPhase::Moved, e.motion.x, e.motion.y, 0);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        if (e.type == SDL_FINGERDOWN && ResumeByPress(host)) break;
        if (e.type == SDL_FINGERUP ? EndsResumingPress() : resumingPress_) break;
        // Finger positions are fractions of the window.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(win, &ww, &wh);
        const int finger = 1 + static_cast<int>(e.tfinger.fingerId % 63);
        const TouchPhase ph = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                              : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                       : TouchPhase::Moved;
        FingerInWindow(host, ph, e.tfinger.x * ww, e.tfinger.y * wh, finger);
        break;
      }
      default: break;
    }
  }
  return true;
}

bool SdlInput::ResumeByPress(Backend::Host& host) {
  // A press into a window that is shown again brings the game back even where no window manager
  // hands the focus back (the window takes the keyboard then, as one would give it); that press,
  // to its release, is not a touch of the game.
  if (!paused_ || minimized_ || held_) return false;
  SDL_SetWindowInputFocus(Win(window_.Handle()));
  focusLost_ = false;
  waitPress_ = false;
  resumingPress_ = true;
  UpdatePause(host);
  return true;
}

bool SdlInput::EndsResumingPress() {
  const bool was = resumingPress_;
  resumingPress_ = false;
  return was;
}

void SdlInput::UpdatePause(Backend::Host& host) {
  // Before its first frame is shown the window has nothing to keep showing: it is not paused.
  const bool pause = shown_ && (minimized_ || focusLost_ || held_ || waitPress_);
  if (pause == paused_) return;
  paused_ = pause;
  window_.Refit();
  host.Paused(paused_);
  if (pauseChanged) pauseChanged(paused_);
}

void SdlInput::Hold(Backend::Host& host, bool held, bool untilPress) {
  if (held == held_) return;
  held_ = held;
  // A hold before the first picture is kept until the picture is there; a let-go hold that waits
  // for a press waits only where a paused picture is on show to press.
  if (!held) waitPress_ = untilPress && paused_;
  UpdatePause(host);
}
