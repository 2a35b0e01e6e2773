#pragma once
#include <string>

/// Where the game's built data files are. A build keeps them in data/ beside the program; an
/// installed game keeps the program in <prefix>/bin and the data in <prefix>/share/zibb/data.
class DataFolder {
 public:
  /// `overridePath` when not empty (the --data option); else data/ beside the program when that
  /// folder exists; else ../share/zibb/data from the program's folder when that exists; else data/
  /// beside the program, so that a missing file is reported where a build would have put it.
  /// `programDir` is the folder of the running program; empty when unknown (then the working folder).
  static std::string Find(const std::string& overridePath, const std::string& programDir);
};
