#include "platform/App.h"
#include "platform/RecordingMixer.h"
#include "platform/SdlMixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/DataFolder.h"
#include "platform/ExitCode.h"
#include "platform/FrameRate.h"
#include "platform/Letterbox.h"
#include "platform/Log.h"
#include "platform/Renderer.h"

App::~App() {
  platform_.reset();
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  SDL_Quit();
}

std::unique_ptr<App> App::Create(const Options& o, const DeviceInfo& deviceIn, std::string& error, int& exitCode) {
  std::unique_ptr<App> app(new App());
  app->options_ = o;
  DeviceInfo device = deviceIn;

  if (!o.replay.empty()) {
    std::ifstream in(o.replay, std::ios::binary);
    if (!in) {
      error = "cannot read touch script " + o.replay;
      exitCode = static_cast<int>(ExitCode::BadOption);
      return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string why;
    if (!TouchScript::Parse(ss.str(), app->script_, why)) {
      error = "bad touch script " + o.replay + ": " + why;
      exitCode = static_cast<int>(ExitCode::BadOption);
      return nullptr;
    }
    if (app->options_.frames < 0 && o.headless) {
      app->options_.frames = app->script_.empty() ? 90 : app->script_.back().frame + 1;
    }
  }

  // Letterbox the content area into the device screen.
  const Letterbox box = Letterbox::Of(device.screenW, device.screenH, device.contentW, device.contentH);
  device.originX = box.originX;
  device.originY = box.originY;

  std::unique_ptr<Mixer> mixer = NewSilentMixer();
  if (o.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(0) != 0) {
      error = std::string("cannot start SDL: ") + SDL_GetError();
      exitCode = static_cast<int>(ExitCode::MissingData);
      return nullptr;
    }
  } else {
#ifdef __EMSCRIPTEN__
    // In the browser the window is the page's canvas: it is always there.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = std::string("cannot start SDL: ") + SDL_GetError();
      exitCode = static_cast<int>(ExitCode::MissingData);
      return nullptr;
    }
#else
    const bool x11 = SDL_getenv("DISPLAY") != nullptr, wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
      if (!x11 && !wayland) {
        error = "no display for a window (DISPLAY is not set); use --headless to run without one";
        exitCode = static_cast<int>(ExitCode::MissingData);
        return nullptr;
      }
      // Probing a Wayland that is not there only prints noise.
      if (!wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = std::string("no display for a window (") + SDL_GetError() + "); use --headless to run without one";
      exitCode = static_cast<int>(ExitCode::MissingData);
      return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; unless asked for, that is no window.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string d = driver ? driver : "";
    if ((d == "offscreen" || d == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
      error = "no display for a window; use --headless to run without one";
      exitCode = static_cast<int>(ExitCode::MissingData);
      return nullptr;
    }
#endif
  }

  // Sound: the SDL mixer in the window; headless and with --mute a mixer that plays nothing but
  // keeps its channels busy for as long as the clips would play. Nothing in the program reads a
  // list of plays, so none is kept: a long headless run (the soak, --autoplay) stays flat.
  if (o.mute || o.headless) {
    mixer = NewSilentMixer();
  } else {
    std::string audioError;
    mixer = NewSdlMixer(audioError);
  }

  char* base = SDL_GetBasePath();
  const std::string dataDir = DataFolder::Find(o.dataDir, base ? base : "");
  SDL_free(base);
  app->platform_ = std::make_unique<Platform>(device, DocumentsFolder::Open(o.saveDir), std::move(mixer), dataDir);
  Platform& p = *app->platform_;
  p.debugPhysics = o.debugPhysics;
  if (o.wallClock) p.clock.Pin(*o.wallClock);

  if (o.headless) {
    p.renderer = Renderer::CreateSoftware(device.screenW, device.screenH, device.contentW, device.contentH);
  } else {
    int w = o.windowW, h = o.windowH;
    if (w == 0) {
      // Fit the device screen into most of the desktop.
      SDL_Rect usable{0, 0, 1280, 800};
      SDL_GetDisplayUsableBounds(0, &usable);
      const double fit = std::min({1.0, usable.w * 0.9 / device.screenW, usable.h * 0.9 / device.screenH});
      w = std::max(64, static_cast<int>(device.screenW * fit));
      h = std::max(64, static_cast<int>(device.screenH * fit));
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* win =
        SDL_CreateWindow("Zibb on the Bridge", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!win) {
      error = std::string("no display for a window (") + SDL_GetError() + "); use --headless to run without one";
      exitCode = static_cast<int>(ExitCode::MissingData);
      return nullptr;
    }
    app->window_ = win;
    if (SDL_Surface* icon = IMG_Load((dataDir + "/icon.png").c_str())) {  // no icon is no error
      SDL_SetWindowIcon(win, icon);
      SDL_FreeSurface(icon);
    }
    p.renderer = Renderer::CreateForWindow(win, device.screenW, device.screenH, device.contentW, device.contentH, error);
    if (!p.renderer) {
      exitCode = static_cast<int>(ExitCode::MissingData);
      return nullptr;
    }
  }
  return app;
}

void App::Queue(TouchPhase phase, double px, double py, int finger) {
  if (paused_) return;  // a window in the background takes no touches
  // Device pixels to content units; recorded to a thousandth so a replay delivers the very same values.
  const Renderer& r = *platform_->renderer;
  double x = px / r.Scale() + r.OriginX();
  double y = py / r.Scale() + r.OriginY();
  x = std::round(x * 1000) / 1000;
  y = std::round(y * 1000) / 1000;
  pending_.push_back(ScriptedTouch{0, phase, x, y, finger});
}

bool App::PollWindow() {
  SDL_Event e;
  SDL_Window* win = static_cast<SDL_Window*>(window_);
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11) {
          const bool full = SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP;
          SDL_SetWindowFullscreen(win, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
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
          default: break;
        }
        UpdatePause();
        break;
      case SDL_MOUSEBUTTONDOWN:
        // A click into a window that is shown again brings the game back even where no window
        // manager hands the focus back; that click is not a touch of the game.
        if (paused_ && !minimized_) {
          focusLost_ = false;
          UpdatePause();
          break;
        }
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          Queue(TouchPhase::Began, e.button.x, e.button.y, 0);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          Queue(TouchPhase::Ended, e.button.x, e.button.y, 0);
        break;
      case SDL_MOUSEMOTION:
        if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
          Queue(TouchPhase::Moved, e.motion.x, e.motion.y, 0);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        // Finger positions are fractions of the window; bring them to the device screen.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(win, &ww, &wh);
        float lx = 0, ly = 0;
        SDL_RenderWindowToLogical(SDL_GetRenderer(win), static_cast<int>(e.tfinger.x * ww),
                                  static_cast<int>(e.tfinger.y * wh), &lx, &ly);
        const int finger = 1 + static_cast<int>(e.tfinger.fingerId % 63);
        const TouchPhase ph = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                              : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                       : TouchPhase::Moved;
        Queue(ph, lx, ly, finger);
        break;
      }
      default: break;
    }
  }
  return true;
}

