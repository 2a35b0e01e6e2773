#include "platform/SdlWindow.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include "platform/ExitCode.h"
#include "platform/X11Desktop.h"

namespace {
SDL_Window* Win(void* w) { return static_cast<SDL_Window*>(w); }
}  // namespace

SdlWindow::~SdlWindow() { Close(); }

void SdlWindow::Close() {
  if (window_) SDL_DestroyWindow(Win(window_));
  window_ = nullptr;
  renderer_ = nullptr;
}

bool SdlWindow::Open(const RunOptions& o, const DeviceInfo& device, const std::string& dataDir,
                     Backend::Devices& made, std::string& error, int& exitCode) {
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
    error = std::string("no display for a window (") + SDL_GetError() + "); use --headless to run without one";
    exitCode = static_cast<int>(ExitCode::MissingData);
    return false;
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
  return true;
}

void SdlWindow::Refit() {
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

void SdlWindow::ToScreen(double windowX, double windowY, double& screenX, double& screenY) const {
  fit_.ToScreen(windowX, windowY, screenX, screenY);
}

void SdlWindow::ForgetCopies() { renderer_->ForgetCopies(); }

void SdlWindow::ToggleFullScreen() {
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
