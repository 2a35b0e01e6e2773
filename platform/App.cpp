#include "platform/App.h"

#include <SDL2/SDL.h>

#include "platform/DataFolder.h"
#include "platform/ExitCode.h"
#include "platform/FileAccess.h"
#include "platform/Letterbox.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/RenderingMixer.h"

App::~App() {
  // The renderer and the mixer go before the window and SDL they were made on.
  platform_.reset();
  backend_.reset();
}

std::string App::DataFolderOf(const RunOptions& o) {
  char* base = SDL_GetBasePath();
  std::string dataDir = DataFolder::Find(o.dataDir, base ? base : "");
  SDL_free(base);
  return dataDir;
}

std::unique_ptr<App> App::Create(const RunOptions& o, const DeviceInfo& deviceIn, std::unique_ptr<Backend> backend,
                                 std::string& error, int& exitCode) {
  std::unique_ptr<App> app(new App());
  app->options_ = o;
  DeviceInfo device = deviceIn;

  if (!o.replay.empty()) {
    // Only a regular file of a sane size: a pipe with no writer would hold the start-up up for
    // good, a folder read as nothing, a device without end.
    std::string text, why;
    if (!FileAccess::ReadRegular(o.replay, TouchScript::MaxScriptBytes, text, why)) {
      error = "cannot read touch script " + o.replay + ": " + why;
      exitCode = static_cast<int>(ExitCode::BadOption);
      return nullptr;
    }
    if (!TouchScript::Parse(text, app->script_, why)) {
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

  const std::string dataDir = DataFolderOf(o);

  // One game at a time on a save folder: two would write over each other's records, and the one
  // that saved last would take the other's progress away. The second says so and ends before its
  // window opens.
  DocumentsFolder docs = DocumentsFolder::Open(o.saveDir);
  std::string lockWhy;
  if (docs.Lock(lockWhy) == DocumentsFolder::LockResult::InUse) {
    error = "another game is playing from the save folder " + docs.Path() + "; one game at a time can save there";
    exitCode = static_cast<int>(ExitCode::SaveFolderInUse);
    return nullptr;
  }

  app->backend_ = std::move(backend);
  Backend& b = *app->backend_;
  Backend::Devices made;
  if (!b.Start(o, device, dataDir, made, error, exitCode)) return nullptr;

  app->ear_ = made.ear;
  app->platform_ = std::make_unique<Platform>(device, std::move(docs), std::move(made.mixer), dataDir);
  Platform& p = *app->platform_;
  p.debugPhysics = o.debugPhysics;
  if (o.wallClock) p.clock.Pin(*o.wallClock);
  p.renderer = std::move(made.renderer);
  return app;
}

bool App::WantsFrames() const { return !quit_ && (options_.frames < 0 || frame_ < options_.frames); }

void App::FingerOnScreen(TouchPhase phase, double screenX, double screenY, int finger) {
  if (paused_) return;  // a program in the background takes no touches
  platform_->touches.FromScreen(phase, screenX, screenY, finger);
}

void App::Paused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Platform& p = *platform_;
  if (paused_) {
    p.mixer->PauseAll();
    // A finger that was down when the program went away will not be seen lifting: the game gets
    // a cancel for it with the first frame after the return.
    p.touches.CancelFingersDown();
  } else {
    p.mixer->ResumeAll();
  }
  if (handlers_ && handlers_->pause) handlers_->pause(paused_);
  Draw();
}

void App::RunFrame() {
  const Handlers& h = *handlers_;
  ++frame_;
  Platform& p = *platform_;
  // Step 2 of the frame order (Platform::RunFrame): the live touches since the last frame, or the
  // script's touches for this frame, delivered once the animations have moved on to this frame.
  auto input = [&] {
    std::vector<FingerTouch> now = p.touches.TakeWaiting();
    while (scriptPos_ < script_.size() && script_[scriptPos_].frame <= frame_) now.push_back(script_[scriptPos_++].touch);
    if (h.input) h.input(frame_, now);
    for (const FingerTouch& t : now) {
      const bool heard = p.touches.Deliver(t, h.touch) != TouchDelivery::Outcome::Dropped;
      if (heard && !options_.record.empty()) recorded_.push_back(ScriptedTouch{frame_, t});
    }
  };
  // Steps 1 to 7; the back-end draws (step 8).
  p.RunFrame(h.frame, h.collision, input);
}

bool App::InputDue() const {
  if (platform_->touches.Waiting() || (handlers_ && handlers_->input)) return true;
  return scriptPos_ < script_.size() && script_[scriptPos_].frame <= frame_ + 1;
}

void App::Draw() {
  Platform& p = *platform_;
  p.display.Draw(*p.renderer, BackdropRgb);
  if (p.debugPhysics) {
    p.physics.DebugDraw(*p.renderer);
    p.renderer->End();
  }
}

int App::Run(const Handlers& h) {
  handlers_ = &h;
  backend_->Run(*this);
  handlers_ = nullptr;
  int code = static_cast<int>(ExitCode::Ok);
  if (!options_.record.empty()) {
    std::string text = "# Zibb on the Bridge touch script: FRAME PHASE X Y FINGER (content units)\n";
    for (const ScriptedTouch& t : recorded_) text += TouchScript::Line(t) + "\n";
    std::string why;
    if (!FileAccess::WriteWhole(options_.record, text, why)) {
      ErrorLine("zibb: cannot write touch script " + options_.record + ": " + why);
      code = static_cast<int>(ExitCode::OutputFailed);
    }
  }
  std::string error;
  if (ear_ && !ear_->Save(options_.mixOut, error)) {
    ErrorLine(error);
    code = static_cast<int>(ExitCode::OutputFailed);
  }
  return code;
}

bool App::Screenshot(const std::string& path, std::string& error) {
  Draw();
  return platform_->renderer->SavePng(path, error);
}