void App::UpdatePause() {
  const bool pause = minimized_ || focusLost_;
  if (pause == paused_) return;
  paused_ = pause;
  Platform& p = *platform_;
  if (paused_) {
    p.mixer->PauseAll();
    // A finger that was down when the window went away will not be seen lifting: the game gets a
    // cancel for it with the first frame after the return.
    pending_.clear();
    for (int i = 0; i < 64; ++i) {
      if (fingers_[i].down) pending_.push_back(ScriptedTouch{0, TouchPhase::Cancelled, fingers_[i].lastX, fingers_[i].lastY, i});
    }
  } else {
    p.mixer->ResumeAll();
  }
}

void App::RunOneFrame(const Handlers& h) {
  ++frame_;
  Platform& p = *platform_;
  // 1. Input: the live touches since the last frame, or the script's touches for this frame. The
  // platform delivers them once the animations have moved on to this frame.
  auto input = [&] {
    std::vector<ScriptedTouch> now;
    now.swap(pending_);
    while (scriptPos_ < script_.size() && script_[scriptPos_].frame <= frame_) now.push_back(script_[scriptPos_++]);
    if (h.input) h.input(frame_, now);
    for (ScriptedTouch& t : now) {
      t.frame = frame_;
      Finger& f = fingers_[t.finger & 63];
      if (t.phase == TouchPhase::Began) {
        f.down = true;
        f.startX = t.x;
        f.startY = t.y;
      } else if (!f.down) {
        continue;  // a move or release without a touch that began
      }
      f.lastX = t.x;
      f.lastY = t.y;
      if (!options_.record.empty()) recorded_.push_back(t);
      TouchEvent ev;
      ev.phase = t.phase;
      ev.x = t.x;
      ev.y = t.y;
      ev.xStart = f.startX;
      ev.yStart = f.startY;
      ev.id = t.finger;
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) f.down = false;
      const bool consumed = p.display.DispatchTouch(ev);
      if (!consumed && h.touch) h.touch(ev);
    }
  };
  // 2. to 4.
  p.RunFrame(h.frame, h.collision, input);
}

void App::Draw() {
  Platform& p = *platform_;
  p.display.Draw(*p.renderer, 0x3a3f4a);
  if (p.debugPhysics) {
    p.physics.DebugDraw(*p.renderer);
    p.renderer->End();
  }
}

int App::Run(const Handlers& h) {
  const int64_t limit = options_.frames;
  if (options_.headless) {
    while (!quit_ && (limit < 0 || frame_ < limit)) RunOneFrame(h);
  } else {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const double step = FrameSeconds;
    Uint64 last = SDL_GetPerformanceCounter();
    double lag = step;  // the first frame runs at once
    while (!quit_ && (limit < 0 || frame_ < limit)) {
      if (!PollWindow()) break;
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
      while (lag >= step && (limit < 0 || frame_ < limit)) {
        RunOneFrame(h);
        lag -= step;
        ran = true;
      }
      if (ran) Draw();
      const double wait = step - lag;
      if (wait > 0.002) SDL_Delay(static_cast<Uint32>(wait * 1000) - 1);
    }
  }
  int code = static_cast<int>(ExitCode::Ok);
  if (!options_.record.empty()) {
    std::ofstream out(options_.record, std::ios::binary | std::ios::trunc);
    out << "# Zibb on the Bridge touch script: FRAME PHASE X Y FINGER (content units)\n";
    for (const ScriptedTouch& t : recorded_) out << TouchScript::Line(t) << "\n";
    if (!out) {
      ErrorLine("cannot write touch script " + options_.record);
      code = static_cast<int>(ExitCode::OutputFailed);
    }
  }
  return code;
}

bool App::Screenshot(const std::string& path, std::string& error) {
  Platform& p = *platform_;
  Draw();
  return p.renderer->SavePng(path, error);
}
