#pragma once
#include <cstdint>
#include <optional>
#include <string>

/// The latest time --wall-clock takes: the first second of the year 3000. No real clock comes near
/// it, and every wait the game adds to it stays far within what it counts and saves.
constexpr int64_t MaxWallClock = 32503680000;

/// How the platform runs the program: what the app and its back-ends need of the command line
/// (main/CommandLine reads it): the window, headless, the sound, the clock, the folders, and the
/// touches recorded or replayed.
struct RunOptions {
  int windowW = 0, windowH = 0;  ///< 0: fit the device screen into the desktop
  bool fullscreen = false;
  bool headless = false;
  bool mute = false;
  int64_t frames = -1;  ///< stop after this many frames; -1: run until closed
  std::optional<int64_t> wallClock;  ///< pinned (headless): seconds since 1970, advancing with the frames
  std::string saveDir;
  std::string dataDir;
  std::string record;
  std::string replay;
  std::string mixOut;  ///< headless: the run's own mix as raw samples to this file
  bool debugPhysics = false;
};
