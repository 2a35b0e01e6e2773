// zibb: the desktop program. Picks the window's or the headless back-end and wires it to the game.
// The game's assembly, its state dump and the program's own player live in main/Program.cpp
// and main/Autoplay.cpp, a library the tests and the benchmarks link too.
#include <csignal>
#include <cstdio>
#include <vector>

#include "main/CommandLine.h"
#include "main/Program.h"
#include "objects/InstallObjects.h"
#include "platform/App.h"
#include "platform/ExitCode.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/WindowBackend.h"

namespace {
int Code(ExitCode c) { return static_cast<int>(c); }
}  // namespace

int main(int argc, char** argv) {
  // A limit on the size of files (ulimit -f) would end the program at its first save past it; a
  // write past it fails instead (EFBIG) and takes the way of a full disk: one line, the notice,
  // exit 5.
  std::signal(SIGXFSZ, SIG_IGN);
  CommandLine options;
  std::string error;
  if (!CommandLine::Parse(argc, argv, options, error)) {
    ErrorLine("zibb: " + error);
    return Code(ExitCode::BadOption);
  }
  if (options.help) {
    std::fputs(CommandLine::HelpText().c_str(), stdout);
    return Code(ExitCode::Ok);
  }
  std::vector<int> trayProps;
  if (!options.props.empty() && !ParsePropList(options.props, trayProps, error)) {
    ErrorLine("zibb: " + error);
    return Code(ExitCode::BadOption);
  }

  int exitCode = Code(ExitCode::Ok);
  // The art decodes on helper threads while the window opens (headless there is nothing to wait
  // for meanwhile: the art decodes as the game loads it).
  if (!options.headless) DecodeArtAhead(App::DataFolderOf(options), DeviceOf(options));
  // The desktop program runs in a window of its own, or with --headless on none.
  std::unique_ptr<Backend> backend;
  if (options.headless) {
    backend = std::make_unique<HeadlessBackend>();
  } else {
    backend = std::make_unique<WindowBackend>();
  }
  std::unique_ptr<App> app = App::Create(options, DeviceOf(options), std::move(backend), error, exitCode);
  if (!app) {
    ErrorLine("zibb: " + error);
    return exitCode;
  }
  try {
    return RunGame(*app, options, trayProps);
  } catch (const DataError& e) {
    // Data that do not belong to this build: name what is missing and end.
    ErrorLine(std::string("zibb: ") + e.what());
    return Code(ExitCode::MissingData);
  }
}
