#include "platform/BrowserBackend.h"

#include <SDL2/SDL.h>
#include <emscripten.h>

#include <string>

#include "platform/ExitCode.h"
#include "platform/FrameRate.h"
#include "platform/Log.h"
#include "platform/SdlMixer.h"

namespace {
/// Headless, one slice of frames runs for at most this long before the page gets its turn.
constexpr double SliceMs = 20;
/// After a stall no more than this many frames are caught up, never a storm.
constexpr int CatchUpFrames = 3;
/// A turn that took less than this leaves time to decode a sound ahead of its first use.
constexpr double SpareMs = 6;
bool dataPending = false;
}  // namespace

void BrowserBackend::SetDataPending(bool pending) { dataPending = pending; }

BrowserBackend::BrowserBackend(std::function<void(int)> ended) : ended_(std::move(ended)) {
  input_.pauseChanged = [](bool paused) {
    EM_ASM({ if (Module.zibbPaused) Module.zibbPaused($0); }, paused ? 1 : 0);
  };
}

BrowserBackend::~BrowserBackend() {
  window_.Close();
  if (started_) SDL_Quit();
}

bool BrowserBackend::Start(const RunOptions& o, const DeviceInfo& device, const std::string& dataDir, Devices& made,
                           std::string& error, int& exitCode) {
  isHeadless_ = o.headless;
  if (isHeadless_) return headless_.Start(o, device, made, error, exitCode);
  // The window is the page's canvas: it is always there.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    exitCode = static_cast<int>(ExitCode::MissingData);
    return false;
  }
  started_ = true;
  if (!window_.Open(o, device, dataDir, made, error, exitCode)) return false;
  std::string audioError;  // no sound device is no error: the game plays on in silence
  made.mixer = o.mute ? NewSilentMixer() : NewSdlMixer(audioError);
  mixer_ = made.mixer.get();
  return true;
}

void BrowserBackend::SetPageHolds(int holds) {
  holds_ = holds;
  if (holds & Away) wasAway_ = true;
  ApplyHolds();
}

void BrowserBackend::ApplyHolds() {
  if (!host_ || isHeadless_) return;
  const bool untilPress = wasAway_;
  if (!holds_) wasAway_ = false;
  input_.Hold(*host_, holds_ != 0, untilPress);
}

void BrowserBackend::Run(Host& host) {
  host_ = &host;
  running_ = true;
  ApplyHolds();
  lastMs_ = emscripten_get_now();
  lag_ = FrameSeconds;  // the first frame runs at once
  // Headless the loop starts on a timer (an animation frame would wait for the display) and its
  // first turn sets it to go on at once after every slice. Either way this call does not return.
  emscripten_set_main_loop_arg(&BrowserBackend::Turn, this, isHeadless_ ? 1000 : 0, 1);
}

void BrowserBackend::Turn(void* self) { static_cast<BrowserBackend*>(self)->Step(); }

void BrowserBackend::End(int code) {
  if (!running_) return;
  running_ = false;
  emscripten_cancel_main_loop();
  if (ended_) ended_(code);
}

void BrowserBackend::Step() {
  if (!running_) return;
  Host& host = *host_;
  const double start = emscripten_get_now();
  try {
    if (isHeadless_ && (holds_ & Elsewhere)) {
      // Played in another tab: this one runs nothing more.
    } else if (isHeadless_) {
      if (!timed_) {
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 1);
        timed_ = true;
      }
      const double until = start + SliceMs;
      while (host.WantsFrames() && emscripten_get_now() < until) host.RunFrame();
    } else if (!input_.Poll(host)) {
      End(static_cast<int>(ExitCode::Ok));
      return;
    } else if (input_.Paused()) {
      // Nothing runs while the page is hidden or out of focus; the clock starts again from the
      // return, so no frames are caught up for the time away.
      lastMs_ = start;
      lag_ = 0;
    } else if (dataPending && drawn_ > 0 && host.InputDue()) {
      // The first screen is up and the game would go on from it: it waits for its data, and the
      // clock starts again when they are there, so no frames are caught up for the wait.
      if (!holding_) EM_ASM({ if (Module.zibbHolding) Module.zibbHolding(1); });
      holding_ = true;
      lastMs_ = start;
      lag_ = 0;
    } else {
      if (holding_) EM_ASM({ if (Module.zibbHolding) Module.zibbHolding(0); });
      holding_ = false;
      lag_ += (start - lastMs_) / 1000.0;
      lastMs_ = start;
      if (lag_ > CatchUpFrames * FrameSeconds) lag_ = CatchUpFrames * FrameSeconds;
      bool ran = false;
      while (lag_ >= FrameSeconds && host.WantsFrames()) {
        host.RunFrame();
        lag_ -= FrameSeconds;
        ran = true;
      }
      if (ran) {
        input_.Present(host);
        if (++drawn_ == 1) EM_ASM({ if (Module.zibbFirstDraw) Module.zibbFirstDraw(); });
      }
      // With the data all in, a sound decodes in a quiet turn rather than at its first play.
      if (!dataPending && mixer_ && emscripten_get_now() - start < SpareMs) mixer_->DecodeAhead();
    }
  } catch (const DataError& e) {
    // Data that do not belong to this build: name what is missing and end, as the desktop does.
    ErrorLine(std::string("zibb: ") + e.what());
    End(static_cast<int>(ExitCode::MissingData));
    return;
  }
  busyMs_ += emscripten_get_now() - start;
  if (!host.WantsFrames()) End(static_cast<int>(ExitCode::Ok));
}
