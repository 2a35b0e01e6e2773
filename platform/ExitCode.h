#pragma once
#include <stdexcept>
#include <string>

/// How the program ends. The game library never ends the program itself: it reports, and the
/// program decides.
enum class ExitCode : int {
  Ok = 0,
  OutputFailed = 1,     ///< a screenshot, state dump or touch recording could not be written
  BadOption = 2,        ///< a bad command-line option or value
  MissingData = 3,      ///< no display, or a data file missing or damaged
  PlayerStuck = 4,      ///< the program's own player (--autoplay) found the game stuck
  ProgressUnsaved = 5,  ///< the run ended with progress that could not be saved
  SaveFolderInUse = 6,  ///< another game is playing from the same save folder
};

/// Thrown by the game library when its data do not belong to this build (a sprite set the game
/// asks for is not in its sheet, a sheet that is not open). The program ends with MissingData.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
