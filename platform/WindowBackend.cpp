#include "platform/WindowBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include "platform/ExitCode.h"
#include "platform/FrameRate.h"
#include "platform/SdlMixer.h"
#include "platform/X11Desktop.h"

namespace {
SDL_Window* Win(void* w) { return static_cast<SDL_Window*>(w); }

bool Fail(std::string& error, int& exitCode, const std::string& why) {
  error = why;
  exitCode = static_cast<int>(ExitCode::MissingData);
  return false;
}
}  // namespace

WindowBackend::~WindowBackend() {
  if (window_) SDL_DestroyWindow(Win(window_));
  if (started_) SDL_Quit();
}

bool WindowBackend::Start(const RunOptions& o, const DeviceInfo& device, const std::string& dataDir, Devices& made,
                          std::string& error, int& exitCode) {
#ifdef __EMSCRIPTEN__
  // In the browser the window is the page's canvas: it is always there.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return Fail(error, exitCode, std::string("cannot start SDL: ") + SDL_GetError());
  }
  started_ = true;
#else
  const bool x11 = SDL_getenv("DISPLAY") != nullptr, wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
  if (!SDL_getenv("SDL_VIDEODRIVER")) {
    if (!x11 && !wayland) {
      return Fail(error, exitCode, "no display for a window (DISPLAY is not set); use --headless to run without one");
    }
    // Probing a Wayland that is not there only prints noise.
    if (!wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return Fail(error, exitCode,
                std::string("no display for a window (") + SDL_GetError() + "); use --headless to run without one");
  }
  started_ = true;
  // Without a display SDL falls back to drivers that show nothing; unless asked for, that is no window.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string d = driver ? driver : "";
  if ((d == "offscreen" || d == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    return Fail(error, exitCode, "no display for a window; use --headless to run without one");
  }
#endif

  int w = o.windowW, h = o.windowH;
  if (w == 0) {
    // Fit the device screen into most of the desktop.
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    const double fit = std::min({1.0, usable.w * 0.9 / device.screenW, usable.h * 0.9 / device.screenH});
    w = std::max(64, static_cast<int>(device.screenW * fit));
    h = std::max(64, static_cast<int>(device.screenH * fit));
  }
  // Made as a window, and then full screen the way F11 makes it, which works without a window
  // manager too.
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // The game draws in layers, back to front, and never tests depth: a depth buffer the size of
  // the window (SDL asks for one unless told) would only take memory, 12 MB at 2048 x 1536.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_Window* win = SDL_CreateWindow("Zibb on the Bridge", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!win) {
    return Fail(error, exitCode,
                std::string("no display for a window (") + SDL_GetError() + "); use --headless to run without one");
  }
  window_ = win;
  if (SDL_Surface* icon = IMG_Load((dataDir + "/icon.png").c_str())) {  // no icon is no error
    SDL_SetWindowIcon(win, icon);
    SDL_FreeSurface(icon);
  }
  made.renderer =
      Renderer::CreateForWindow(window_, device.screenW, device.screenH, device.contentW, device.contentH, error);
  if (!made.renderer) {
    exitCode = static_cast<int>(ExitCode::MissingData);
    return false;
  }
  renderer_ = made.renderer.get();
  screenW_ = device.screenW;
  screenH_ = device.screenH;
  if (o.fullscreen) ToggleFullScreen();
  Refit();
  std::string audioError;  // no sound device is no error: the game plays on in silence
  made.mixer = o.mute ? NewSilentMixer() : NewSdlMixer(audioError);
  return true;
}

void WindowBackend::Refit() {
  SDL_Window* win = Win(window_);
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(win, &ww, &wh);
  if (SDL_GetRendererOutputSize(SDL_GetRenderer(win), &dw, &dh) != 0) {
    dw = ww;
    dh = wh;
  }
  fit_ = WindowFit::Of(ww, wh, dw, dh, screenW_, screenH_);
  renderer_->FitOutput(fit_);
}

void WindowBackend::Present(Host& host) {
  Refit();
  host.Draw();
  if (!shown_) {
    shown_ = true;
    // A window that lost the focus before it showed anything pauses only now, over its picture.
    UpdatePause(host);
  }
}

