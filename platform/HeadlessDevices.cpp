#include "platform/HeadlessDevices.h"

#include <SDL2/SDL.h>

#include "platform/ExitCode.h"
#include "platform/RenderingMixer.h"

HeadlessDevices::~HeadlessDevices() {
  if (started_) SDL_Quit();
}

bool HeadlessDevices::Start(const RunOptions& o, const DeviceInfo& device, Backend::Devices& made, std::string& error,
                            int& exitCode) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(0) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    exitCode = static_cast<int>(ExitCode::MissingData);
    return false;
  }
  started_ = true;
  // Nothing in the program reads a list of plays, so none is kept: a long headless run (the
  // soak, --autoplay) stays flat.
  if (!o.mixOut.empty()) {
    // Headless with an ear: the same channels as muted, and the window's mix rendered to a file.
    auto ear = std::make_unique<RenderingMixer>();
    std::string audioError;
    if (!ear->Open(audioError)) {
      error = "cannot render the mix: " + audioError;
      exitCode = static_cast<int>(ExitCode::MissingData);
      return false;
    }
    made.ear = ear.get();
    made.mixer = std::move(ear);
  } else {
    made.mixer = NewSilentMixer();
  }
  made.renderer = Renderer::CreateSoftware(device.screenW, device.screenH, device.contentW, device.contentH);
  return true;
}
