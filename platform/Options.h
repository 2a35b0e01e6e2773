#pragma once
#include <cstdint>
#include <optional>
#include <string>

/// The ranges the command line accepts. The platform knows no catalogue: the program checks these
/// against the game's own counts where it puts the two together.
constexpr int OptionAreas = 5;    ///< --area 1 to this
constexpr int OptionItems = 18;   ///< --props takes ids 1 to this
constexpr int OptionTray = 5;     ///< --props takes at most this many objects
constexpr int OptionLevels = 20;  ///< --until-level 1 to this
/// The latest time --wall-clock takes: the first second of the year 3000. No real clock comes near
/// it, and every wait the game adds to it stays far within what it counts and saves.
constexpr int64_t MaxWallClock = 32503680000;

/// The desktop program's command line (the game itself has no settings).
struct Options {
  std::string device = "iphone5";
  int windowW = 0, windowH = 0;  ///< 0: fit the device screen into the desktop
  bool fullscreen = false;
  bool headless = false;
  int64_t frames = -1;  ///< stop after this many frames; -1: run until closed (headless: see Parse)
  std::optional<uint64_t> seed;
  std::string saveDir;
  std::string dataDir;
  std::optional<int64_t> wallClock;
  std::string screenshot;
  std::string dumpState;
  std::string record;
  std::string replay;
  bool mute = false;
  bool calm = false;  ///< no screen shake
  std::string mixOut;  ///< headless: the run's own mix as raw samples to this file
  int area = 0;  ///< go straight into this area after start-up
  std::string props;  ///< objects put into the tray at every round start instead of the shop
  bool debugPhysics = false;
  std::string gallery;  ///< show every set of this sprite sheet
  int galleryPage = 1;
  bool help = false;
  // The program's own player (main/Autoplay): plays through touches until the character reaches
  // untilLevel (0: no such stop).
  bool autoplay = false;
  bool autoplayPlain = false;  ///< --autoplay=plain: the first, plainer player
  int untilLevel = 0;

  /// Parses argv. On a bad option or value returns false with a one-line message in error.
  static bool Parse(int argc, char** argv, Options& out, std::string& error);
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
