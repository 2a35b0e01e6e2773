#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/RunOptions.h"

/// The desktop program's command line (the game itself has no settings): how the platform runs it
/// (RunOptions; the frame count's headless default: see Parse) and what the program makes of the
/// game. The ranges it accepts are the game's own: the areas, the kinds, the tray and the levels.
struct CommandLine : RunOptions {
  std::string device = "iphone5";
  std::optional<uint64_t> seed;
  std::string screenshot;
  std::string dumpState;
  bool calm = false;  ///< no screen shake
  int area = 0;  ///< go straight into this area after start-up
  std::string props;  ///< objects put into the tray at every round start instead of the shop
  std::string gallery;  ///< show every set of this sprite sheet
  int galleryPage = 1;
  bool help = false;
  // The program's own player (main/Autoplay): plays through touches until the character reaches
  // untilLevel (0: no such stop).
  bool autoplay = false;
  bool autoplayPlain = false;  ///< --autoplay=plain: the first, plainer player
  int untilLevel = 0;

  /// Parses argv. On a bad option or value returns false with a one-line message in error.
  static bool Parse(int argc, char** argv, CommandLine& out, std::string& error);
  static std::string HelpText();
};

/// The emulated device behind a --device name: its model name and screen in pixels (landscape).
struct DeviceModel {
  const char* name;
  const char* model;
  int screenW, screenH;
};
/// Null for an unknown name. Names are matched without regard to case ("iPhone5" is iphone5).
const DeviceModel* FindDeviceModel(const std::string& name);
