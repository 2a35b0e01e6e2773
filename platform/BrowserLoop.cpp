#include "platform/BrowserLoop.h"

// Built into the browser program only; the desktop program has no use for it.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <string>

#include "platform/ExitCode.h"
#include "platform/FrameRate.h"
#include "platform/Log.h"

namespace {
/// Headless, one slice of frames runs for at most this long before the page gets its turn.
constexpr double SliceMs = 20;
/// After a stall no more than this many frames are caught up, never a storm.
constexpr int CatchUpFrames = 3;

struct Loop {
  App* app = nullptr;
  App::Handlers handlers;
  std::function<void(int)> ended;
  int64_t limit = -1;
  double lastMs = 0;
  double lag = 0;
  bool running = false;
  long long drawn = 0;
  double busyMs = 0;
};
Loop loop;
}  // namespace

void BrowserLoop::Start(App& app, const App::Handlers& handlers, bool endWithReplay, std::function<void(int)> ended) {
  loop.app = &app;
  loop.handlers = handlers;
  loop.ended = std::move(ended);
  loop.limit = app.options_.frames;
  if (loop.limit < 0 && endWithReplay && !app.script_.empty()) loop.limit = app.script_.back().frame + 1;
  loop.lastMs = emscripten_get_now();
  loop.lag = FrameSeconds;  // the first frame runs at once
  loop.running = true;
  if (app.options_.headless) {
    // Headless frames follow one another as fast as the page allows, never waiting for the
    // display: the loop starts on a timer (an animation frame would wait for the display) and
    // goes on at once after every slice.
    emscripten_set_main_loop(&BrowserLoop::Tick, 1000, 0);
    emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 1);
  } else {
    emscripten_set_main_loop(&BrowserLoop::Tick, 0, 0);
  }
}

long long BrowserLoop::FramesRun() { return loop.app ? loop.app->FramesRun() : 0; }
long long BrowserLoop::FramesDrawn() { return loop.drawn; }
double BrowserLoop::BusyMs() { return loop.busyMs; }

bool BrowserLoop::Over() {
  const App& a = *loop.app;
  return a.quit_ || (loop.limit >= 0 && a.frame_ >= loop.limit);
}

void BrowserLoop::End(int code) {
  if (!loop.running) return;
  loop.running = false;
  emscripten_cancel_main_loop();
  if (loop.ended) loop.ended(code);
}

void BrowserLoop::Tick() {
  if (!loop.running) return;
  App& a = *loop.app;
  const double start = emscripten_get_now();
  try {
    if (a.options_.headless) {
      const double until = emscripten_get_now() + SliceMs;
      while (!Over() && emscripten_get_now() < until) a.RunOneFrame(loop.handlers);
    } else if (!a.PollWindow()) {
      a.quit_ = true;
    } else if (a.paused_) {
      // Nothing runs while the page is hidden or out of focus; the clock starts again from the
      // return, so no frames are caught up for the time away.
      loop.lastMs = emscripten_get_now();
      loop.lag = 0;
    } else {
      const double now = emscripten_get_now();
      loop.lag += (now - loop.lastMs) / 1000.0;
      loop.lastMs = now;
      if (loop.lag > CatchUpFrames * FrameSeconds) loop.lag = CatchUpFrames * FrameSeconds;
      bool ran = false;
      while (loop.lag >= FrameSeconds && !Over()) {
        a.RunOneFrame(loop.handlers);
        loop.lag -= FrameSeconds;
        ran = true;
      }
      if (ran) {
        a.Draw();
        if (++loop.drawn == 1) EM_ASM({ if (Module.zibbFirstDraw) Module.zibbFirstDraw(); });
      }
    }
  } catch (const DataError& e) {
    // Data that do not belong to this build: name what is missing and end, as the desktop does.
    ErrorLine(std::string("zibb: ") + e.what());
    End(static_cast<int>(ExitCode::MissingData));
    return;
  }
  loop.busyMs += emscripten_get_now() - start;
  if (Over()) End(static_cast<int>(ExitCode::Ok));
}
#endif