void WindowBackend::ToggleFullScreen() {
  SDL_Window* win = Win(window_);
  const bool sdlFull = SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (ownFullScreen_) {
    SDL_SetWindowBordered(win, SDL_TRUE);
    SDL_SetWindowSize(win, windowedW_, windowedH_);
    SDL_SetWindowPosition(win, windowedX_, windowedY_);
    ownFullScreen_ = false;
  } else if (sdlFull || !X11Desktop::WithoutWindowManager(window_)) {
    SDL_SetWindowFullscreen(win, sdlFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    // No window manager: SDL's full screen would only believe itself bigger. The X server moves
    // and sizes a window as it is asked, so full screen is the window itself, without its
    // border, over the whole display.
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(win)), &bounds) != 0) return;
    SDL_GetWindowPosition(win, &windowedX_, &windowedY_);
    SDL_GetWindowSize(win, &windowedW_, &windowedH_);
    SDL_SetWindowBordered(win, SDL_FALSE);
    SDL_SetWindowPosition(win, bounds.x, bounds.y);
    SDL_SetWindowSize(win, bounds.w, bounds.h);
    SDL_RaiseWindow(win);
    ownFullScreen_ = true;
  }
  Refit();
}

void WindowBackend::Touch(Host& host, TouchPhase phase, double windowX, double windowY, int finger) {
  double sx = 0, sy = 0;
  fit_.ToScreen(windowX, windowY, sx, sy);
  host.Touch(phase, sx, sy, finger);
}

bool WindowBackend::Poll(Host& host) {
  SDL_Event e;
  SDL_Window* win = Win(window_);
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // Some drivers lose what was drawn into textures: the road's copy is made again.
        renderer_->ForgetCopies();
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
          ToggleFullScreen();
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
          case SDL_WINDOWEVENT_SIZE_CHANGED: Refit(); break;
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
          Touch(host, TouchPhase::Began, e.button.x, e.button.y, 0);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && !EndsResumingPress())
          Touch(host, TouchPhase::Ended, e.button.x, e.button.y, 0);
        break;
      case SDL_MOUSEMOTION:
        if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID && !resumingPress_)
          Touch(host, TouchPhase::Moved, e.motion.x, e.motion.y, 0);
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
        Touch(host, ph, e.tfinger.x * ww, e.tfinger.y * wh, finger);
        break;
      }
      default: break;
    }
  }
  return true;
}

bool WindowBackend::ResumeByPress(Host& host) {
  // A press into a window that is shown again brings the game back even where no window manager
  // hands the focus back (the window takes the keyboard then, as one would give it); that press,
  // to its release, is not a touch of the game.
  if (!paused_ || minimized_ || held_) return false;
  SDL_SetWindowInputFocus(Win(window_));
  focusLost_ = false;
  waitPress_ = false;
  resumingPress_ = true;
  UpdatePause(host);
  return true;
}

bool WindowBackend::EndsResumingPress() {
  const bool was = resumingPress_;
  resumingPress_ = false;
  return was;
}

void WindowBackend::UpdatePause(Host& host) {
  // Before its first frame is shown the window has nothing to keep showing: it is not paused.
  const bool pause = shown_ && (minimized_ || focusLost_ || held_ || waitPress_);
  if (pause == paused_) return;
  paused_ = pause;
  Refit();
  host.Paused(paused_);
  PauseChanged(paused_);
}

void WindowBackend::Hold(Host& host, bool held, bool untilPress) {
  if (held == held_) return;
  held_ = held;
  // A hold before the first picture is kept until the picture is there; a let-go hold that waits
  // for a press waits only where a paused picture is on show to press.
  if (!held) waitPress_ = untilPress && paused_;
  UpdatePause(host);
}

void WindowBackend::Run(Host& host) {
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const double step = FrameSeconds;
  Uint64 last = SDL_GetPerformanceCounter();
  double lag = step;  // the first frame runs at once
  while (host.WantsFrames()) {
    if (!Poll(host)) break;
    if (paused_) {
      // Nothing runs in the background; the clock starts again from the return, so no frames
      // are caught up for the time away.
      SDL_WaitEventTimeout(nullptr, 100);
      last = SDL_GetPerformanceCounter();
      lag = 0;
      continue;
    }
    const Uint64 nowTicks = SDL_GetPerformanceCounter();
    lag += static_cast<double>(nowTicks - last) / static_cast<double>(freq);
    last = nowTicks;
    if (lag > 3 * step) lag = 3 * step;  // after a stall, catch up a few frames, never a storm
    bool ran = false;
    while (lag >= step && host.WantsFrames()) {
      host.RunFrame();
      lag -= step;
      ran = true;
    }
    if (ran) Present(host);
    const double wait = step - lag;
    if (wait > 0.002) SDL_Delay(static_cast<Uint32>(wait * 1000) - 1);
  }
}
