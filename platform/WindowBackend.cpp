#include "platform/WindowBackend.h"

#include <SDL2/SDL.h>

#include "platform/ExitCode.h"
#include "platform/FrameRate.h"
#include "platform/SdlMixer.h"

namespace {
bool Fail(std::string& error, int& exitCode, const std::string& why) {
  error = why;
  exitCode = static_cast<int>(ExitCode::MissingData);
  return false;
}
}  // namespace

WindowBackend::~WindowBackend() {
  window_.Close();
  if (started_) SDL_Quit();
}

bool WindowBackend::Start(const RunOptions& o, const DeviceInfo& device, const std::string& dataDir, Devices& made,
                          std::string& error, int& exitCode) {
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
  if (!window_.Open(o, device, dataDir, made, error, exitCode)) return false;
  std::string audioError;  // no sound device is no error: the game plays on in silence
  made.mixer = o.mute ? NewSilentMixer() : NewSdlMixer(audioError);
  return true;
}

void WindowBackend::Run(Host& host) {
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const double step = FrameSeconds;
  Uint64 last = SDL_GetPerformanceCounter();
  double lag = step;  // the first frame runs at once
  while (host.WantsFrames()) {
    if (!input_.Poll(host)) break;
    if (input_.Paused()) {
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
    if (ran) input_.Present(host);
    const double wait = step - lag;
    if (wait > 0.002) SDL_Delay(static_cast<Uint32>(wait * 1000) - 1);
  }
}
